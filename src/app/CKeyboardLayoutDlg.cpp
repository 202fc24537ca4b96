// The keyboard layout screen: a press sends the layout, empties and focuses the test field, and redraws
// the buttons from the printer's answer.
#include "app/CKeyboardLayoutDlg.h"

#include "controls/t131.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "printer/CEPrinter.h"

using platform::ui::ControlKind;
using platform::ui::Notification;

namespace {

using namespace controls::t131; // the screen's controls

// The button shown for a layout the printer reports outside 0 to 6.
constexpr std::size_t kUnknownLayoutButton = 1;
constexpr unsigned kReadingThePrinter = 1602;
constexpr unsigned kLayoutNotSet = 1604;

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
    for (platform::ui::Control& button : m_layoutButtons)
        button.setChecked(false);
    // Read once the screen is on show, so that a slow printer holds up nothing.
    afterOpening([this] {
        std::optional<quint32> layout;
        if (waitFor([&] { layout = ReadLayout(); }, kReadingThePrinter))
            ShowLayout(layout);
    });
    return true;
}

std::optional<quint32> CKeyboardLayoutDlg::ReadLayout() {
    const quint64 failures = CEPrinter::FailedRequestsOnThisThread();
    const quint32 layout = CEPrinter::GetKeyboardLayout();
    if (CEPrinter::FailedRequestsOnThisThread() != failures)
        return std::nullopt;
    return layout;
}

void CKeyboardLayoutDlg::OnLayout(int id) {
    auto layout = static_cast<eKeyboardLayout_t>(id - kFirstLayoutButton);
    bool set = false;
    std::optional<quint32> shown;
    const bool open = waitFor(
        [&] {
            // Set only when a printer took it: without one the facade does nothing at all.
            const quint64 failures = CEPrinter::FailedRequestsOnThisThread();
            CEPrinter::SetKeyboardLayout(layout);
            set = CEPrinter::GetLinkState() != PrinterLinkState::NotConnected &&
                  CEPrinter::FailedRequestsOnThisThread() == failures;
            shown = ReadLayout();
        },
        kReadingThePrinter);
    if (!open)
        return;
    m_editTest.setText(QString());
    m_editTest.setFocus();
    ShowLayout(shown);
    if (!set)
        platform::ui::messageBox(platform::stringResource(kLayoutNotSet), platform::ui::MessageIcon::Stop);
}

void CKeyboardLayoutDlg::OnBack() {
    onCancel();
}

void CKeyboardLayoutDlg::ShowLayout(std::optional<quint32> layout) {
    for (platform::ui::Control& button : m_layoutButtons)
        button.setChecked(false);
    // A layout that could not be read checks no button.
    if (layout)
        m_layoutButtons[*layout < m_layoutButtons.size() ? *layout : kUnknownLayoutButton].setChecked(true);
}
