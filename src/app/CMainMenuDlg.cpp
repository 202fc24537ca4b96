// The main menu: owns the printer facade's lifetime, opens the screens, unlocks the service buttons
// after the passcode, flushes the registry on exit.
#include "app/CMainMenuDlg.h"

#include "app/CErrorLogDlg.h"
#include "app/CInfoDlg.h"
#include "app/CKeyboardLayoutDlg.h"
#include "app/CPasscodeDlg.h"
#include "app/CServiceReportDlg.h"
#include "app/CUSBDlg.h"
#include "app/CopyToUSBDlg.h"
#include "diagnostics/CPEBCalibrateDlg.h"
#include "diagnostics/CPrintDlg.h"
#include "diagnostics/CSensorCalibrateDlg.h"
#include "diagnostics/CSensorReadDlg.h"
#include "diagnostics/PrinterLinkNotice.h"
#include "platform/core/Registry.h"
#include "printer/CEPrinter.h"

using platform::ui::ControlKind;
using platform::ui::Notification;

namespace {

constexpr int kSensorReadButton = 1091;
constexpr int kPasscodeButton = 1092;
constexpr int kSensorCalibrateButton = 1093;
constexpr int kGeometryCalibrateButton = 1094;
constexpr int kTestPrintButton = 1096;
constexpr int kExitButton = 1034;
constexpr int kInformationButton = 1035;
constexpr int kKeyboardLayoutButton = 1097;
constexpr int kErrorLogButton = 1098;
constexpr int kCopyToUsbButton = 1099;
constexpr int kUsbButton = 1101;
constexpr int kServiceReportButton = 1102;
constexpr unsigned kReadingThePrinter = 1602;
// Hidden at opening, in this order: sensor calibration, geometry calibration, test print, copy to USB,
// then the service report.
constexpr int kLockedButtons[] = {1093, 1094, 1096, 1099, kServiceReportButton};
// Shown after a correct passcode, in this order (keyboard layout included; it is visible already), then
// the service report.
constexpr int kUnlockedButtons[] = {1093, 1094, 1096, 1097, 1099, kServiceReportButton};

} // namespace

const platform::ui::DialogClass CMainMenuDlg::s_class = {
    "CMainMenuDlg",
    {
        platform::ui::on(Notification::Clicked, kPasscodeButton, &CMainMenuDlg::OnPasscode),
        platform::ui::on(Notification::Clicked, kTestPrintButton, &CMainMenuDlg::OnOpen<CPrintDlg>),
        platform::ui::on(Notification::Clicked, kExitButton, &CMainMenuDlg::OnExit),
        platform::ui::on(Notification::Clicked, kInformationButton, &CMainMenuDlg::OnOpen<CInfoDlg>),
        platform::ui::on(Notification::Clicked, kKeyboardLayoutButton,
                         &CMainMenuDlg::OnOpen<CKeyboardLayoutDlg>),
        platform::ui::on(Notification::Clicked, kErrorLogButton, &CMainMenuDlg::OnOpen<CErrorLogDlg>),
        platform::ui::on(Notification::Clicked, kCopyToUsbButton, &CMainMenuDlg::OnOpen<CopyToUSBDlg>),
        platform::ui::on(Notification::Clicked, kUsbButton, &CMainMenuDlg::OnOpen<CUSBDlg>),
        platform::ui::on(Notification::Clicked, kServiceReportButton,
                         &CMainMenuDlg::OnOpen<CServiceReportDlg>),
        platform::ui::on(Notification::Clicked, kSensorReadButton, &CMainMenuDlg::OnOpen<CSensorReadDlg>),
        platform::ui::on(Notification::Clicked, kSensorCalibrateButton,
                         &CMainMenuDlg::OnOpen<CSensorCalibrateDlg>),
        platform::ui::on(Notification::Clicked, kGeometryCalibrateButton,
                         &CMainMenuDlg::OnOpen<CPEBCalibrateDlg>),
    },
    {
        {ControlKind::Button, 1091, 1094},
        {ControlKind::Button, 1096, 1099},
        {ControlKind::Button, 1101, kServiceReportButton},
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
    for (int id : kLockedButtons)
        control(id).show(false);
    showPrinterLinkOnScreens();
    // The facade reads the printer as it is made: the menu is on show meanwhile, whatever the driver does.
    afterOpening([this] { waitFor([] { CEPrinter::Create(); }, kReadingThePrinter); });
    return true;
}

void CMainMenuDlg::OnPasscode() {
    CPasscodeDlg passcode;
    passcode.runModal();
    if (passcode.Accepted()) {
        for (int id : kUnlockedButtons)
            control(id).show(true);
    }
}

void CMainMenuDlg::OnExit() {
    platform::flushRegistry(platform::RegistryRoot::CurrentUser);
    platform::flushRegistry(platform::RegistryRoot::LocalMachine);
    onCancel();
}
