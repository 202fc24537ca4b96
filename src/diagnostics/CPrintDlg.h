// The test-print screen (template 138): prints a checkerboard test label of the chosen cell size and
// length, once or continuously, previews it, stops a run and fires a single cut. Each label runs on a
// job thread that signals the auto-reset job-finished event as its last step; a continuous run is a
// thread of its own that starts one job per label and waits for that event, then counts the pause down
// in the status line.
//
// One run at a time: while a run is active the print and preview buttons are disabled. A single label
// waits for its job with the screen's events running, behind the wait cursor, so that the screen stays
// painted and the stop button acts. Closing sets the stop and cancel requests; the framework waits for
// the job and continuous threads before the modal run returns, so no thread outlives the screen.
#pragma once

#include "diagnostics/CLabelRaster.h"
#include "platform/core/Event.h"
#include "platform/ui/Dialog.h"

class QEventLoop;

#include <QDeadlineTimer>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <mutex>

class CPrintDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 138;

    // The screen's pauses in milliseconds: after a single label before print is usable again, after
    // each label of a continuous run, and before each done check once a page is sent.
    struct Pauses {
        int afterSingleLabelMs = 2000;
        int afterContinuousLabelMs = 5000;
        int doneCheckMs = 100;
    };

    CPrintDlg();
    ~CPrintDlg() override;

    // Replaces the pauses before the modal run (tests).
    void SetPauses(const Pauses& pauses) { m_pauses = pauses; }

    static const platform::ui::DialogClass s_class;

protected:
    void exchangeData(platform::ui::DataExchange& dx) override;
    bool initDialog() override;
    // Enter, Escape and closing the window end the screen as the back button does.
    void onOk() override;
    void onCancel() override;

private:
    void OnScroll();
    void OnPrint();
    void OnStop();
    void OnCut();
    void OnPreview();

    void ShowPositions();
    // Lines per label, labels per job and the job's cell size from the sliders; print also clears the
    // cancel request.
    void SetJobParameters(bool print);
    // Starts the job thread and waits for its job-finished event: with the screen's events running on
    // the UI thread, plainly on the continuous thread.
    void PrintOneLabel(bool onUiThread);
    unsigned RunContinuous();
    // The pause after a continuous label, with the whole seconds left counting down in the status line;
    // a stop or closing ends it at once (continuous thread).
    void CountDownPause();
    // Shows `text` in the status line unless a stop is under way (any thread).
    void ShowRunStatus(const QString& text);
    unsigned RunPrintJob();
    void PrintLabel();
    void BeginRun();
    void EndRun();
    // Runs the screen's events (painting, input) until `done` answers true (UI thread). `done` is asked
    // at once, whenever WakeAliveLoop() is called and, with a deadline, once it has passed; nothing polls.
    void KeepScreenAliveUntil(const std::function<bool()>& done,
                              const QDeadlineTimer& deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    // Has the waiting loop ask its `done` again (any thread; nothing without a waiting loop).
    void WakeAliveLoop();
    void SetStatus(unsigned id);
    // Says that the run's last label was not printed, and clears that (UI thread).
    void NoLabelPrinted();

    Pauses m_pauses;
    platform::ui::Control m_buttonPrint;
    platform::ui::Control m_buttonStop;
    platform::ui::Control m_radioSingle;
    platform::ui::Control m_radioContinuous;
    platform::ui::Control m_staticCounter;
    platform::ui::Control m_staticStatus;
    platform::ui::Control m_staticCellSize;
    platform::ui::Control m_staticLabelLength;
    platform::ui::Control m_sliderCellSize;
    platform::ui::Control m_sliderLabelLength;

    int m_nPosition1 = 8;
    int m_nPosition2 = 3;
    int m_nCellSize = 8;
    // The job: written by the UI thread before a run starts, read by its threads.
    int m_nLinesPerLabel = 900;
    int m_nLabelsPerJob = 1;
    int m_nJobCellSize = 8;

    std::atomic<bool> m_bStopRequest = false;
    std::atomic<bool> m_bCancelRequest = false;
    std::atomic<bool> m_bJobFailed = false; // the last label's job: no printer took it
    int m_nRasterWidth = 0;                 // the printer's raster width when the screen opened
    bool m_bRunActive = false;              // UI thread
    bool m_bClosing = false;                // UI thread: set once closing has begun
    CLabelRaster m_raster;
    platform::Event m_jobFinished{platform::Event::Reset::Auto};
    // The loop of KeepScreenAliveUntil while it runs and its condition; the loop's pointer is read by
    // the job thread under the mutex, the condition only on the UI thread.
    std::mutex m_aliveMutex;
    QEventLoop* m_aliveLoop = nullptr;
    const std::function<bool()>* m_aliveDone = nullptr;
    // The status strings 1113 to 1117, read at opening for every thread that shows one.
    std::array<QString, 5> m_strStatus;
    QString m_strNextLabelIn; // string 1531, "%1" the seconds left of a continuous run's pause
};
