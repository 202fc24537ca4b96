// The sensor readout screen (template 130): on each press of its read button, the seven sensor state
// bits as indicator pairs, the two analogue words of the memory cell scaled to display units, the head
// temperature and the five geometry values. It sends nothing to the printer until the first press.
//
// Its live switch repeats the read on a worker, one read every livePeriodMs, without the read button's
// pauses, and each reading updates the same fields and indicators as a press of the read button, and
// adds the two analogue readings to the trace of the last minute. The read button is disabled while the
// switch is on and until the live read in progress has ended, so that the driver never has two reads at
// once. Closing the screen stops the worker at once, or after the request in progress.
#pragma once

#include "diagnostics/CSensorTracePane.h"
#include "platform/ui/Dialog.h"

#include <atomic>
#include <functional>

struct SensorReading;

class CSensorReadDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 130;
    // About five live reads a second.
    static constexpr int kLivePeriodMs = 200;

    // The pause after each of the three record reads: `ms` milliseconds on the UI thread.
    using Pause = std::function<void(int ms)>;

    // `pause` replaces the real pause and `livePeriodMs` the time from one live read's start to the
    // next (tests); an empty pause keeps the real one.
    explicit CSensorReadDlg(Pause pause = {}, int livePeriodMs = kLivePeriodMs);
    ~CSensorReadDlg() override;

    static const platform::ui::DialogClass s_class;

    // The trace of the live readings (UI thread).
    const CSensorTracePane& Trace() const { return m_trace; }

protected:
    bool initDialog() override;

private:
    void OnRead();
    void OnLive();
    void OnBack();

    void Show(const SensorReading& reading);
    void StartLive();
    unsigned LiveReads();
    void LiveReadingTaken(const SensorReading& reading, qint64 ms);
    void LiveEnded();

    Pause m_pause;
    const int m_nLivePeriodMs;
    CSensorTracePane m_trace;
    std::atomic<bool> m_bLive = false; // the switch, as the worker sees it
    bool m_bLiveWorker = false;        // a live worker runs (UI thread)
};
