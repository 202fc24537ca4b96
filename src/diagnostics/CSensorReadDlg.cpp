// The sensor readout: one read of the sensors, the memory cell, the head temperature and the geometry
// per press of the read button, with a fixed pause after each record; and the live view's reads on a
// worker, handed to the screen whole.
#include "diagnostics/CSensorReadDlg.h"

#include "controls/t130.h"
#include "platform/core/PrintFormat.h"
#include "platform/core/WorkerThread.h"
#include "service/SensorReading.h"

#include <QDeadlineTimer>
#include <QWidget>
#include <array>
#include <chrono>

using platform::ui::ControlKind;
using platform::ui::Notification;

namespace {

using namespace controls::t130; // the screen's controls

// kFirstGeometryField and the four after it: words 1 to 5 of the geometry record
constexpr int kPauseMs = 100;
constexpr unsigned kReadingThePrinter = 1602;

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

QString twoDecimals(double value) {
    return platform::printFormat("%4.2f", value);
}

qint64 monotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

const platform::ui::DialogClass CSensorReadDlg::s_class = {
    "CSensorReadDlg",
    {
        platform::ui::on(Notification::Clicked, kReadButton, &CSensorReadDlg::OnRead),
        platform::ui::on(Notification::Clicked, kLiveSwitch, &CSensorReadDlg::OnLive),
        platform::ui::on(Notification::Clicked, kBackButton, &CSensorReadDlg::OnBack),
    },
    {
        {ControlKind::Button, kReadButton},
        {ControlKind::Button, kBackButton},
        {ControlKind::Static, kFirstGeometryField, kFirstGeometryField + 4},
        {ControlKind::Radio, 1042, 1053},
        {ControlKind::Static, kFirstAnalogueField, kTemperatureField},
        {ControlKind::Radio, 1064, 1065},
        {ControlKind::Button, kLiveSwitch},
        {ControlKind::Pane, kTracePane},
    },
};

CSensorReadDlg::CSensorReadDlg(Pause pause, int livePeriodMs)
    : Dialog(IDD, s_class), m_pause(pause ? std::move(pause) : [](int ms) { platform::sleepMs(ms); }),
      m_nLivePeriodMs(livePeriodMs),
      m_trace(SensorReading::kFirstFullScale, SensorReading::kSecondFullScale) {}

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
    // Each opening starts with the switch off (as the template has it) and an empty trace.
    m_bLive = false;
    m_bLiveWorker = false;
    m_trace.LoadTexts();
    m_trace.Clear();
    bindPane(kTracePane, m_trace);
    return true;
}

void CSensorReadDlg::OnRead() {
    // The reads and pauses run in the order of the read button's steps while the screen goes on.
    std::optional<SensorReading> reading;
    const bool open = waitFor(
        [&] {
            reading = SensorReading::take([this] {
                m_pause(kPauseMs);
                return true;
            });
        },
        kReadingThePrinter);
    if (open && reading)
        Show(*reading);
}

void CSensorReadDlg::Show(const SensorReading& reading) {
    // A read that failed shows as failed: no indicator of the pair, "-" in a field.
    for (const Indicator& indicator : kIndicators) {
        const bool set = (reading.bits & indicator.bit) != 0;
        control(set ? indicator.set : indicator.clear).setChecked(reading.bitsRead);
        control(set ? indicator.clear : indicator.set).setChecked(false);
    }
    const QString failed = QStringLiteral("-");
    control(kFirstAnalogueField).setText(reading.cellRead ? twoDecimals(reading.firstScaled()) : failed);
    control(kSecondAnalogueField).setText(reading.cellRead ? twoDecimals(reading.secondScaled()) : failed);
    control(kTemperatureField)
        .setText(reading.temperatureRead ? platform::printFormat("%4.2f\u00B0C", reading.temperature)
                                         : failed);
    for (int i = 0; i < 5; ++i)
        control(kFirstGeometryField + i)
            .setText(reading.geometryRead
                         ? QString::asprintf("%ld", static_cast<long>(reading.geometry.word(i)))
                         : failed);
}

void CSensorReadDlg::OnLive() {
    m_bLive = control(kLiveSwitch).isChecked();
    if (!m_bLive)
        return; // the worker ends after the read in progress, and LiveEnded() gives the read button back
    control(kReadButton).enable(false);
    m_trace.BreakLine();
    if (!m_bLiveWorker)
        StartLive();
}

void CSensorReadDlg::StartLive() {
    m_bLiveWorker = startWorker(&CSensorReadDlg::LiveReads);
    if (m_bLiveWorker)
        return;
    // No thread to be had: the switch goes back off.
    m_bLive = false;
    control(kLiveSwitch).setChecked(false);
    control(kReadButton).enable(true);
}

unsigned CSensorReadDlg::LiveReads() {
    // Between the requests of a read only the stop signal is asked: a read that has begun when the
    // switch goes off is finished and shown.
    while (m_bLive && !stopRequested()) {
        const QDeadlineTimer next(m_nLivePeriodMs);
        const qint64 taken = monotonicMs();
        const std::optional<SensorReading> reading = SensorReading::take([this] { return !stopRequested(); });
        if (!reading)
            break;
        post([this, reading = *reading, taken] { LiveReadingTaken(reading, taken); });
        if (sleepOrStop(static_cast<int>(next.remainingTime())))
            break;
    }
    post([this] { LiveEnded(); });
    return 0;
}

void CSensorReadDlg::LiveReadingTaken(const SensorReading& reading, qint64 ms) {
    Show(reading);
    // A failed read is no point of the trace: the line breaks there.
    if (reading.cellRead)
        m_trace.AddSample(ms, reading.firstScaled(), reading.secondScaled());
    else
        m_trace.BreakLine();
}

void CSensorReadDlg::LiveEnded() {
    m_bLiveWorker = false;
    if (m_bLive)
        StartLive(); // switched on again after this worker had seen it off
    else
        control(kReadButton).enable(true);
}

void CSensorReadDlg::OnBack() {
    onCancel();
}
