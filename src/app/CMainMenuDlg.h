// The main menu (template 139): the application's one top-level screen. Its calibration, test-print,
// export and service report buttons stay hidden until the service passcode has been entered; its exit button
// makes the registry durable before the application ends.
#pragma once

#include "platform/ui/Dialog.h"

class CMainMenuDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 139;

    CMainMenuDlg();
    ~CMainMenuDlg() override;

    static const platform::ui::DialogClass s_class;

protected:
    void exchangeData(platform::ui::DataExchange& dx) override;
    bool initDialog() override;

private:
    // Opens the registered screen of the button `id` (ApplicationScreens.h).
    void OnScreenButton(int id);
    void OnPasscode();
    void OnExit();
};
