// The worker that keeps the printer's latest readings.
#include "remote/PrinterMonitor.h"

#include "printer/CEPrinter.h"

#include <chrono>

// Runs one thread that alternates full snapshots with quicker sensor readings and publishes the
// results as a PrinterView. The printer mutex is held for a whole reading, the other mutex only to
// copy the view or the stop flag, so view() does not wait for a reading. start() is called once;
// the destructor sets the flag, wakes the thread and joins it.
PrinterMonitor::PrinterMonitor() : PrinterMonitor(Periods{}) {}

PrinterMonitor::PrinterMonitor(const Periods& periods) : m_periods(periods) {}

PrinterMonitor::~PrinterMonitor() {
    {
        // Set under the mutex, so the flag cannot change between the worker's test of it and its
        // sleep, which would lose the wake-up.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

void PrinterMonitor::start() {
    m_worker = std::thread([this] { run(); });
}

PrinterView PrinterMonitor::view() const {
    std::lock_guard lock(m_mutex);
    return m_view;
}

// Takes m_mutex, so it must not be called with that held; the wait in run() reads m_stop directly.
bool PrinterMonitor::stopped() const {
    std::lock_guard lock(m_mutex);
    return m_stop;
}

void PrinterMonitor::run() {
    using Clock = std::chrono::steady_clock;
    // Due at once, so the first pass takes a snapshot.
    auto nextSnapshot = Clock::now();
    const auto stop = [this] { return stopped(); };
    while (!stopped()) {
        const auto began = Clock::now();
        std::unique_lock printer(m_printerMutex);
        // A reading with a failed request holds fallbacks, not readings: the last whole one stays.
        const quint64 failedBefore = CEPrinter::FailedRequestsOnThisThread();
        const auto whole = [failedBefore] { return CEPrinter::FailedRequestsOnThisThread() == failedBefore; };
        if (began >= nextSnapshot) {
            // The snapshot reads the sensors too.
            const std::optional<PrinterSnapshot> snapshot = PrinterSnapshot::take(stop);
            if (!snapshot)
                return;
            const bool read = whole();
            // A snapshot with a failed request is tried again after the sensor period, by default
            // 200 ms instead of 5000.
            nextSnapshot =
                began + std::chrono::milliseconds(read ? m_periods.snapshotMs : m_periods.sensorsMs);
            std::lock_guard lock(m_mutex);
            if (read) {
                m_view.snapshot = snapshot;
                m_view.sensors = snapshot->sensors;
                m_view.sensorsTime = snapshot->time;
                ++m_view.readings;
            }
        } else {
            const QDateTime time = QDateTime::currentDateTime();
            const std::optional<SensorReading> reading = SensorReading::take([&] { return !stopped(); });
            if (!reading)
                return;
            const bool read = whole();
            std::lock_guard lock(m_mutex);
            if (read) {
                m_view.sensors = reading;
                // A fixed offset makes the ISO text carry it, as in "+02:00"; a local time would
                // be written without one.
                m_view.sensorsTime = time.toOffsetFromUtc(time.offsetFromUtc());
                ++m_view.readings;
            }
        }
        printer.unlock();
        std::unique_lock lock(m_mutex);
        // Counted from the start of the pass: a reading of 60 ms leaves 140 of 200, and one longer
        // than the period is followed by the next at once.
        m_wake.wait_until(lock, began + std::chrono::milliseconds(m_periods.sensorsMs),
                          [this] { return m_stop; });
    }
}
