// The Linux source of device-change notifications: udev's monitor of USB devices, serial ports and
// disks, turned into arrivals and removals for the open screen.
#pragma once

#include "platform/ui/DeviceChange.h"

#include <QString>
#include <memory>
#include <optional>

namespace platform::ui {

// Device types of the broadcast record.
constexpr std::uint32_t kDeviceTypeVolume = 2;
constexpr std::uint32_t kDeviceTypePort = 3;
constexpr std::uint32_t kDeviceTypeInterface = 5;

// The notification for one udev event: "add" and "remove" of a USB device (no name), a serial port or
// a whole disk (named), with the device's USB IDs where udev knows them; nothing for other events.
std::optional<DeviceChange> deviceChangeFor(const QString& action, const QString& subsystem,
                                            const QString& deviceType, const QString& name,
                                            std::optional<UsbId> usbId = std::nullopt);

class DeviceMonitor {
public:
    // Starts listening on the UI thread's event loop; without udev (a container, say) it stays idle.
    DeviceMonitor();
    ~DeviceMonitor();
    DeviceMonitor(const DeviceMonitor&) = delete;
    DeviceMonitor& operator=(const DeviceMonitor&) = delete;

    bool isListening() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform::ui
