// udev monitor events read on the UI thread and delivered as device-change notifications.
#include "platform/ui/DeviceMonitor.h"

#include <QSocketNotifier>
#include <libudev.h>

namespace platform::ui {

std::optional<DeviceChange> deviceChangeFor(const QString& action, const QString& subsystem,
                                            const QString& deviceType, const QString& name,
                                            std::optional<UsbId> usbId) {
    std::uint32_t event = 0;
    if (action == u"add")
        event = DeviceChange::kArrival;
    else if (action == u"remove")
        event = DeviceChange::kRemoveComplete;
    else
        return std::nullopt;
    if (subsystem == u"usb" && deviceType == u"usb_device")
        return DeviceChange{event, deviceBroadcastRecord(kDeviceTypeInterface, {}), usbId};
    if (subsystem == u"tty")
        return DeviceChange{event, deviceBroadcastRecord(kDeviceTypePort, name), usbId};
    if (subsystem == u"block" && deviceType == u"disk")
        return DeviceChange{event, deviceBroadcastRecord(kDeviceTypeVolume, name), usbId};
    return std::nullopt;
}

struct DeviceMonitor::State {
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;

    ~State() {
        // The notifier watches a descriptor that belongs to the monitor, so it goes before
        // releasing the monitor closes it.
        notifier.reset();
        if (monitor)
            udev_monitor_unref(monitor);
        if (context)
            udev_unref(context);
    }

    void readEvent() const {
        udev_device* device = udev_monitor_receive_device(monitor);
        if (!device)
            return;
        const auto text = [](const char* s) { return s ? QString::fromUtf8(s) : QString(); };
        const auto property = [&](const char* key) {
            return text(udev_device_get_property_value(device, key));
        };
        // The event's own properties, so that a removal names the device as its arrival did.
        const std::optional<UsbId> usbId =
            usbIdFrom(property("ID_VENDOR_ID"), property("ID_MODEL_ID"), property("PRODUCT"));
        const std::optional<DeviceChange> change = deviceChangeFor(
            text(udev_device_get_action(device)), text(udev_device_get_subsystem(device)),
            text(udev_device_get_devtype(device)), text(udev_device_get_sysname(device)), usbId);
        udev_device_unref(device);
        if (change)
            deliverDeviceChange(*change);
    }
};

DeviceMonitor::DeviceMonitor() : m_state(std::make_unique<State>()) {
    State& s = *m_state;
    s.context = udev_new();
    s.monitor = s.context ? udev_monitor_new_from_netlink(s.context, "udev") : nullptr;
    if (!s.monitor)
        return;
    // An event passes when it matches any one of the three filters, and the null type accepts
    // every tty. They are added first because enabling the monitor installs them.
    udev_monitor_filter_add_match_subsystem_devtype(s.monitor, "usb", "usb_device");
    udev_monitor_filter_add_match_subsystem_devtype(s.monitor, "tty", nullptr);
    udev_monitor_filter_add_match_subsystem_devtype(s.monitor, "block", "disk");
    if (udev_monitor_enable_receiving(s.monitor) < 0) {
        udev_monitor_unref(s.monitor);
        s.monitor = nullptr;
        return;
    }
    s.notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(s.monitor), QSocketNotifier::Read);
    QObject::connect(s.notifier.get(), &QSocketNotifier::activated, [&s] { s.readEvent(); });
}

DeviceMonitor::~DeviceMonitor() = default;

bool DeviceMonitor::isListening() const {
    return m_state->notifier != nullptr;
}

} // namespace platform::ui
