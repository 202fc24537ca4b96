// Accepting bounded, guarded (and encrypted) connections.
#include "remote/GuardedServer.h"

#include <QSslSocket>
#include <unistd.h>

// Takes each accepted descriptor through makeRoom(), wraps it in a plain or TLS socket, attaches a
// ConnectionGuard and queues it for the HTTP server. The guard stands for the connection in the
// count and the list: both are updated when it is made and again when it is destroyed. makeRoom()
// reads them to decide whether to evict an idle connection.
GuardedServer::GuardedServer(int maxConnections, const ConnectionLimits& limits,
                             std::optional<QSslConfiguration> tls, QObject* parent)
    : QTcpServer(parent), m_maxConnections(maxConnections), m_limits(limits), m_tls(std::move(tls)) {}

bool GuardedServer::makeRoom() {
    if (m_open < m_maxConnections)
        return true;
    ConnectionGuard* idlest = nullptr;
    for (ConnectionGuard* guard : std::as_const(m_guards)) {
        if (!guard->awaitsAnswer() && (!idlest || guard->idleMs() > idlest->idleMs()))
            idlest = guard;
    }
    if (!idlest)
        return false;
    idlest->evict();
    return true;
}

void GuardedServer::incomingConnection(qintptr descriptor) {
    if (!makeRoom()) {
        ::close(static_cast<int>(descriptor));
        // No socket object owns the descriptor yet, so it is closed by hand.
        return;
    }
    QTcpSocket* socket = m_tls ? new QSslSocket : new QTcpSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        ::close(static_cast<int>(descriptor));
        return;
    }
    auto* guard = new ConnectionGuard(socket, m_limits);
    ++m_open;
    m_guards.append(guard);
    // The guard is already being destroyed here, so its pointer serves only to find the list entry
    // and must not be followed.
    connect(guard, &QObject::destroyed, this, [this, guard] {
        --m_open;
        m_guards.removeOne(guard);
    });
    // A connection closed by either side ends; the HTTP server deletes it as well, and whichever comes
    // first is enough.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (auto* secure = qobject_cast<QSslSocket*>(socket)) {
        // The configuration holds the key and certificate, so it must be set before the handshake
        // starts.
        secure->setSslConfiguration(*m_tls);
        connect(secure, &QSslSocket::errorOccurred, secure, [secure] { secure->abort(); });
        secure->startServerEncryption();
    }
    addPendingConnection(socket);
}
