// Socket handling of the engine.
#include "engine/EngineServer.h"

#include "engine/Logging.h"
#include "engine/RequestParser.h"
#include "platform/core/PrivateFiles.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <system_error>
#include <tuple>
#include <unistd.h>

namespace engine {
namespace {

// A signal handler gets no context argument, so the pipe has to be global. run() polls the read
// end, which turns a signal into an ordinary event of its loop.
int gSignalPipe[2] = {-1, -1};

// Does no more than write one byte, since few calls are allowed inside a signal handler. The
// shutdown itself happens in run().
void onSignal(int) {
    const char c = 's';
    (void)!::write(gSignalPipe[1], &c, 1);
}

int listenOn(const QString& path) {
    const QByteArray p = path.toLocal8Bit();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(p.size()) >= sizeof addr.sun_path) {
        qCWarning(lcEngine, "socket path %s is too long", p.constData());
        return -1;
    }
    std::memcpy(addr.sun_path, p.constData(), static_cast<std::size_t>(p.size()));
    ::unlink(p.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0 || ::listen(fd, 16) < 0) {
        qCWarning(lcEngine, "cannot listen on %s: %s", p.constData(), std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

// Sends what the socket takes, without waiting when `wait` is off; the bytes left to send. -1 when the
// peer is gone, or (waiting) has taken nothing within the socket's send timeout.
qsizetype sendSome(int fd, const char* data, std::size_t size, bool wait) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL | (wait ? 0 : MSG_DONTWAIT));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && !wait && (errno == EAGAIN || errno == EWOULDBLOCK))
            return static_cast<qsizetype>(size);
        if (n <= 0)
            return -1;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// The process id of a connection's client, 0 when the system does not say.
int peerProcess(int fd) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 ? credentials.pid : 0;
}

} // namespace

// The main thread accepts clients in run(), and each connection gets a thread of its own in
// serve(). The lock here guards the connection list and the flags in its entries. It is not held
// during calls into the engine, which has its own lock, so the two are not nested.
EngineServer::EngineServer(Engine& engine, const QString& runDir) : m_engine(engine), m_runDir(runDir) {}

EngineServer::~EngineServer() {
    closeAll();
}

bool EngineServer::listen() {
    if (!platform::makePrivateFolder(m_runDir)) {
        qCWarning(lcEngine, "cannot make %s owner-only", qPrintable(m_runDir));
        return false;
    }
    m_printer = listenOn(m_runDir + QStringLiteral("/PRN1"));
    m_keyboard = listenOn(m_runDir + QStringLiteral("/KBD1"));
    return m_printer >= 0 && m_keyboard >= 0;
}

int EngineServer::run() {
    if (::pipe2(gSignalPipe, O_CLOEXEC) < 0 || ::pipe2(m_wakePipe, O_CLOEXEC | O_NONBLOCK) < 0)
        return 1;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    for (;;) {
        pollfd fds[4] = {{gSignalPipe[0], POLLIN, 0},
                         {m_printer, POLLIN, 0},
                         {m_keyboard, POLLIN, 0},
                         {m_wakePipe[0], POLLIN, 0}};
        bool ticking = false;
        {
            // A connection that queues a page after this look wakes the wait below.
            std::lock_guard lock(m_mutex);
            ticking = m_ticking = m_engine.hasQueuedPages();
        }
        const int n = ::poll(fds, 4, ticking ? kTickMs : -1);
        if (n < 0 && errno != EINTR)
            break;
        if (fds[0].revents)
            break;
        if (fds[3].revents & POLLIN) {
            char drained[16];
            while (::read(m_wakePipe[0], drained, sizeof drained) > 0) {
            }
        }
        if (fds[1].revents & POLLIN)
            accept(m_printer, DriverDevice::Printer);
        if (fds[2].revents & POLLIN)
            accept(m_keyboard, DriverDevice::Keyboard);
        m_engine.advance();
    }
    closeAll();
    return 0;
}

