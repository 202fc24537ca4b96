// The sending side of the device event socket (DeviceEventMessage.h has the socket and its wire format):
// a message's bytes and one exchange with the application's listener, for the qmtusb command and tests.
#pragma once

#include "platform/core/DeviceEventMessage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <sys/un.h>

namespace platform {

// The socket address of `path` for either end; false, with errno ENAMETOOLONG, when it does not fit.
bool deviceEventSocketAddress(const QString& path, sockaddr_un& addr);

// The message's bytes; the caller has checked the event and the name.
QByteArray encodeDeviceEventMessage(const DeviceEventMessage& message);

enum class DeviceEventReply {
    Accepted,
    Refused,    // the application answered 0
    NoListener, // the socket cannot be connected to (errno tells why)
    NoAnswer,   // the connection broke or no valid answer came within the time allowed
};

// Sends `bytes` as one message to the listener at `socketPath` and waits for its answer.
DeviceEventReply sendDeviceEventMessage(const QString& socketPath, QByteArrayView bytes);

} // namespace platform
