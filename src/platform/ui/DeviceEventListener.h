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

    // Listens on `socketPath` on the UI thread's event loop (listenForDeviceEvents: an owner-only
    // folder and socket); when it cannot, it stays idle and says why as a warning of "qmt.ui". Each accepted
    // message goes to `deliver` as an arrival or removal with its broadcast record.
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
