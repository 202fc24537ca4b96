// Device-change notifications as the platform announces them, and their delivery to the open screen.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform::ui {

// A USB device's vendor and product IDs.
struct UsbId {
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;

    bool operator==(const UsbId&) const = default;
};

// The IDs in a USB device's udev properties: `vendorId` and `modelId` (ID_VENDOR_ID, ID_MODEL_ID: hex,
// four digits), else the kernel's `product` (PRODUCT: "vid/pid/release", hex without leading zeros);
// nothing when neither holds two hex numbers of one to four digits.
std::optional<UsbId> usbIdFrom(const QString& vendorId, const QString& modelId, const QString& product);

struct DeviceChange {
    static constexpr std::uint32_t kArrival = 0x8000;
    static constexpr std::uint32_t kRemoveComplete = 0x8004;

    std::uint32_t event = 0;
    // The broadcast record, little-endian: record size, device type, reserved (three 32-bit words), then
    // for named devices the name as a NUL-terminated UTF-16 string. Empty when the event carries none.
    QByteArray record;
    // The device's USB IDs, where the platform knows them: what a screen can name it by when the record
    // carries no name.
    std::optional<UsbId> usbId = std::nullopt;
};

// Builds a broadcast record of `deviceType` with `name` (empty: no name part).
QByteArray deviceBroadcastRecord(std::uint32_t deviceType, const QString& name);

// A broadcast record as a screen reads it.
struct DeviceBroadcast {
    std::uint32_t size = 0; // the record's own size, as it says
    std::uint32_t deviceType = 0;
    std::uint32_t reserved = 0;
    QString name; // up to its terminator, read no further than the record's size nor the bytes given
};

// The record in `record`; nothing when it holds fewer than the three words or says it is smaller.
std::optional<DeviceBroadcast> readDeviceBroadcast(QByteArrayView record);

// Hands `change` to the topmost open screen's message map on the UI thread; nothing when no screen is
// open. Callable from any thread.
void deliverDeviceChange(const DeviceChange& change);

} // namespace platform::ui
