// The list of the application's screens.
#include "app/ApplicationScreens.h"

#include "app/CErrorLogDlg.h"
#include "app/CMainMenuDlg.h"
#include "app/CPasscodeDlg.h"
#include "app/CUSBDlg.h"

const std::vector<ApplicationScreen>& applicationScreens() {
    static const std::vector<ApplicationScreen> screens = {
        {CPasscodeDlg::IDD, &CPasscodeDlg::s_class},
        {CErrorLogDlg::IDD, &CErrorLogDlg::s_class},
        {CUSBDlg::IDD, &CUSBDlg::s_class},
        {CMainMenuDlg::IDD, &CMainMenuDlg::s_class},
    };
    return screens;
}
