// The main menu: owns the printer facade's lifetime, opens the screens, unlocks the service buttons
// after the passcode, flushes the registry on exit.
#include "app/CMainMenuDlg.h"

#include "app/ApplicationScreens.h"
#include "app/CPasscodeDlg.h"
#include "controls/t139.h"
#include "diagnostics/PrinterLinkNotice.h"
#include "platform/core/Registry.h"
#include "printer/CEPrinter.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

using platform::ui::ControlKind;
using platform::ui::Notification;

namespace {

using namespace controls::t139; // the screen's controls

constexpr unsigned kReadingThePrinter = 1602;
// The buttons of the registered screens are among these.
constexpr int kFirstScreenButton = 1000;
constexpr int kLastScreenButton = 1999;

// The registered screens' buttons under one of `locks`, in button order: the order in which the menu
// hides and shows them.
std::vector<int> screenButtons(std::initializer_list<MenuLock> locks) {
    std::vector<int> buttons;
    for (const ApplicationScreen& screen : applicationScreens())
        if (screen.menu.button != 0 && std::ranges::find(locks, screen.menu.lock) != locks.end())
            buttons.push_back(screen.menu.button);
    std::ranges::sort(buttons);
    return buttons;
}

} // namespace

const platform::ui::DialogClass CMainMenuDlg::s_class = {
    "CMainMenuDlg",
    {
        platform::ui::on(Notification::Clicked, kPasscodeButton, &CMainMenuDlg::OnPasscode),
        platform::ui::on(Notification::Clicked, kExitButton, &CMainMenuDlg::OnExit),
        platform::ui::onRange(Notification::Clicked, kFirstScreenButton, kLastScreenButton,
                              &CMainMenuDlg::OnScreenButton),
    },
    {
        {ControlKind::Button, 1091, 1094},
        {ControlKind::Button, 1096, 1099},
        {ControlKind::Button, 1101, 1102},
        {ControlKind::Button, 1034, 1035},
    },
};

CMainMenuDlg::CMainMenuDlg() : Dialog(IDD, s_class) {}

CMainMenuDlg::~CMainMenuDlg() {
    stopShowingPrinterLink();
    CEPrinter::Destroy();
}

void CMainMenuDlg::exchangeData(platform::ui::DataExchange&) {}

bool CMainMenuDlg::initDialog() {
    Dialog::initDialog();
    for (int id : screenButtons({MenuLock::Locked}))
        control(id).show(false);
    showPrinterLinkOnScreens();
    // The facade reads the printer as it is made: the menu is on show meanwhile, whatever the driver does.
    afterOpening([this] { waitFor([] { CEPrinter::Create(); }, kReadingThePrinter); });
    return true;
}

void CMainMenuDlg::OnScreenButton(int id) {
    const auto& screens = applicationScreens();
    const auto screen =
        std::ranges::find(screens, id, [](const ApplicationScreen& s) { return s.menu.button; });
    if (screen != screens.end())
        screen->open();
}

void CMainMenuDlg::OnPasscode() {
    CPasscodeDlg passcode;
    passcode.runModal();
    if (passcode.Accepted()) {
        for (int id : screenButtons({MenuLock::Locked, MenuLock::ShownByCode}))
            control(id).show(true);
    }
}

void CMainMenuDlg::OnExit() {
    // Both flushes come before onCancel, which closes the menu.
    platform::flushRegistry(platform::RegistryRoot::CurrentUser);
    platform::flushRegistry(platform::RegistryRoot::LocalMachine);
    onCancel();
}
