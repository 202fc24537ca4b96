// The JSON API's routes over the device's files, answered on a worker thread of their own (one request
// at a time) so that a long search holds up no other request:
//
//   GET /api/v1/log?offset=N&limit=M&q=TEXT   the error log newest first (ErrorLogPages.h); offset 0 and
//                                             up, limit 1 to 500 (100), q at most 200 characters
//   GET /api/v1/history                        the calibration history, newest first
//   GET /api/v1/report?number=NNNNNNNNNN       the service report of that ten-digit number as one tar
//                                             archive (servicereport::serviceReportArchive), one at a
//                                             time on a worker of its own (503 while one is made)
//
// A parameter that does not parse or lies outside its range answers 400.
#pragma once

#include "remote/ErrorLogPages.h"
#include "remote/PrinterMonitor.h"
#include "remote/RemoteServer.h"
#include "remote/SerialWorker.h"
#include "service/ServiceReportTexts.h"

#include <atomic>

class StoreRoutes final {
public:
    // `texts` are the report's, in the device's language; the report reads the printer while it holds
    // the monitor's use of it.
    StoreRoutes(RemoteServer& server, ServiceReportTexts texts, PrinterMonitor& monitor);
    ~StoreRoutes();
    StoreRoutes(const StoreRoutes&) = delete;
    StoreRoutes& operator=(const StoreRoutes&) = delete;

private:
    void report(const QString& number, const RemoteServer::Answer& answer);

    ErrorLogPages m_log; // the worker's own
    ServiceReportTexts m_texts;
    PrinterMonitor& m_monitor;
    std::atomic<bool> m_reporting = false;
    // Last: their jobs use what stands above, so they end first.
    SerialWorker m_worker;
    SerialWorker m_reportWorker;
};
