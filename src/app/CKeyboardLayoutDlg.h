// The keyboard layout screen (template 131): seven radio buttons for the layouts 0 to 6 of the printer's
// keyboard and a field to try the keyboard in. A press sends its layout to the printer; the buttons then
// show what the printer reports, not what was pressed.
#pragma once

#include "platform/ui/Dialog.h"

#include <array>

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
    void ShowCurrentLayout();

    std::array<platform::ui::Control, 7> m_layoutButtons; // 1067 + n for layout n
    platform::ui::Control m_editTest;                     // 1010
};
