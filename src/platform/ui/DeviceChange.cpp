// Broadcast records of device-change notifications, written and read byte by byte.
#include "platform/ui/DeviceChange.h"

#include "platform/core/LittleEndian.h"
#include "platform/core/Utf16.h"

#include <QString>
#include <algorithm>

namespace platform::ui {
namespace {

void appendU32(QByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

} // namespace

QByteArray deviceBroadcastRecord(std::uint32_t deviceType, const QString& name) {
    QByteArray body;
    if (!name.isEmpty()) {
        for (QChar c : name) {
            body.append(static_cast<char>(c.unicode() & 0xFF));
            body.append(static_cast<char>(c.unicode() >> 8));
        }
        body.append(2, '\0');
    }
    QByteArray record;
    appendU32(record, static_cast<std::uint32_t>(12 + body.size()));
    appendU32(record, deviceType);
    appendU32(record, 0);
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
