// The remote service as one object: its settings, the device credentials when it encrypts, the server
// with the login, the page and the JSON API, and the printer monitor behind the API. The printer facade
// must exist while it does.
#pragma once

#include "fleet/MetricsMonitor.h"
#include "remote/LoginRoutes.h"
#include "remote/PrinterMonitor.h"
#include "remote/RemoteServer.h"
#include "remote/RemoteSettings.h"
#include "remote/StoreRoutes.h"

#include <QString>
#include <memory>

class RemoteService {
public:
    explicit RemoteService(const RemoteSettings& settings);
    ~RemoteService();

    // Loads or makes the device credentials (with TLS), listens and serves; false with the reason.
    bool start(QString* error);
    RemoteServer& server() { return *m_server; }
    // "https://127.0.0.1:8443", as a browser reaches the service.
    QString origin() const;

private:
    RemoteSettings m_settings;
    PrinterMonitor m_monitor;
    fleet::MetricsMonitor m_metrics;
    std::unique_ptr<RemoteServer> m_server;
    // Their workers answer through the server, so they end first.
    std::unique_ptr<LoginRoutes> m_login;
    std::unique_ptr<StoreRoutes> m_store;
};
