// The listening socket of the remote service: it accepts at most `maxConnections` connections at once
// (beyond them a new one takes the place of the connection idle longest that awaits no answer, or is
// closed when every one does), starts TLS on each when a configuration is given, and puts a
// ConnectionGuard on each before the HTTP server reads it.
#pragma once

#include "remote/ConnectionGuard.h"

#include <QSslConfiguration>
#include <QTcpServer>
#include <optional>

class GuardedServer final : public QTcpServer {
public:
    GuardedServer(int maxConnections, const ConnectionLimits& limits, std::optional<QSslConfiguration> tls,
                  QObject* parent = nullptr);

    int openConnections() const { return m_open; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    // Makes room for one more connection; false when every open one awaits an answer.
    bool makeRoom();

    int m_maxConnections;
    ConnectionLimits m_limits;
    std::optional<QSslConfiguration> m_tls;
    int m_open = 0;
    QList<ConnectionGuard*> m_guards;
};
