// The list of the application's screens.
#include "app/ApplicationScreens.h"

#include "app/CErrorLogDlg.h"
#include "app/CInfoDlg.h"
#include "app/CKeyboardLayoutDlg.h"
#include "app/CMainMenuDlg.h"
#include "app/CPasscodeDlg.h"
#include "app/CUSBDlg.h"
#include "app/CopyToUSBDlg.h"
#include "diagnostics/CCalibrationHistoryDlg.h"
#include "diagnostics/CPEBCalibrateDlg.h"
#include "diagnostics/CPreviewDlg.h"
#include "diagnostics/CPrintDlg.h"
#include "diagnostics/CSensorCalibrateDlg.h"
#include "diagnostics/CSensorReadDlg.h"

// Pairs the template id of each listed dialog class with the address of its static class record,
// so a caller can walk the screens without constructing a dialog. The entries own nothing: they
// point at the dialogs' own s_class objects, and callers share one read-only table by reference.
const std::vector<ApplicationScreen>& applicationScreens() {
    // Built on the first call, so static initialisers elsewhere cannot find it empty; only the
    // records' addresses are taken here.
    static const std::vector<ApplicationScreen> screens = {
        {CSensorReadDlg::IDD, &CSensorReadDlg::s_class},
        {CKeyboardLayoutDlg::IDD, &CKeyboardLayoutDlg::s_class},
        {CSensorCalibrateDlg::IDD, &CSensorCalibrateDlg::s_class},
        {CPEBCalibrateDlg::IDD, &CPEBCalibrateDlg::s_class},
        {CPasscodeDlg::IDD, &CPasscodeDlg::s_class},
        {CErrorLogDlg::IDD, &CErrorLogDlg::s_class},
        {CUSBDlg::IDD, &CUSBDlg::s_class},
        {CPreviewDlg::IDD, &CPreviewDlg::s_class},
        {CPrintDlg::IDD, &CPrintDlg::s_class},
        {CMainMenuDlg::IDD, &CMainMenuDlg::s_class},
        {CInfoDlg::IDD, &CInfoDlg::s_class},
        {CopyToUSBDlg::IDD, &CopyToUSBDlg::s_class},
        {CCalibrationHistoryDlg::IDD, &CCalibrationHistoryDlg::s_class},
    };
    return screens;
}
