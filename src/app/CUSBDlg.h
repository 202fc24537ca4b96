// The USB connection screen (template 136): a prompt, then the latest device arrival or removal that the
// platform announces, with the arrived device's name where the announcement carries one.
#pragma once

#include "platform/ui/Dialog.h"

#include <QString>

class CUSBDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 136;

    CUSBDlg();
    ~CUSBDlg() override;

    static const platform::ui::DialogClass s_class;

protected:
    void exchangeData(platform::ui::DataExchange& dx) override;
    bool initDialog() override;

private:
    void OnDeviceChange(const platform::ui::DeviceChange& change);
    void OnBack();

    platform::ui::Control m_editStatus;
    QString m_strMessage; // the string resource loaded last
};
