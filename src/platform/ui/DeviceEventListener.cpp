// The device event socket served on the UI thread: a connection from this user sends one message and
// gets its answer; anything else is answered with a refusal and closed.
#include "platform/ui/DeviceEventListener.h"

#include "platform/core/DeviceEventMessage.h"
#include "platform/core/LittleEndian.h"

#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <map>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::ui {
namespace {

// Connections that have not sent their message yet: at most this many, each for at most this long.
constexpr std::size_t kMaxPending = 8;
constexpr int kPendingMs = 2000;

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

} // namespace

struct DeviceEventListener::State {
    struct Pending {
        QSocketNotifier* notifier;
        QTimer* timer;
    };

    QByteArray path;
    Deliver deliver;
    int fd = -1;
    struct stat bound {};
    QObject context; // parent of every notifier and timer
    std::map<int, Pending> pending;

    ~State() {
        // The notifiers go before their descriptors close.
        const QObjectList children = context.children();
        qDeleteAll(children);
        for (const auto& entry : pending)
            ::close(entry.first);
        if (fd < 0)
            return;
        ::close(fd);
        // Only the socket this listener made: another application may have taken the name since.
        struct stat now {};
        if (::lstat(path.constData(), &now) == 0 && now.st_dev == bound.st_dev && now.st_ino == bound.st_ino)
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
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, &context);
        QObject::connect(notifier, &QSocketNotifier::activated, [this] { acceptAll(); });
        return true;
    }

    void acceptAll() {
        for (;;) {
            const int connection = ::accept4(fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (connection < 0)
                return;
            if (!peerIsThisUser(connection) || pending.size() >= kMaxPending) {
                refuseAtOnce(connection);
                continue;
            }
            auto* notifier = new QSocketNotifier(connection, QSocketNotifier::Read, &context);
            auto* timer = new QTimer(&context);
            timer->setSingleShot(true);
            QObject::connect(notifier, &QSocketNotifier::activated,
                             [this, connection] { receive(connection); });
            QObject::connect(timer, &QTimer::timeout, [this, connection] { finish(connection, false); });
            timer->start(kPendingMs);
            pending[connection] = {notifier, timer};
        }
    }

    void receive(int connection) {
        char bytes[DeviceEventMessage::kMaxBytes + 1];
        const ssize_t n = ::recv(connection, bytes, sizeof bytes, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        const std::optional<DeviceEventMessage> message =
            n > 0 ? parseDeviceEventMessage(QByteArrayView(bytes, n)) : std::nullopt;
        finish(connection, message.has_value());
        if (message)
            deliver(DeviceChange{message->event, deviceBroadcastRecord(message->deviceType, message->name)});
    }

    // Answers and closes a connection; called from its own notifier or timer, so both go later.
    void finish(int connection, bool accepted) {
        const auto it = pending.find(connection);
        if (it == pending.end())
            return;
        it->second.notifier->setEnabled(false);
        it->second.notifier->deleteLater();
        it->second.timer->stop();
        it->second.timer->deleteLater();
        pending.erase(it);
        answer(connection, accepted);
        ::close(connection);
    }
};

DeviceEventListener::DeviceEventListener(const QString& socketPath, Deliver deliver)
    : m_state(std::make_unique<State>()) {
    m_state->path = QFile::encodeName(socketPath);
    m_state->deliver = std::move(deliver);
    if (!m_state->listen())
        qWarning("device events: cannot listen on %s: %s", m_state->path.constData(), std::strerror(errno));
}

DeviceEventListener::~DeviceEventListener() = default;

bool DeviceEventListener::isListening() const {
    return m_state->fd >= 0;
}

} // namespace platform::ui
