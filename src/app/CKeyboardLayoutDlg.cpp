// The keyboard layout screen: a press sends the layout, empties and focuses the test field, and redraws
// the buttons from the printer's answer.
#include "app/CKeyboardLayoutDlg.h"

#include "platform/core/WaitCursor.h"
#include "platform/ui/DataExchange.h"
#include "printer/CEPrinter.h"

using platform::ui::ControlKind;
using platform::ui::Notification;

namespace {

// The ids must stay consecutive in layout order, because an id minus 1067 is the layout number:
// button 1070 sends layout 3.
constexpr int kFirstLayoutButton = 1067;
constexpr int kLastLayoutButton = 1073;
constexpr int kTestField = 1010;
constexpr int kBackButton = 1034;
// The button shown for a layout the printer reports outside 0 to 6.
constexpr std::size_t kUnknownLayoutButton = 1;

} // namespace

const platform::ui::DialogClass CKeyboardLayoutDlg::s_class = {
    "CKeyboardLayoutDlg",
    {
        platform::ui::onRange(Notification::Clicked, kFirstLayoutButton, kLastLayoutButton,
                              &CKeyboardLayoutDlg::OnLayout),
        platform::ui::on(Notification::Clicked, kBackButton, &CKeyboardLayoutDlg::OnBack),
    },
    {
        {ControlKind::Radio, kFirstLayoutButton, kLastLayoutButton},
        {ControlKind::Edit, kTestField},
        {ControlKind::Button, kBackButton},
    },
};

CKeyboardLayoutDlg::CKeyboardLayoutDlg() : Dialog(IDD, s_class) {}

CKeyboardLayoutDlg::~CKeyboardLayoutDlg() = default;

void CKeyboardLayoutDlg::exchangeData(platform::ui::DataExchange& dx) {
    for (std::size_t n = 0; n < m_layoutButtons.size(); ++n)
        dx.control(kFirstLayoutButton + static_cast<int>(n), m_layoutButtons[n]);
    dx.control(kTestField, m_editTest);
}

bool CKeyboardLayoutDlg::initDialog() {
    Dialog::initDialog();
    // Asked directly and not on a worker, so the opening waits for this call to return.
    ShowCurrentLayout();
    return true;
}

void CKeyboardLayoutDlg::OnLayout(int id) {
    const platform::WaitCursor wait; // two driver requests
    // The message map passes only ids 1067 to 1073 here, which keeps the result within 0 to 6.
    auto layout = static_cast<eKeyboardLayout_t>(id - kFirstLayoutButton);
    CEPrinter::SetKeyboardLayout(layout);
    m_editTest.setText(QString());
    // Moves the focus off the pressed button, so the next keys typed land in the emptied field.
    m_editTest.setFocus();
    ShowCurrentLayout();
}

void CKeyboardLayoutDlg::OnBack() {
    onCancel();
}

void CKeyboardLayoutDlg::ShowCurrentLayout() {
    // Clears every button first, so the one checked below is the only one left set whichever was
    // pressed.
    for (platform::ui::Control& button : m_layoutButtons)
        button.setChecked(false);
    const quint32 layout = CEPrinter::GetKeyboardLayout();
    // The value is unsigned, so one comparison guards the array index: a reported 3 checks button
    // 1070, while 7 or more falls back to index 1, button 1068, and looks the same as layout 1.
    m_layoutButtons[layout < m_layoutButtons.size() ? layout : kUnknownLayoutButton].setChecked(true);
}
