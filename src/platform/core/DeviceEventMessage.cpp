// Device event messages: their checks, the socket's place and its listening end.
#include "platform/core/DeviceEventMessage.h"

#include "platform/core/DeviceEventSender.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/LittleEndian.h"
#include "platform/core/PrivateFiles.h"

#include <QFileInfo>
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Connections the listening socket queues before the application accepts them.
constexpr int kBacklog = 8;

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
        // A high surrogate followed by a low one is stepped over as a pair; a surrogate met in any
        // other position is unpaired. The bounds test lets a high surrogate at the end fall
        // through to the refusal.
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

std::optional<DeviceEventMessage> parseDeviceEventMessage(QByteArrayView bytes) {
    if (bytes.size() < DeviceEventMessage::kHeaderBytes || bytes.size() > DeviceEventMessage::kMaxBytes)
        return std::nullopt;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::uint32_t units = readLe32(data + 8);
    // The length must match exactly, so neither truncated nor trailing bytes pass: a name of 4
    // units needs 12 + 8 = 20 bytes. Only after this test may the loop below read 2 bytes per
    // unit.
    if (units > DeviceEventMessage::kNameMax ||
        bytes.size() != DeviceEventMessage::kHeaderBytes + 2 * qsizetype{units})
        return std::nullopt;
    DeviceEventMessage message{readLe32(data), readLe32(data + 4), {}};
    message.name.reserve(units);
    for (std::uint32_t i = 0; i < units; ++i)
        message.name.append(QChar(readLe16(data + DeviceEventMessage::kHeaderBytes + 2 * i)));
    // The name is checked once whole, because pairing surrogates needs neighbouring units.
    if (!isValidEvent(message.event) || !isValidDeviceEventName(message.name))
        return std::nullopt;
    return message;
}

// Asks for the current device on each call, so the path follows a switch made by useDevice.
QString deviceEventSocketPath() {
    return currentDevice()->runDir + QStringLiteral("/usb/events");
}

int listenForDeviceEvents(const QString& socketPath) {
    sockaddr_un addr;
    // The address is tested first, so a path too long for a socket creates no folder.
    if (!deviceEventSocketAddress(socketPath, addr) || !makePrivateFolder(QFileInfo(socketPath).path()))
        return -1;
    // SOCK_SEQPACKET keeps message boundaries, which the exact length check in
    // parseDeviceEventMessage relies on.
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    ::unlink(addr.sun_path);
    // The folder admits no one else, so the socket is never open to others before its mode is set.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::chmod(addr.sun_path, 0600) != 0 || ::listen(fd, kBacklog) != 0) {
        // Saved because close may overwrite the errno that callers are promised.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

} // namespace platform
