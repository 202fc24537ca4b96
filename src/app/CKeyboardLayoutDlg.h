// The keyboard layout screen (template 131): seven radio buttons for the layouts 0 to 6 of the printer's
// keyboard and a field to try the keyboard in. A press sends its layout to the printer; the buttons then
// show what the printer reports, not what was pressed, and none when it could not be read. A layout that
// no printer took is said to be not set. Both reads wait for the printer with the screen on show.
#pragma once

#include "platform/ui/Dialog.h"

#include <array>
#include <optional>

class CKeyboardLayoutDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 131;

    CKeyboardLayoutDlg();
    ~CKeyboardLayoutDlg() override;

    static const platform::ui::DialogClass s_class;

protected:
    void exchangeData(platform::ui::DataExchange& dx) override;
    bool initDialog() override;

private:
    void OnLayout(int id);
    void OnBack();
    // The printer's layout, or nothing when the read failed (any thread).
    static std::optional<quint32> ReadLayout();
    void ShowLayout(std::optional<quint32> layout);

    std::array<platform::ui::Control, 7> m_layoutButtons; // 1067 + n for layout n
    platform::ui::Control m_editTest;                     // 1010
};
