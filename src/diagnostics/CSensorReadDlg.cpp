// The sensor readout: one read of the sensors, the memory cell, the head temperature and the geometry
// per press of the read button, with a fixed pause after each record.
#include "diagnostics/CSensorReadDlg.h"

#include "platform/core/WaitCursor.h"
#include "platform/core/WorkerThread.h"
#include "printer/CEPrinter.h"

#include <QWidget>
#include <array>

using platform::ui::ControlKind;
using platform::ui::Notification;

namespace {

constexpr int kReadButton = 1002;
constexpr int kBackButton = 1034;
constexpr int kFirstGeometryField = 1037; // 1037 to 1041: words 1 to 5 of the geometry record
constexpr int kFirstAnalogueField = 1054;
constexpr int kSecondAnalogueField = 1055;
constexpr int kTemperatureField = 1056;
constexpr int kPauseMs = 100;

// Each state bit with the indicator checked when it is set and the one checked when it is clear.
struct Indicator {
    qint32 bit;
    int set;
    int clear;
};
constexpr std::array<Indicator, 7> kIndicators = {{
    {0x01, 1052, 1053},
    {0x02, 1050, 1051},
    {0x04, 1048, 1049},
    {0x08, 1042, 1043},
    {0x10, 1044, 1045},
    {0x20, 1046, 1047},
    {0x40, 1064, 1065},
}};

// A 10-bit reading at full scale shows as `fullScale`: the raw word times the scale, then times the
// double nearest to 1/1023.
QString scaled(quint32 raw, double fullScale) {
    return QString::asprintf("%4.2f", static_cast<double>(raw) * fullScale * (1.0 / 1023));
}

} // namespace

const platform::ui::DialogClass CSensorReadDlg::s_class = {
    "CSensorReadDlg",
    {
        platform::ui::on(Notification::Clicked, kReadButton, &CSensorReadDlg::OnRead),
        platform::ui::on(Notification::Clicked, kBackButton, &CSensorReadDlg::OnBack),
    },
    {
        {ControlKind::Button, kReadButton},
        {ControlKind::Button, kBackButton},
        {ControlKind::Static, kFirstGeometryField, kFirstGeometryField + 4},
        {ControlKind::Radio, 1042, 1053},
        {ControlKind::Static, kFirstAnalogueField, kTemperatureField},
        {ControlKind::Radio, 1064, 1065},
    },
};

CSensorReadDlg::CSensorReadDlg(Pause pause)
    : Dialog(IDD, s_class), m_pause(pause ? std::move(pause) : [](int ms) { platform::sleepMs(ms); }) {}

CSensorReadDlg::~CSensorReadDlg() = default;

bool CSensorReadDlg::initDialog() {
    Dialog::initDialog();
    // The indicators show the printer's state; a finger on one changes nothing.
    for (const Indicator& indicator : kIndicators) {
        for (int id : {indicator.set, indicator.clear}) {
            if (QWidget* widget = controlWidget(id))
                widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    return true;
}

void CSensorReadDlg::OnRead() {
    // The reads and pauses hold the UI thread; the screen is repainted only when they are done.
    const platform::WaitCursor wait;
    const qint32 bits = CEPrinter::ReadSensors();
    m_pause(kPauseMs);
    for (const Indicator& indicator : kIndicators) {
        const bool set = (bits & indicator.bit) != 0;
        control(set ? indicator.set : indicator.clear).setChecked(true);
        control(set ? indicator.clear : indicator.set).setChecked(false);
    }

    const PXAEeprom_Memcell_Data cell = CEPrinter::GetMemCellData();
    m_pause(kPauseMs);
    control(kFirstAnalogueField)
        .setText(scaled(cell.wordAt(PXAEeprom_Memcell_Data::kFirstAnalogOffset), 5.0));
    control(kSecondAnalogueField)
        .setText(scaled(cell.wordAt(PXAEeprom_Memcell_Data::kSecondAnalogOffset), 91.0));
    control(kTemperatureField).setText(QString::asprintf("%4.2f\u00B0C", CEPrinter::GetThermistorTemp()));

    const QuartzSensorVariables dims = CEPrinter::GetPEBDimensions();
    m_pause(kPauseMs);
    for (int i = 0; i < 5; ++i)
        control(kFirstGeometryField + i).setText(QString::asprintf("%ld", static_cast<long>(dims.word(i))));
}

void CSensorReadDlg::OnBack() {
    onCancel();
}
