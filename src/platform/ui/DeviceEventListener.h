// The application's end of the device event socket (platform/core/DeviceEventMessage.h has the socket,
// its wire format and its checks): device arrivals and removals sent by a command, delivered to the
// open screen exactly like the udev monitor's.
#pragma once

#include "platform/ui/DeviceChange.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform::ui {

class DeviceEventListener {
public:
    using Deliver = std::function<void(const DeviceChange&)>;

    // Listens on `socketPath` on the UI thread's event loop. Its folder is made with mode 0700 (an
    // existing one must be a folder of this user's, and is set to 0700), a stale socket is replaced,
    // and the new one gets mode 0600; when any of that fails it stays idle and says why through
    // qWarning. Each accepted message goes to `deliver` as an arrival or removal with its broadcast
    // record.
    explicit DeviceEventListener(const QString& socketPath, Deliver deliver = deliverDeviceChange);
    // Stops listening and removes the socket.
    ~DeviceEventListener();
    DeviceEventListener(const DeviceEventListener&) = delete;
    DeviceEventListener& operator=(const DeviceEventListener&) = delete;

    bool isListening() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform::ui
