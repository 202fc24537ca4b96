// The test-print screen: sliders, the single and continuous runs, stop, back, cut and the preview.
#include "diagnostics/CPrintDlg.h"

#include "controls/t138.h"
#include "diagnostics/CPreviewDlg.h"
#include "platform/core/ResourceSource.h"
#include "platform/core/WaitCursor.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "printer/CEPrinter.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

using platform::ui::ControlKind;
using platform::ui::Notification;

namespace {

using namespace controls::t138; // the screen's controls

constexpr unsigned kIdle = 1113;
constexpr unsigned kPrintingOne = 1114;
constexpr unsigned kPrintingContinuously = 1115;
constexpr unsigned kCounterPrefix = 1116;
constexpr unsigned kStopping = 1117;
constexpr unsigned kNoLabelPrinted = 1603;
constexpr unsigned kNextLabelIn = 1531;

// Slider 1083's positions 1 to 15 to the cell size in dots.
constexpr std::array<int, 15> kCellSizes = {1, 2, 3, 4, 5, 6, 7, 8, 16, 32, 78, 156, 312, 624, 1248};
// Slider 1084 counts the label length in steps of this many raster lines, 1 to 12 of them.
constexpr int kLinesPerStep = 300;
constexpr int kMaxSteps = 12;
// The label bitmap is made once for the longest label.
constexpr int kBitmapLines = kMaxSteps * kLinesPerStep;

constexpr quint32 kPrintSpeed = 3000;
constexpr quint32 kRastersBeforePrint = 60;
constexpr quint32 kPlatenMotorStepSize = 0;
constexpr WindowHandle kNoWindow = 0;

} // namespace

const platform::ui::DialogClass CPrintDlg::s_class = {
    "CPrintDlg",
    {
        platform::ui::on(Notification::Scrolled, kCellSizeSlider, &CPrintDlg::OnScroll),
        platform::ui::on(Notification::Scrolled, kLabelLengthSlider, &CPrintDlg::OnScroll),
        platform::ui::on(Notification::Clicked, kPrintButton, &CPrintDlg::OnPrint),
        platform::ui::on(Notification::Clicked, kStopButton, &CPrintDlg::OnStop),
        platform::ui::on(Notification::Clicked, kCutButton, &CPrintDlg::OnCut),
        platform::ui::on(Notification::Clicked, kPreviewButton, &CPrintDlg::OnPreview),
        platform::ui::on(Notification::Clicked, kBackButton, &CPrintDlg::onCancel),
    },
    {
        {ControlKind::Button, kPrintButton, kStopButton},
        {ControlKind::Radio, kSingleRadio, kContinuousRadio},
        {ControlKind::Static, kCounterField, kLabelLengthField},
        {ControlKind::Slider, kCellSizeSlider, kLabelLengthSlider},
        {ControlKind::Button, kCutButton, kPreviewButton},
        {ControlKind::Button, kBackButton},
    },
};

CPrintDlg::CPrintDlg() : Dialog(IDD, s_class) {}

CPrintDlg::~CPrintDlg() = default;

void CPrintDlg::exchangeData(platform::ui::DataExchange& dx) {
    dx.control(kPrintButton, m_buttonPrint);
    dx.control(kStopButton, m_buttonStop);
    dx.control(kSingleRadio, m_radioSingle);
    dx.control(kContinuousRadio, m_radioContinuous);
    dx.control(kCounterField, m_staticCounter);
    dx.control(kStatusField, m_staticStatus);
    dx.control(kCellSizeField, m_staticCellSize);
    dx.control(kLabelLengthField, m_staticLabelLength);
    dx.control(kCellSizeSlider, m_sliderCellSize);
    dx.control(kLabelLengthSlider, m_sliderLabelLength);
}

bool CPrintDlg::initDialog() {
    Dialog::initDialog();
    // Sent once the screen is on show, so that a slow printer holds up nothing.
    afterOpening([this] { waitFor([] { CEPrinter::SetMessagingWindow(kNoWindow); }); });
    m_bStopRequest = false;
    m_bJobFailed = false;
    m_bCancelRequest = false;
    m_bRunActive = false;
    m_bClosing = false;
    m_jobFinished.reset();
    for (unsigned id = kIdle; id <= kStopping; ++id)
        m_strStatus[id - kIdle] = platform::stringResource(id);
    m_strNextLabelIn = platform::stringResource(kNextLabelIn);
    m_radioSingle.setChecked(true);
    m_sliderCellSize.setRange(1, static_cast<int>(kCellSizes.size()));
    m_sliderLabelLength.setRange(1, kMaxSteps);
    m_sliderCellSize.setPosition(8);
    m_sliderLabelLength.setPosition(3);
    m_nPosition1 = 8;
    m_nPosition2 = 3;
    m_nCellSize = kCellSizes[7];
    ShowPositions();
    SetStatus(kIdle);
    m_nRasterWidth = CEPrinter::GetRasterWidth();
    if (!m_raster.Create(m_nRasterWidth, kBitmapLines)) {
        platform::ui::messageBox(CLabelRaster::CreateFailedMessage());
        endDialog(platform::ui::kIdCancel);
    }
    return true;
}

