// The service passcode screen (template 134): a numeric keypad that checks the six-digit code as soon as
// six characters are in the field and tells the main menu through its accepted flag. The check (a slow
// password hash) runs on a worker behind the wait cursor; keys and edits meanwhile are ignored. After
// a few wrong codes the screen says how long to wait, and it refuses every code while the passcode
// store cannot be read.
#pragma once

#include "platform/core/WaitCursor.h"
#include "platform/ui/Dialog.h"
#include "security/ServicePasscode.h"

#include <QString>
#include <optional>

class CPasscodeDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 134;

    CPasscodeDlg();
    ~CPasscodeDlg() override;

    // Set when the correct code was entered; read by the main menu after the modal run.
    bool Accepted() const { return m_bAccepted; }

    static const platform::ui::DialogClass s_class;

protected:
    void exchangeData(platform::ui::DataExchange& dx) override;
    bool initDialog() override;

private:
    void OnKey(int id);
    void OnClear();
    void OnBack();
    void OnInputChanged();
    void Check();
    void CheckDone(ServicePasscode::Answer answer);
    unsigned CheckCode();

    bool m_bAccepted = false;
    QString m_strEntered;
    platform::ui::Control m_editInput;
    // While a check runs: the code the worker checks (unchanged until its answer) and the wait cursor.
    bool m_bChecking = false;
    QString m_strChecked;
    std::optional<platform::WaitCursor> m_wait;
};
