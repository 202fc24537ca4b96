// The device event socket served on the UI thread: a connection from this user sends one message and
// gets its answer; anything else is answered with a refusal and closed. Connections that stay silent
// cannot keep a sender out: each may wait only briefly, and when too many wait the one that has waited
// longest makes room. An end by SIGTERM, SIGINT or SIGHUP removes the socket as a normal end does.
#include "platform/ui/DeviceEventListener.h"

#include "platform/core/DeviceEventMessage.h"
#include "platform/core/LittleEndian.h"
#include "platform/ui/Logging.h"

#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::ui {
namespace {

// Connections that have not sent their message yet: at most this many, each for at most this long. A
// sender sends its message as soon as it is connected, so this is long even on a loaded machine.
constexpr std::size_t kMaxPending = 8;
constexpr int kPendingMs = 1000;

bool peerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

void answer(int fd, bool accepted) {
    std::uint8_t bytes[4];
    writeLe32(bytes, accepted ? 1 : 0);
    (void)::send(fd, bytes, sizeof bytes, MSG_NOSIGNAL | MSG_DONTWAIT);
}

// Answers a connection refused before its message is read: the message is read and dropped first, as
// closing with it unread would report a reset to the peer instead of the answer.
void refuseAtOnce(int fd) {
    char scratch[DeviceEventMessage::kMaxBytes + 1];
    for (int i = 0; i < 4 && ::recv(fd, scratch, sizeof scratch, MSG_DONTWAIT) > 0; ++i) {
    }
    answer(fd, false);
    ::close(fd);
}

// The socket of the listener that is listening now, for the signal handler: its path and identity.
// Written only while no socket is armed, so the handler reads whole values.
std::atomic<bool> gArmed{false};
char gSocketPath[sizeof(sockaddr_un::sun_path)];
dev_t gSocketDevice;
ino_t gSocketInode;

bool isOurSocket(const char* path, dev_t device, ino_t inode) {
    struct stat now {};
    return ::lstat(path, &now) == 0 && now.st_dev == device && now.st_ino == inode;
}

// Removes the socket (only the one this process made: another application may have taken the name),
// then ends the process by the signal as it would have ended without this handler.
void endBySignal(int signal) {
    if (gArmed.exchange(false) && isOurSocket(gSocketPath, gSocketDevice, gSocketInode))
        ::unlink(gSocketPath);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Handles the ending signals that nothing else in the process has taken.
void installEndHandlers() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL ||
            (old.sa_flags & SA_SIGINFO) != 0)
            continue;
        struct sigaction handler {};
        handler.sa_handler = endBySignal;
        sigemptyset(&handler.sa_mask);
        handler.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &handler, nullptr);
    }
}

void arm(const QByteArray& path, const struct stat& bound) {
    if (static_cast<std::size_t>(path.size()) >= sizeof gSocketPath)
        return;
    gArmed = false;
    std::memcpy(gSocketPath, path.constData(), static_cast<std::size_t>(path.size()) + 1);
    gSocketDevice = bound.st_dev;
    gSocketInode = bound.st_ino;
    gArmed = true;
    installEndHandlers();
}

} // namespace

struct DeviceEventListener::State {
    struct Pending {
        QSocketNotifier* notifier;
        QTimer* timer;
        std::uint64_t order; // of acceptance
    };

    QByteArray path;
    Deliver deliver;
    int fd = -1;
    struct stat bound {};
    QObject context; // parent of every notifier and timer
    std::map<int, Pending> pending;
    std::uint64_t accepted = 0;

    ~State() {
        // The notifiers go before their descriptors close.
        const QObjectList children = context.children();
        qDeleteAll(children);
        for (const auto& entry : pending)
            ::close(entry.first);
        if (fd < 0)
            return;
        ::close(fd);
        if (gArmed && gSocketDevice == bound.st_dev && gSocketInode == bound.st_ino)
            gArmed = false;
        // Only the socket this listener made: another application may have taken the name since.
        if (isOurSocket(path.constData(), bound.st_dev, bound.st_ino))
            ::unlink(path.constData());
    }

    bool listen() {
        fd = listenForDeviceEvents(QFile::decodeName(path));
        if (fd < 0)
            return false;
        if (::lstat(path.constData(), &bound) != 0) {
            const int error = errno;
            ::close(fd);
            fd = -1;
            errno = error;
            return false;
        }
        arm(path, bound);
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, &context);
        QObject::connect(notifier, &QSocketNotifier::activated, [this] { acceptAll(); });
        return true;
    }

    void acceptAll() {
        for (;;) {
            const int connection = ::accept4(fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (connection < 0)
                return;
            if (!peerIsThisUser(connection)) {
                refuseAtOnce(connection);
                continue;
            }
            // A sender's message is usually there already.
            if (answerMessage(connection))
                continue;
            if (pending.size() >= kMaxPending)
                finish(longestWaiting(), false);
            auto* notifier = new QSocketNotifier(connection, QSocketNotifier::Read, &context);
            auto* timer = new QTimer(&context);
            timer->setSingleShot(true);
            QObject::connect(notifier, &QSocketNotifier::activated,
                             [this, connection] { answerMessage(connection, true); });
            QObject::connect(timer, &QTimer::timeout, [this, connection] { finish(connection, false); });
            timer->start(kPendingMs);
            pending[connection] = {notifier, timer, accepted++};
        }
    }

    int longestWaiting() const {
        auto oldest = pending.begin();
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if (it->second.order < oldest->second.order)
                oldest = it;
        return oldest->first;
    }

    // Reads the connection's message, when it has sent one (or ended), answers it and closes it; false
    // when nothing has come yet. With `isPending` the connection's notifier and timer go too.
    bool answerMessage(int connection, bool isPending = false) {
        char bytes[DeviceEventMessage::kMaxBytes + 1];
        const ssize_t n = ::recv(connection, bytes, sizeof bytes, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return false;
        const std::optional<DeviceEventMessage> message =
            n > 0 ? parseDeviceEventMessage(QByteArrayView(bytes, n)) : std::nullopt;
        if (isPending) {
            finish(connection, message.has_value());
        } else {
            answer(connection, message.has_value());
            ::close(connection);
        }
        if (message)
            deliver(DeviceChange{message->event, deviceBroadcastRecord(message->deviceType, message->name)});
        return true;
    }

    // Answers and closes a connection; called from its own notifier or timer, so both go later.
    void finish(int connection, bool taken) {
        const auto it = pending.find(connection);
        if (it == pending.end())
            return;
        it->second.notifier->setEnabled(false);
        it->second.notifier->deleteLater();
        it->second.timer->stop();
        it->second.timer->deleteLater();
        pending.erase(it);
        answer(connection, taken);
        ::close(connection);
    }
};

DeviceEventListener::DeviceEventListener(const QString& socketPath, Deliver deliver)
    : m_state(std::make_unique<State>()) {
    m_state->path = QFile::encodeName(socketPath);
    m_state->deliver = std::move(deliver);
    if (!m_state->listen())
        qCWarning(lcUi, "device events: cannot listen on %s: %s", m_state->path.constData(),
                  std::strerror(errno));
}

DeviceEventListener::~DeviceEventListener() = default;

bool DeviceEventListener::isListening() const {
    return m_state->fd >= 0;
}

} // namespace platform::ui
