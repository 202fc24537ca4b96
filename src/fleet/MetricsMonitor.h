// The printer's metrics kept fresh by a worker thread that reads them every period through the printer
// facade, so that a scrape answers at once from the latest reading and never waits on the driver.
#pragma once

#include "fleet/PrinterMetrics.h"

#include <QDateTime>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace fleet {

class MetricsMonitor {
public:
    explicit MetricsMonitor(int periodMs = 2000);
    // Stops the worker after the reading in progress.
    ~MetricsMonitor();
    MetricsMonitor(const MetricsMonitor&) = delete;
    MetricsMonitor& operator=(const MetricsMonitor&) = delete;

    // Starts the worker; the printer facade must exist until this object is destroyed.
    void start();
    // The latest reading (any thread); before the first, only the service's start time, the link not
    // connected.
    PrinterMetrics latest() const;

private:
    void run();

    const int m_periodMs;
    const QDateTime m_start;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    PrinterMetrics m_latest;
    std::thread m_worker;
};

} // namespace fleet
