// Watching one connection's request sizes and times.
#include "remote/ConnectionGuard.h"

#include <QTcpSocket>

namespace {

QByteArray statusOnly(int status, const char* reason) {
    return QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(status) + ' ' + reason +
           QByteArrayLiteral("\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

} // namespace

ConnectionGuard::ConnectionGuard(QTcpSocket* socket, const ConnectionLimits& limits)
    : QObject(socket), m_socket(socket), m_limits(limits) {
    setObjectName(QStringLiteral("ConnectionGuard"));
    m_lastActive.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ConnectionGuard::onTimeout);
    connect(socket, &QTcpSocket::readyRead, this, &ConnectionGuard::onReadyRead);
    // The parser closes a connection whose request it cannot read, without an answer: it gets one.
    connect(socket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::ClosingState && !m_closing && m_pending == 0 && m_lineBytes > 0) {
            m_closing = true;
            m_socket->write(statusOnly(400, "Bad Request"));
        }
    });
    m_timer.start(m_limits.requestTimeoutMs);
}

ConnectionGuard* ConnectionGuard::of(QTcpSocket* socket) {
    // Only a guard carries this name among a socket's children.
    QObject* child =
        socket ? socket->findChild<QObject*>(QStringLiteral("ConnectionGuard"), Qt::FindDirectChildrenOnly)
               : nullptr;
    return static_cast<ConnectionGuard*>(child);
}

void ConnectionGuard::requestArrived() {
    ++m_pending;
    m_lineBytes = m_headBytes = m_bodyBytes = 0;
    m_lineDone = m_headDone = false;
    m_tail.clear();
    m_lastActive.start();
    m_timer.stop();
}

void ConnectionGuard::answered() {
    if (m_pending > 0)
        --m_pending;
    m_lastActive.start();
    if (m_pending == 0 && !m_closing)
        m_timer.start(m_limits.requestTimeoutMs);
}

void ConnectionGuard::evict() {
    m_closing = true;
    m_timer.stop();
    m_socket->abort();
}

void ConnectionGuard::onReadyRead() {
    if (m_closing) {
        m_socket->readAll();
        return;
    }
    m_lastActive.start();
    if (!m_timer.isActive() && m_pending == 0)
        m_timer.start(m_limits.requestTimeoutMs);
    const QByteArray chunk = m_socket->peek(m_socket->bytesAvailable());
    qsizetype at = 0;
    if (!m_lineDone) {
        const qsizetype end = chunk.indexOf('\n');
        const qsizetype taken = end < 0 ? chunk.size() : end + 1;
        m_lineBytes += taken;
        m_lineDone = end >= 0;
        if (m_lineBytes > m_limits.maxRequestLine)
            return refuse(414, "URI Too Long");
    }
    if (!m_headDone) {
        const QByteArray seen = m_tail + chunk;
        const qsizetype end = seen.indexOf("\r\n\r\n");
        if (end >= 0) {
            m_headDone = true;
            const qsizetype headInChunk = end + 4 - m_tail.size();
            m_headBytes += headInChunk;
            at = headInChunk;
        } else {
            m_headBytes += chunk.size();
            at = chunk.size();
            m_tail = seen.right(3);
        }
        if (m_headBytes > m_limits.maxHeaderBlock)
            return refuse(431, "Request Header Fields Too Large");
    }
    if (m_headDone) {
        m_bodyBytes += chunk.size() - at;
        if (m_bodyBytes > m_limits.maxBody)
            return refuse(413, "Content Too Large");
    }
}

void ConnectionGuard::onTimeout() {
    if (m_pending > 0)
        return;
    // A request begun and not finished in time is told so; an idle connection simply ends.
    if (m_lineBytes > 0 || m_headBytes > 0)
        refuse(408, "Request Timeout");
    else
        evict();
}

void ConnectionGuard::refuse(int status, const char* reason) {
    m_closing = true;
    m_timer.stop();
    m_socket->readAll();
    m_socket->write(statusOnly(status, reason));
    // What the client still sends is read and dropped for a moment before the close: closed at once, the
    // connection would be reset by the client's next bytes, and the answer lost on the way.
    QTimer::singleShot(kLingerMs, m_socket, [socket = m_socket] { socket->disconnectFromHost(); });
}
