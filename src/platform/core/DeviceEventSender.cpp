// Device event messages as bytes, and one exchange with the application's listener.
#include "platform/core/DeviceEventSender.h"

#include "platform/core/LittleEndian.h"
#include "platform/core/Utf16.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace platform {
namespace {

// How long the sender waits for the answer: the application answers from its UI thread, which a
// screen may keep busy for a moment.
constexpr int kAnswerSeconds = 10;

} // namespace

bool deviceEventSocketAddress(const QString& path, sockaddr_un& addr) {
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

QByteArray encodeDeviceEventMessage(const DeviceEventMessage& message) {
    QByteArray out(DeviceEventMessage::kHeaderBytes, '\0');
    auto* header = reinterpret_cast<std::uint8_t*>(out.data());
    writeLe32(header, message.event);
    writeLe32(header + 4, message.deviceType);
    writeLe32(header + 8, static_cast<std::uint32_t>(message.name.size()));
    appendUtf16Le(out, message.name);
    return out;
}

DeviceEventReply sendDeviceEventMessage(const QString& socketPath, QByteArrayView bytes) {
    sockaddr_un addr;
    if (!deviceEventSocketAddress(socketPath, addr))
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
