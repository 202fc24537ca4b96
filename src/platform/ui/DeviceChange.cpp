// Broadcast records of device-change notifications, written and read byte by byte.
#include "platform/ui/DeviceChange.h"

#include "platform/core/LittleEndian.h"
#include "platform/core/Utf16.h"

#include <QList>
#include <QString>
#include <algorithm>

namespace platform::ui {

namespace {

// One to four hex digits as a 16-bit number.
std::optional<std::uint16_t> hex16(QStringView text) {
    // Four digits are the most that fit: "ffff" is 65535, and a fifth could overflow the 16 bits.
    if (text.isEmpty() || text.size() > 4)
        return std::nullopt;
    std::uint16_t value = 0;
    for (QChar c : text) {
        // The position in the string is the digit's value, -1 for any other character: "1F" gives
        // 1, then 1 * 16 + 15 = 31.
        const int digit = static_cast<int>(QStringView(u"0123456789abcdef").indexOf(c.toLower()));
        if (digit < 0)
            return std::nullopt;
        value = static_cast<std::uint16_t>(value * 16 + digit);
    }
    return value;
}

std::optional<UsbId> usbIdOf(QStringView vendor, QStringView product) {
    const auto v = hex16(vendor);
    const auto p = hex16(product);
    if (!v || !p)
        return std::nullopt;
    return UsbId{*v, *p};
}

} // namespace

std::optional<UsbId> usbIdFrom(const QString& vendorId, const QString& modelId, const QString& product) {
    if (const auto id = usbIdOf(vendorId, modelId))
        return id;
    // "12ab/3/100" gives vendor 0x12ab and product 3; the third part has to be there but is not
    // parsed.
    const QList<QStringView> parts = QStringView(product).split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    return usbIdOf(parts[0], parts[1]);
}

QByteArray deviceBroadcastRecord(std::uint32_t deviceType, const QString& name) {
    QByteArray body;
    // An unnamed record ends after its three words, without even a terminator; "AB" adds 4 bytes
    // of text and 2 of NUL, for a size of 18.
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
    // Together with the length check above, this keeps the subtraction below from going negative.
    if (b.size < kWords)
        return std::nullopt;
    // Whole UTF-16 units only: half a unit at the end is no character.
    const qsizetype nameBytes = (std::min<qsizetype>(record.size(), b.size) - kWords) & ~qsizetype{1};
    // A record of 18 bytes that says 17 has 5 name bytes, cut to 4; the decoder would make the odd
    // fifth a character of its own.
    b.name = platform::decodeUtf16Le(bytes + kWords, nameBytes);
    return b;
}

} // namespace platform::ui
