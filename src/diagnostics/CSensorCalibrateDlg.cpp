// The sensor calibration: the instruction steps, the sensor mask, the blocking calibration request and
// its texts.
#include "diagnostics/CSensorCalibrateDlg.h"

#include "controls/t132.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/DataExchange.h"
#include "printer/CEPrinter.h"

#include <QList>

using platform::ui::ControlKind;
using platform::ui::Notification;

namespace {

using namespace controls::t132; // the screen's controls

constexpr unsigned kInProgress = 1118;
constexpr unsigned kDone = 1119;
constexpr unsigned kFailed = 1120;

// Per sensor, in check-box order: its mask bit and its texts when calibrated and otherwise.
struct Sensor {
    quint32 bit;
    unsigned calibrated;
    unsigned notCalibrated;
};
constexpr std::array<Sensor, 3> kSensors = {{{1, 1125, 1126}, {2, 1123, 1124}, {4, 1121, 1122}}};

// What the next button does when the step counter has reached `step`.
struct Step {
    int step;
    QList<int> disabled;
    QList<int> shown;
};
const std::array<Step, 3> kSteps = {{
    {2, {1030}, {1031}},
    {3, {1031}, {1032, 1090, 1091, 1092}},
    {4, {1032, kNextButton, 1090, 1091, 1092}, {1033, kCalibrateButton, kStatusField, 1025, 1026, 1027}},
}};

} // namespace

const platform::ui::DialogClass CSensorCalibrateDlg::s_class = {
    "CSensorCalibrateDlg",
    {
        platform::ui::on(Notification::Clicked, kNextButton, &CSensorCalibrateDlg::OnNext),
        platform::ui::on(Notification::Clicked, kCalibrateButton, &CSensorCalibrateDlg::OnCalibrate),
        platform::ui::on(Notification::Clicked, kBackButton, &CSensorCalibrateDlg::OnBack),
    },
    {
        {ControlKind::Button, kCalibrateButton},
        {ControlKind::Static, kFirstResultField, kStatusField},
        {ControlKind::Button, kNextButton},
        {ControlKind::Static, 1030, 1033},
        {ControlKind::Button, kBackButton},
        {ControlKind::CheckBox, kFirstCheckBox, kFirstCheckBox + 2},
    },
};

CSensorCalibrateDlg::CSensorCalibrateDlg() : Dialog(IDD, s_class) {}

CSensorCalibrateDlg::~CSensorCalibrateDlg() = default;

void CSensorCalibrateDlg::exchangeData(platform::ui::DataExchange& dx) {
    for (int i = 0; i < 3; ++i)
        dx.control(kFirstCheckBox + i, m_checkSensors[i]);
    dx.control(kStatusField, m_staticStatus);
    for (int i = 0; i < 3; ++i)
        dx.control(kFirstResultField + i, m_staticResults[i]);
}

bool CSensorCalibrateDlg::initDialog() {
    Dialog::initDialog();
    // Only the first instruction is in view; the later steps keep their places, hidden.
    for (const Step& step : kSteps) {
        for (int id : step.shown)
            control(id).show(false);
    }
    for (platform::ui::Control& check : m_checkSensors)
        check.setChecked(true);
    m_nStep = 1;
    return true;
}

void CSensorCalibrateDlg::OnNext() {
    ++m_nStep;
    for (const Step& step : kSteps) {
        if (step.step != m_nStep)
            continue;
        for (int id : step.disabled)
            control(id).enable(false);
        for (int id : step.shown)
            control(id).show(true);
    }
}

void CSensorCalibrateDlg::OnCalibrate() {
    control(kCalibrateButton).enable(false);
    m_staticStatus.setText(platform::stringResource(kInProgress));
    quint32 mask = 0;
    for (std::size_t i = 0; i < kSensors.size(); ++i) {
        if (m_checkSensors[i].isChecked())
            mask += kSensors[i].bit;
    }
    // The calibration takes up to a minute: the screen goes on meanwhile, and Back closes it after.
    quint32 result = 0;
    if (!waitFor([&] { result = CEPrinter::CalibrateSensors(mask); }))
        return;
    m_staticStatus.setText(platform::stringResource(result != 0 ? kDone : kFailed));
    // A sensor that was not chosen shows its second text, whatever the printer says of it.
    for (std::size_t i = kSensors.size(); i-- > 0;) {
        const Sensor& sensor = kSensors[i];
        const bool calibrated = (result & sensor.bit) != 0 && m_checkSensors[i].isChecked();
        m_staticResults[i].setText(
            platform::stringResource(calibrated ? sensor.calibrated : sensor.notCalibrated));
    }
}

void CSensorCalibrateDlg::OnBack() {
    onCancel();
}
