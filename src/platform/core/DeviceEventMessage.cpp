// Device event messages: checks, bytes, the listening socket and one exchange with it.
#include "platform/core/DeviceEventMessage.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/LittleEndian.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/Utf16.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// Connections the listening socket queues before the application accepts them.
constexpr int kBacklog = 8;

// How long the sender waits for the answer: the application answers from its UI thread, which a
// screen may keep busy for a moment.
constexpr int kAnswerSeconds = 10;

// The socket address of `path`; false when the path does not fit.
bool socketAddress(const QString& path, sockaddr_un& addr) {
    const QByteArray host = QFile::encodeName(path);
    addr = {};
    addr.sun_family = AF_UNIX;
    if (host.isEmpty() || static_cast<std::size_t>(host.size()) >= sizeof addr.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(addr.sun_path, host.constData(), static_cast<std::size_t>(host.size()));
    return true;
}

bool isValidEvent(std::uint32_t event) {
    return event == DeviceEventMessage::kArrival || event == DeviceEventMessage::kRemoveComplete;
}

} // namespace

bool isValidDeviceEventName(QStringView name) {
    if (name.size() > DeviceEventMessage::kNameMax)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.category() == QChar::Other_Control)
            return false;
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

QByteArray encodeDeviceEventMessage(const DeviceEventMessage& message) {
    QByteArray out(DeviceEventMessage::kHeaderBytes, '\0');
    auto* header = reinterpret_cast<std::uint8_t*>(out.data());
    writeLe32(header, message.event);
    writeLe32(header + 4, message.deviceType);
    writeLe32(header + 8, static_cast<std::uint32_t>(message.name.size()));
    appendUtf16Le(out, message.name);
    return out;
}

std::optional<DeviceEventMessage> parseDeviceEventMessage(QByteArrayView bytes) {
    if (bytes.size() < DeviceEventMessage::kHeaderBytes || bytes.size() > DeviceEventMessage::kMaxBytes)
        return std::nullopt;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::uint32_t units = readLe32(data + 8);
    if (units > DeviceEventMessage::kNameMax ||
        bytes.size() != DeviceEventMessage::kHeaderBytes + 2 * qsizetype{units})
        return std::nullopt;
    DeviceEventMessage message{readLe32(data), readLe32(data + 4), {}};
    message.name.reserve(units);
    for (std::uint32_t i = 0; i < units; ++i)
        message.name.append(QChar(readLe16(data + DeviceEventMessage::kHeaderBytes + 2 * i)));
    if (!isValidEvent(message.event) || !isValidDeviceEventName(message.name))
        return std::nullopt;
    return message;
}

QString deviceEventSocketPath() {
    return currentDevice()->runDir + QStringLiteral("/usb/events");
}

int listenForDeviceEvents(const QString& socketPath) {
    sockaddr_un addr;
    if (!socketAddress(socketPath, addr) || !makePrivateFolder(QFileInfo(socketPath).path()))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    ::unlink(addr.sun_path);
    // The folder admits no one else, so the socket is never open to others before its mode is set.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::chmod(addr.sun_path, 0600) != 0 || ::listen(fd, kBacklog) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

DeviceEventReply sendDeviceEventMessage(const QString& socketPath, QByteArrayView bytes) {
    sockaddr_un addr;
    if (!socketAddress(socketPath, addr))
        return DeviceEventReply::NoListener;
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return DeviceEventReply::NoListener;
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    } while (rc < 0 && errno == EINTR);
    if (rc < 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return DeviceEventReply::NoListener;
    }
    const timeval wait{kAnswerSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    // A listener that refuses a peer answers before it reads, so the answer is read even when the
    // message could not be sent.
    (void)::send(fd, bytes.data(), static_cast<std::size_t>(bytes.size()), MSG_NOSIGNAL);
    std::uint8_t answer[4] = {};
    ssize_t n;
    bool reset = false;
    // A listener that closes with the message unread makes the first read report a reset; its
    // answer can still be read after that.
    do {
        n = ::recv(fd, answer, sizeof answer, 0);
        if (n < 0 && errno == ECONNRESET && !reset) {
            reset = true;
            errno = EINTR;
        }
    } while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n != sizeof answer)
        return DeviceEventReply::NoAnswer;
    const std::uint32_t result = readLe32(answer);
    return result == 1   ? DeviceEventReply::Accepted
           : result == 0 ? DeviceEventReply::Refused
                         : DeviceEventReply::NoAnswer;
}

} // namespace platform
