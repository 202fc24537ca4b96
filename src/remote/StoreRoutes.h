// The JSON API's routes over the device's files, answered on a worker thread of their own (one request
// at a time) so that a long search holds up no other request:
//
//   GET /api/v1/log?offset=N&limit=M&q=TEXT   the error log newest first (ErrorLogPages.h); offset 0 and
//                                             up, limit 1 to 500 (100), q at most 200 characters
//   GET /api/v1/history                        the calibration history, newest first
//
// A parameter that does not parse or lies outside its range answers 400.
#pragma once

#include "remote/ErrorLogPages.h"

#include <QThreadPool>

class RemoteServer;

class StoreRoutes final {
public:
    explicit StoreRoutes(RemoteServer& server);
    ~StoreRoutes();
    StoreRoutes(const StoreRoutes&) = delete;
    StoreRoutes& operator=(const StoreRoutes&) = delete;

private:
    QThreadPool m_pool;
    ErrorLogPages m_log; // the worker's own
};
