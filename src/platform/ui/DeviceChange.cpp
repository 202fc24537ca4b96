// Broadcast records of device-change notifications, written byte by byte.
#include "platform/ui/DeviceChange.h"

#include <QString>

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

} // namespace platform::ui
