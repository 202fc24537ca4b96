// The metrics worker: one reading, then a wait of one period that the destructor cuts short.
#include "fleet/MetricsMonitor.h"

#include "fleet/PrinterMetricsReader.h"

namespace fleet {

MetricsMonitor::MetricsMonitor(int periodMs) : m_periodMs(periodMs), m_start(QDateTime::currentDateTime()) {
    m_latest.serviceStartSeconds = m_start.toSecsSinceEpoch();
}

MetricsMonitor::~MetricsMonitor() {
    {
        // Set under the mutex, so the worker cannot test the flag, miss the notification and then
        // sleep a whole period.
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

void MetricsMonitor::start() {
    if (!m_worker.joinable())
        m_worker = std::thread([this] { run(); });
}

PrinterMetrics MetricsMonitor::latest() const {
    const std::lock_guard lock(m_mutex);
    return m_latest;
}

void MetricsMonitor::run() {
    // Built on the worker thread, so the error log's new lines are counted from the moment this
    // thread starts.
    PrinterMetricsReader reader(m_start);
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        // The reading runs unlocked, so latest() waits only for the short move of the result.
        lock.unlock();
        PrinterMetrics reading = reader.read();
        lock.lock();
        m_latest = std::move(reading);
        m_wake.wait_for(lock, std::chrono::milliseconds(m_periodMs), [this] { return m_stop; });
    }
}

} // namespace fleet
