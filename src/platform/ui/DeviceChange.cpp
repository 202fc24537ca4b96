// Broadcast records of device-change notifications, written byte by byte.
#include "platform/ui/DeviceChange.h"

#include "platform/core/LittleEndian.h"
#include "platform/core/Utf16.h"

#include <QString>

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

} // namespace platform::ui
