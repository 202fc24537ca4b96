// The service passcode screen (template 134): a numeric keypad that checks the six-digit code as soon as
// six characters are in the field and tells the main menu through its accepted flag.
#pragma once

#include "platform/ui/Dialog.h"

#include <QString>

class CPasscodeDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 134;

    CPasscodeDlg();
    ~CPasscodeDlg() override;

    // Set when the correct code was entered; read by the main menu after the modal run.
    bool Accepted() const { return m_bAccepted; }

protected:
    void exchangeData(platform::ui::DataExchange& dx) override;
    bool initDialog() override;

private:
    void OnKey(int id);
    void OnClear();
    void OnBack();
    void OnInputChanged();
    void Check();

    bool m_bAccepted = false;
    QString m_strEntered;
    platform::ui::Control m_editInput;

    static const platform::ui::DialogClass s_class;
};
