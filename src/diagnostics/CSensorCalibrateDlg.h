// The sensor calibration screen (template 132): three instruction steps, revealed one after the other,
// the choice of the sensors to calibrate, one calibration in the printer per opening, and the outcome
// overall and per sensor.
#pragma once

#include "platform/ui/Dialog.h"

#include <array>

class CSensorCalibrateDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 132;

    CSensorCalibrateDlg();
    ~CSensorCalibrateDlg() override;

    static const platform::ui::DialogClass s_class;

protected:
    void exchangeData(platform::ui::DataExchange& dx) override;
    bool initDialog() override;

private:
    void OnNext();
    void OnCalibrate();
    void OnBack();

    std::array<platform::ui::Control, 3> m_checkSensors;  // 1090, 1091, 1092: mask bits 1, 2, 4
    platform::ui::Control m_staticStatus;                 // 1028
    std::array<platform::ui::Control, 3> m_staticResults; // 1025, 1026, 1027: one per check box
    int m_nStep = 1;
};