void CPrintDlg::onOk() {
    onCancel();
}

void CPrintDlg::onCancel() {
    m_bStopRequest = true;
    m_bCancelRequest = true;
    m_bClosing = true;
    WakeAliveLoop();
    Dialog::onCancel();
}

// Serves both sliders, so it reads both positions whichever one moved. Position 9, for example,
// becomes index 8 and a cell size of 16 dots.
void CPrintDlg::OnScroll() {
    m_nPosition1 = m_sliderCellSize.position();
    m_nPosition2 = m_sliderLabelLength.position();
    const int index = std::clamp(m_nPosition1, 1, static_cast<int>(kCellSizes.size())) - 1;
    m_nCellSize = kCellSizes[static_cast<std::size_t>(index)];
    ShowPositions();
}

void CPrintDlg::ShowPositions() {
    m_staticCellSize.setText(QString::number(m_nCellSize));
    m_staticLabelLength.setText(QString::number(m_nPosition2));
}

// Copies the slider values into the job's own fields, so a slider moved during a run changes the
// screen but not the labels still to come. Position 3 gives 3 * 300 = 900 lines, and the clamp
// keeps the result within the bitmap's 3600.
void CPrintDlg::SetJobParameters(bool print) {
    m_nLinesPerLabel = std::clamp(m_nPosition2, 1, kMaxSteps) * kLinesPerStep;
    m_nLabelsPerJob = 1;
    m_nJobCellSize = m_nCellSize;
    if (print)
        m_bCancelRequest = false;
}

void CPrintDlg::OnPrint() {
    if (m_bRunActive)
        return;
    m_bStopRequest = false;
    const bool single = m_radioSingle.isChecked();
    const bool continuous = m_radioContinuous.isChecked();
    SetJobParameters(true);
    if (single) {
        SetStatus(kPrintingOne);
        BeginRun();
        {
            const platform::WaitCursor wait;
            PrintOneLabel(true);
            const QDeadlineTimer pause(m_pauses.afterSingleLabelMs, Qt::PreciseTimer);
            KeepScreenAliveUntil([&] { return pause.hasExpired() || m_bClosing || m_bJobFailed; }, pause);
        }
        EndRun();
        if (m_bJobFailed && !m_bClosing)
            NoLabelPrinted();
    } else if (continuous) {
        // The stop request stays as cleared above: a stop pressed before the thread runs still counts.
        BeginRun();
        if (!startWorker(&CPrintDlg::RunContinuous))
            EndRun();
    }
}

// Returns once the job has ended, even when it was cancelled, so two jobs do not share the raster.
// A successful wait also resets the event for the next label.
void CPrintDlg::PrintOneLabel(bool onUiThread) {
    if (!startWorker(&CPrintDlg::RunPrintJob))
        return; // the screen is closing, or no thread can be had: no label
    // Hands a stop that arrived around the start of the job on to it; the wait below still
    // follows, since the job has to finish its closing calls.
    if (m_bStopRequest) {
        m_bCancelRequest = true;
        CEPrinter::CancelPrinting();
    }
    if (onUiThread)
        KeepScreenAliveUntil([this] { return m_jobFinished.wait(0); });
    else
        m_jobFinished.wait();
}

unsigned CPrintDlg::RunContinuous() {
    int counter = 0;
    while (!m_bStopRequest) {
        ShowRunStatus(m_strStatus[kPrintingContinuously - kIdle]);
        ++counter;
        m_staticCounter.setText(m_strStatus[kCounterPrefix - kIdle] + QString::number(counter));
        PrintOneLabel(false);
        // A label that the printer did not take ends the run: the next would fare no better.
        if (m_bJobFailed)
            break;
        CountDownPause();
    }
    post([this] {
        EndRun();
        if (m_bJobFailed)
            NoLabelPrinted();
    });
    return 0;
}

void CPrintDlg::NoLabelPrinted() {
    m_bJobFailed = false;
    platform::ui::messageBox(platform::stringResource(kNoLabelPrinted), platform::ui::MessageIcon::Stop);
}

void CPrintDlg::CountDownPause() {
    constexpr int kSecondMs = 1000;
    int left = m_pauses.afterContinuousLabelMs;
    while (left > 0 && !m_bStopRequest) {
        const int seconds = (left + kSecondMs - 1) / kSecondMs;
        ShowRunStatus(m_strNextLabelIn.arg(seconds));
        // The part of the pause until the whole seconds left drop by one.
        const int step = left - (seconds - 1) * kSecondMs;
        if (sleepOrStop(step))
            return; // closing: the stop request it sets ends the run
        left -= step;
    }
}

