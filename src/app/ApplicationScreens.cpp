// The application's screens, one registration row each, in template order.
#include "app/ApplicationScreens.h"

#include "app/CErrorLogDlg.h"
#include "app/CInfoDlg.h"
#include "app/CKeyboardLayoutDlg.h"
#include "app/CMainMenuDlg.h"
#include "app/CPasscodeDlg.h"
#include "app/CServiceReportDlg.h"
#include "app/CUSBDlg.h"
#include "app/CopyToUSBDlg.h"
#include "diagnostics/CCalibrationHistoryDlg.h"
#include "diagnostics/CPEBCalibrateDlg.h"
#include "diagnostics/CPreviewDlg.h"
#include "diagnostics/CPrintDlg.h"
#include "diagnostics/CSensorCalibrateDlg.h"
#include "diagnostics/CSensorReadDlg.h"

const std::vector<ApplicationScreen>& applicationScreens() {
    static const std::vector<ApplicationScreen> screens = {
        registeredScreen<CSensorReadDlg>({1091}),
        registeredScreen<CKeyboardLayoutDlg>({1097, MenuLock::ShownByCode}),
        registeredScreen<CSensorCalibrateDlg>({1093, MenuLock::Locked}),
        registeredScreen<CPEBCalibrateDlg>({1094, MenuLock::Locked}),
        registeredScreen<CPasscodeDlg>(),
        registeredScreen<CErrorLogDlg>({1098}),
        registeredScreen<CUSBDlg>({1101}),
        registeredScreen<CPreviewDlg>(),
        registeredScreen<CPrintDlg>({1096, MenuLock::Locked}),
        registeredScreen<CMainMenuDlg>(),
        registeredScreen<CInfoDlg>({1035}),
        registeredScreen<CopyToUSBDlg>({1099, MenuLock::Locked}),
        registeredScreen<CCalibrationHistoryDlg>(),
        registeredScreen<CServiceReportDlg>({1102, MenuLock::Locked}),
    };
    return screens;
}
