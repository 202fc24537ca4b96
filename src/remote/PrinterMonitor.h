// The printer as the remote service shows it: a worker thread reads the sensors about five times a
// second and the identity and counters every few seconds through the printer facade, and keeps the
// latest of each with its time. Requests answer from what it keeps and never wait on the driver, so a
// printer that stops answering slows no page and no API call; the readings then grow old, and the
// link's state says why.
#pragma once

#include "service/PrinterSnapshot.h"
#include "service/SensorReading.h"

#include <QDateTime>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

struct PrinterView {
    std::optional<PrinterSnapshot> snapshot; // identity and counters; none before the first read
    std::optional<SensorReading> sensors;    // the latest sensor reading
    QDateTime sensorsTime;                   // when it began
    quint64 readings = 0;                    // sensor readings taken so far
};

class PrinterMonitor {
public:
    struct Periods {
        int sensorsMs = 200;
        int snapshotMs = 5000;
    };

    PrinterMonitor();
    explicit PrinterMonitor(const Periods& periods);
    // Stops the worker after the request in progress.
    ~PrinterMonitor();
    PrinterMonitor(const PrinterMonitor&) = delete;
    PrinterMonitor& operator=(const PrinterMonitor&) = delete;

    // Starts the worker; the printer facade must exist until this object is destroyed.
    void start();
    // A copy of what was read last (any thread).
    PrinterView view() const;
    // The facade's requests are made one thread at a time (its caches have no locks): another user of
    // the printer holds this while it reads, and the monitor waits meanwhile.
    std::unique_lock<std::mutex> usePrinter() { return std::unique_lock(m_printerMutex); }

private:
    void run();
    bool stopped() const;

    const Periods m_periods;
    std::mutex m_printerMutex;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    PrinterView m_view;
    std::thread m_worker;
};