void EngineServer::accept(int listener, DriverDevice device) {
    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    const timeval sendTimeout{kSendTimeoutMs / 1000, (kSendTimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    const int peer = peerProcess(fd);
    const Clock::time_point now = Clock::now();
    QList<std::pair<DriverDevice, QString>> notes;
    {
        std::lock_guard lock(m_mutex);
        // Connections whose threads have ended are reaped here.
        for (auto it = m_connections.begin(); it != m_connections.end();) {
            if (it->fd < 0) {
                it->thread.join();
                it = m_connections.erase(it);
            } else {
                ++it;
            }
        }
        const auto open = static_cast<std::size_t>(std::count_if(
            m_connections.begin(), m_connections.end(), [](const Connection& c) { return !c.evicted; }));
        bool admitted = true;
        if (open >= kMaxConnections) {
            if (Connection* victim = evictionCandidate(now)) {
                ::shutdown(victim->fd, SHUT_RDWR);
                victim->evicted = true;
                const double idle = std::chrono::duration<double>(now - victim->active).count();
                notes.append({victim->device, QStringLiteral("connection of process %1 closed to make room "
                                                             "for a new client (idle %2 s, %3 open)")
                                                  .arg(victim->peer)
                                                  .arg(idle, 0, 'f', 1)
                                                  .arg(open)});
            } else {
                admitted = false;
                notes.append({device, QStringLiteral("client of process %1 turned away: all %2 connections "
                                                     "are busy")
                                          .arg(peer)
                                          .arg(open)});
            }
        }
        if (admitted) {
            Connection& c = m_connections.emplace_back(fd, device, peer, now);
            try {
                c.thread = std::thread([this, &c] { serve(c); });
            } catch (const std::system_error&) {
                m_connections.pop_back();
                admitted = false;
                notes.append(
                    {device, QStringLiteral("client of process %1 turned away: no thread for it").arg(peer)});
            }
        }
        if (!admitted)
            ::close(fd);
    }
    for (const auto& [where, text] : notes)
        m_engine.connectionEvent(where, text);
}

EngineServer::Connection* EngineServer::evictionCandidate(Clock::time_point now) {
    QHash<int, int> perPeer;
    for (const Connection& c : m_connections)
        if (!c.evicted)
            ++perPeer[c.peer];
    // A client that leaves its answer unread is in the middle of nothing it waits for.
    const auto rank = [&](const Connection& c) {
        return std::tuple(c.blocked, perPeer.value(c.peer), !c.answered, now - c.active);
    };
    Connection* victim = nullptr;
    for (Connection& c : m_connections)
        if (!c.evicted && (!c.busy || c.blocked) && (!victim || rank(c) > rank(*victim)))
            victim = &c;
    return victim;
}

void EngineServer::serve(Connection& connection) {
    const int fd = connection.fd;
    RequestParser parser;
    std::vector<char> chunk(64 * 1024);
    quint64 answered = 0;
    bool open = true;
    while (open) {
        const ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        {
            std::lock_guard lock(m_mutex);
            connection.busy = true;
            connection.active = Clock::now();
        }
        parser.feed(chunk.data(), n);
        platform::RequestHeader header;
        QByteArray input;
        auto status = RequestParser::Status::NeedMore;
        while (open && (status = parser.next(header, input)) == RequestParser::Status::Ready) {
            const EngineReply reply = m_engine.handle(connection.device, header, input, answered);
            if (reply.delayMs > 0 && !pause(reply.delayMs)) {
                open = false;
                break;
            }
            if (reply.drop) {
                open = false;
                break;
            }
            QByteArray frame(static_cast<qsizetype>(platform::kReplyHeaderSize), '\0');
            platform::encodeReplyHeader(
                {reply.success, reply.count, static_cast<quint32>(reply.output.size())},
                reinterpret_cast<quint8*>(frame.data()));
            frame += reply.output;
            open = sendAnswer(connection, frame);
            ++answered;
        }
        if (open && status == RequestParser::Status::Malformed) {
            m_engine.connectionEvent(connection.device, QStringLiteral("malformed frame: connection closed"));
            open = false;
        }
        std::lock_guard lock(m_mutex);
        connection.busy = false;
        connection.active = Clock::now();
        connection.answered = connection.answered || answered > 0;
        wakeForQueuedPages();
    }
    std::lock_guard lock(m_mutex);
    ::close(fd);
    connection.fd = -1;
}

bool EngineServer::sendAnswer(Connection& connection, const QByteArray& frame) {
    const qsizetype left =
        sendSome(connection.fd, frame.constData(), static_cast<std::size_t>(frame.size()), false);
    if (left <= 0)
        return left == 0;
    {
        std::lock_guard lock(m_mutex);
        connection.blocked = true;
    }
    m_engine.connectionEvent(
        connection.device, QStringLiteral("answer to process %1 waits for it to read").arg(connection.peer));
    const bool sent = sendSome(connection.fd, frame.constData() + (frame.size() - left),
                               static_cast<std::size_t>(left), true) == 0;
    bool evicted = false;
    {
        std::lock_guard lock(m_mutex);
        connection.blocked = false;
        evicted = connection.evicted;
    }
    if (!sent && !evicted)
        m_engine.connectionEvent(
            connection.device,
            QStringLiteral("client of process %1 does not read its answers: connection closed")
                .arg(connection.peer));
    return sent;
}

void EngineServer::wakeForQueuedPages() {
    if (m_ticking || m_wakePipe[1] < 0 || !m_engine.hasQueuedPages())
        return;
    m_ticking = true; // one wake-up is enough
    const char c = 'w';
    (void)!::write(m_wakePipe[1], &c, 1);
}

// Waits without holding the lock and returns true after the full time, or false as soon as the
// server is stopping, so a long delay does not hold up the shutdown.
bool EngineServer::pause(int ms) {
    std::unique_lock lock(m_mutex);
    return !m_stopped.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping; });
}

void EngineServer::closeAll() {
    for (int* listener : {&m_printer, &m_keyboard})
        if (*listener >= 0) {
            ::close(*listener);
            *listener = -1;
        }
    ::unlink((m_runDir + QStringLiteral("/PRN1")).toLocal8Bit().constData());
    ::unlink((m_runDir + QStringLiteral("/KBD1")).toLocal8Bit().constData());
    std::list<Connection> connections;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (auto& c : m_connections)
            if (c.fd >= 0)
                ::shutdown(c.fd, SHUT_RDWR);
        connections.swap(m_connections);
    }
    // Each thread closes its own connection once its pause or its read ends.
    m_stopped.notify_all();
    for (auto& c : connections)
        c.thread.join();
    for (int& end : m_wakePipe)
        if (end >= 0) {
            ::close(end);
            end = -1;
        }
}

} // namespace engine