void CPrintDlg::ShowRunStatus(const QString& text) {
    // Decided on the UI thread, where a stop sets its request before it shows "Stopping", so that a
    // text on its way from the run never covers that.
    post([this, text] {
        if (!m_bStopRequest)
            m_staticStatus.setText(text);
    });
}

unsigned CPrintDlg::RunPrintJob() {
    PrintLabel();
    m_jobFinished.set();
    WakeAliveLoop();
    return 0;
}

void CPrintDlg::PrintLabel() {
    // A printer of another width since the screen opened (a reconnect) would read past the label's
    // lines: no label then.
    if (CEPrinter::GetRasterWidth() != m_nRasterWidth) {
        m_bJobFailed = true;
        return;
    }
    const quint64 failures = CEPrinter::FailedRequestsOnThisThread();
    m_raster.SetJob(m_nLinesPerLabel, m_nJobCellSize);
    CEPrinter::SetPrintSpeed(kPrintSpeed);
    CEPrinter::SetRastersBeforePrint(kRastersBeforePrint);
    CEPrinter::SetPlatenMotorStepSize(kPlatenMotorStepSize);
    CEPrinter::StartDoc();
    CEPrinter::StartPage();
    for (int label = 0; label < m_nLabelsPerJob; ++label) {
        m_raster.DrawTestPattern();
        for (int j = 0; j < m_nLinesPerLabel; ++j) {
            const quint8* line = m_raster.GetRasterLine(j);
            if (m_bCancelRequest)
                break;
            CEPrinter::PrintRasterLine(line, false);
        }
    }
    CEPrinter::EndPage();
    // The label was printed only when a printer took the job up to its page's end; a failed done check
    // below does not undo that.
    m_bJobFailed = CEPrinter::GetLinkState() == PrinterLinkState::NotConnected ||
                   CEPrinter::FailedRequestsOnThisThread() != failures;
    // A done check whose requests fail counts as done, so a driver that has gone away ends the wait.
    do {
        sleepOrStop(m_pauses.doneCheckMs);
    } while (!CEPrinter::CheckForDone() && !m_bCancelRequest);
    CEPrinter::EndDoc();
}

void CPrintDlg::OnStop() {
    m_bStopRequest = true;
    m_bCancelRequest = true;
    SetStatus(kStopping);
    if (!waitFor([] { CEPrinter::CancelPrinting(); }))
        return;
    // A run still ending its label (and pause) shows that it is stopping until it has ended.
    if (!m_bRunActive)
        SetStatus(kIdle);
    m_buttonPrint.enable(!m_bRunActive);
    m_buttonStop.enable(true);
    repaintNow();
}

void CPrintDlg::OnCut() {
    waitFor([] { CEPrinter::DoSingleCut(); });
}

void CPrintDlg::OnPreview() {
    // The preview redraws the pattern in the same raster that a job reads its lines from, so the
    // two must not overlap.
    if (m_bRunActive)
        return;
    SetJobParameters(false);
    m_raster.SetJob(m_nLinesPerLabel, m_nJobCellSize);
    CPreviewDlg preview;
    preview.SetRaster(&m_raster);
    preview.runModal();
}

void CPrintDlg::BeginRun() {
    m_bRunActive = true;
    m_buttonPrint.enable(false);
    control(kPreviewButton).enable(false);
}

void CPrintDlg::EndRun() {
    m_bRunActive = false;
    m_buttonPrint.enable(true);
    control(kPreviewButton).enable(true);
    SetStatus(kIdle);
}

void CPrintDlg::KeepScreenAliveUntil(const std::function<bool()>& done, const QDeadlineTimer& deadline) {
    QEventLoop loop;
    QTimer atDeadline;
    atDeadline.setSingleShot(true);
    atDeadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&atDeadline, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
        else if (!deadline.hasExpired())
            atDeadline.start(static_cast<int>(deadline.remainingTime()) + 1);
    });
    if (!deadline.isForever())
        atDeadline.start(static_cast<int>(deadline.remainingTime()));
    {
        const std::lock_guard lock(m_aliveMutex);
        m_aliveLoop = &loop;
        m_aliveDone = &done;
    }
    // Asked once the loop can be woken: what happens from here on wakes it.
    if (!done())
        loop.exec();
    const std::lock_guard lock(m_aliveMutex);
    m_aliveLoop = nullptr;
    m_aliveDone = nullptr;
}

void CPrintDlg::WakeAliveLoop() {
    const std::lock_guard lock(m_aliveMutex);
    if (!m_aliveLoop)
        return;
    // Queued to the loop itself: a call that arrives after the loop has ended goes with it.
    QMetaObject::invokeMethod(
        m_aliveLoop,
        [this] {
            if (m_aliveDone && (*m_aliveDone)())
                m_aliveLoop->quit();
        },
        Qt::QueuedConnection);
}

void CPrintDlg::SetStatus(unsigned id) {
    m_staticStatus.setText(m_strStatus[id - kIdle]);
}
