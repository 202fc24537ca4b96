// Windows-1252 and ISO 8859-1 tables.
#include "platform/core/CodePage.h"

#include "platform/core/DeviceProfile.h"

#include <array>

namespace platform {
namespace {

// Windows-1252 bytes 0x80 to 0x9F; 0xFFFD where the code page defines no character.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Only bytes 0x80 to 0x9F differ between the two code pages, so they alone need a table. Byte 0x80
// gives U+20AC under 1252 and U+0080 under 28591.
char16_t decodeByte(unsigned char b, int codePage) {
    if (codePage == 1252 && b >= 0x80 && b <= 0x9F)
        return kCp1252High[b - 0x80];
    return b;
}

int encodeChar(char16_t c, int codePage) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    if (codePage != 1252)
        return c <= 0xFF ? c : -1;
    // Searches the decoding table backwards: U+20AC at index 0 gives 0x80, U+0178 at index 31
    // gives 0x9F. U+FFFD marks the undefined bytes and must not match, or it would encode as 0x81,
    // the first of them.
    for (std::size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] == c && c != 0xFFFD)
            return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

QString decode8Bit(QByteArrayView bytes, int codePage) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = QChar(decodeByte(static_cast<unsigned char>(bytes[i]), codePage));
    return out;
}

QByteArray encode8Bit(QStringView text, int codePage, char replacement) {
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each UTF-16 unit is encoded alone, which keeps the output as long as the input; a
        // surrogate pair therefore becomes two replacement bytes.
        const int b = encodeChar(text[i].unicode(), codePage);
        out[i] = b < 0 ? replacement : static_cast<char>(b);
    }
    return out;
}

QString decodeDeviceText(QByteArrayView bytes) {
    return decode8Bit(bytes, currentDevice()->codePage);
}

QByteArray encodeDeviceText(QStringView text, char replacement) {
    return encode8Bit(text, currentDevice()->codePage, replacement);
}

} // namespace platform
