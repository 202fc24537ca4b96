// Device arrivals and removals sent to the running application by a command instead of hardware (for
// demonstrations and tests): the message, its checks, the socket it travels on and its listening end
// (the sending side is DeviceEventSender.h).
//
// Socket: a Unix SOCK_SEQPACKET socket "<run_dir>/usb/events" of the device folder (run_dir is "run"
// unless the profile says otherwise). The application makes the folder with mode 0700 and the socket
// with mode 0600, and also refuses any peer whose user ID is not its own, so only the device folder's
// owner can send.
//
// Wire format: one message per connection, all numbers little-endian.
//   u32   event         0x8000 (a device has arrived) or 0x8004 (a device has been removed)
//   u32   device type   the broadcast record's device type (the screen names devices of types 0, 2, 3)
//   u32   name length   n, in UTF-16 units, 0 to 63
//   n u16 name          UTF-16LE, no terminator, no control characters, no unpaired surrogates
// A message is exactly 12 + 2n bytes; any other is refused. The application answers with one u32:
// 1 when it accepted the message (and delivered it to the open screen like a udev notification),
// 0 when it refused it; then it closes the connection.
#pragma once

#include "platform/core/SupportExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace platform {

struct DeviceEventMessage {
    static constexpr std::uint32_t kArrival = 0x8000;
    static constexpr std::uint32_t kRemoveComplete = 0x8004;
    static constexpr qsizetype kNameMax = 63; // UTF-16 units
    static constexpr qsizetype kHeaderBytes = 12;
    static constexpr qsizetype kMaxBytes = kHeaderBytes + 2 * kNameMax;

    std::uint32_t event = kArrival;
    std::uint32_t deviceType = 0;
    QString name;

    bool operator==(const DeviceEventMessage&) const = default;
};

// True when `name` may travel in a message: at most kNameMax units, no control character, every
// surrogate paired.
QMT_SUPPORT_EXPORT bool isValidDeviceEventName(QStringView name);

// The message in `bytes`, or nothing when they are not exactly one valid message.
QMT_SUPPORT_EXPORT std::optional<DeviceEventMessage> parseDeviceEventMessage(QByteArrayView bytes);

// Where the application of the current device listens.
QMT_SUPPORT_EXPORT QString deviceEventSocketPath();

// Makes the socket's folder owner-only (0700, made when missing), replaces a socket left behind by an
// earlier run and listens on `socketPath` with mode 0600: the listening descriptor, non-blocking; -1,
// with errno, when any step fails.
QMT_SUPPORT_EXPORT int listenForDeviceEvents(const QString& socketPath);

} // namespace platform
