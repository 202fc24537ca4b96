// Broadcast records of device-change notifications, written and read byte by byte.
#include "platform/ui/DeviceChange.h"

#include "platform/core/LittleEndian.h"
#include "platform/core/Utf16.h"

#include <QString>
#include <algorithm>

namespace platform::ui {

QByteArray deviceBroadcastRecord(std::uint32_t deviceType, const QString& name) {
    QByteArray body;
    if (!name.isEmpty()) {
        appendUtf16Le(body, name);
        body.append(2, '\0');
    }
    QByteArray record(12, '\0');
    auto* header = reinterpret_cast<std::uint8_t*>(record.data());
    writeLe32(header, static_cast<std::uint32_t>(12 + body.size()));
    writeLe32(header + 4, deviceType);
    writeLe32(header + 8, 0);
    return record + body;
}

std::optional<DeviceBroadcast> readDeviceBroadcast(QByteArrayView record) {
    constexpr qsizetype kWords = 12;
    if (record.size() < kWords)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(record.data());
    DeviceBroadcast b{
        platform::readLe32(bytes), platform::readLe32(bytes + 4), platform::readLe32(bytes + 8), {}};
    if (b.size < kWords)
        return std::nullopt;
    // Whole UTF-16 units only: half a unit at the end is no character.
    const qsizetype nameBytes = (std::min<qsizetype>(record.size(), b.size) - kWords) & ~qsizetype{1};
    b.name = platform::decodeUtf16Le(bytes + kWords, nameBytes);
    return b;
}

} // namespace platform::ui
