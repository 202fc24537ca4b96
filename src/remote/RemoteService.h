// The remote service as one object: its settings, the device credentials when it encrypts, the server
// with the login and the page; the JSON API's routes are added on it by their owners.
#pragma once

#include "remote/RemoteServer.h"
#include "remote/RemoteSettings.h"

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
    std::unique_ptr<RemoteServer> m_server;
};
