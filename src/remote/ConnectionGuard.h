// The bounds of one connection of the remote service, watched ahead of the HTTP server's parser: it sees
// each chunk of received bytes first (connected to the socket's readyRead before the server is) and
// answers with an error and closes the connection when a request line, the header block or the bytes
// after it grow beyond their bounds, or when a request does not arrive whole within the request time
// (so a client that sends a byte a second is closed too). Between requests the same time bounds the
// idle connection. The server tells it when a whole request has arrived and when the answer is sent.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QTcpSocket;

struct ConnectionLimits {
    int requestTimeoutMs = 10000;
    qsizetype maxRequestLine = 8 * 1024;
    qsizetype maxHeaderBlock = 32 * 1024;
    qsizetype maxBody = 16 * 1024;
};

class ConnectionGuard final : public QObject {
public:
    // How long a refused connection's further bytes are read and dropped before it is closed.
    static constexpr int kLingerMs = 2000;

    // Becomes a child of `socket` and watches it; connect it before anything else reads the socket.
    ConnectionGuard(QTcpSocket* socket, const ConnectionLimits& limits);

    // The guard of a connection, or null.
    static ConnectionGuard* of(QTcpSocket* socket);

    // A whole request has reached the server: its byte counts start again and its time stops.
    void requestArrived();
    // Its answer is sent: the idle time starts.
    void answered();
    // True while a request has reached the server and is not answered yet.
    bool awaitsAnswer() const { return m_pending > 0; }
    // Milliseconds since the connection was last busy (opened, received, answered).
    qint64 idleMs() const { return m_lastActive.elapsed(); }
    // Closes the connection at once (a newer one takes its place).
    void evict();

private:
    void onReadyRead();
    void onTimeout();
    void refuse(int status, const char* reason);

    QTcpSocket* m_socket;
    ConnectionLimits m_limits;
    QTimer m_timer;
    QElapsedTimer m_lastActive;
    int m_pending = 0;
    bool m_closing = false;
    qsizetype m_lineBytes = 0; // of the request line so far
    qsizetype m_headBytes = 0; // of the header block so far
    qsizetype m_bodyBytes = 0; // after the header block
    bool m_lineDone = false;
    bool m_headDone = false;
    QByteArray m_tail; // the last bytes of the header block, for its end across chunks
};
