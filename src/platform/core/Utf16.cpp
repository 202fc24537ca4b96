// UTF-16LE encoding and decoding.
#include "platform/core/Utf16.h"

#include <bit>
#include <cstring>
#include <new>

namespace platform {

// Turns UTF-16LE bytes into QString and back. QString holds its units in the machine's own byte
// order, so a little-endian machine copies the bytes as they are, while others build or swap each
// unit. Both decoders cut at the first NUL unit, and the functions share no state, so a call
// depends on its arguments alone.
QString decodeUtf16Le(const unsigned char* data, qsizetype bytes) {
    if (!data || bytes <= 0)
        return QString();
    // Rounds up so that a lone last byte counts as a unit: 5 bytes make 3 units, and unitAt(2)
    // takes 0 for the absent sixth byte.
    const qsizetype units = (bytes + 1) / 2;
    auto unitAt = [&](qsizetype u) {
        const unsigned lo = data[2 * u];
        const unsigned hi = 2 * u + 1 < bytes ? data[2 * u + 1] : 0;
        return static_cast<char16_t>(lo | (hi << 8));
    };
    qsizetype length = 0;
    while (length < units && unitAt(length) != 0)
        ++length;
    if (length == 0)
        return QString();
    QString text(length, Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(text.data());
    // The length test keeps memcpy inside the input: with 5 bytes and 3 units it would copy 6, so
    // the loop runs instead.
    if (std::endian::native == std::endian::little && 2 * length <= bytes) {
        std::memcpy(dst, data, static_cast<size_t>(length) * 2);
    } else {
        for (qsizetype u = 0; u < length; ++u)
            dst[u] = unitAt(u);
    }
    return text;
}

bool readUtf16Text(const ReadBytes& read, std::int64_t size, QString& text) {
    if (size < 0)
        return false;
    // The bytes go straight into the string's storage, after the byte-order mark when there is one.
    unsigned char head[2] = {0, 0};
    const std::int64_t headGot = read(head, 2);
    if (headGot < 0)
        return false;
    const bool bom = headGot == 2 && head[0] == 0xFF && head[1] == 0xFE;
    const std::int64_t restBytes = size;
    // Without a mark the two head bytes are text and need a unit of room ahead of the rest.
    const qsizetype headUnits = bom ? 0 : 1;
    QString buffer;
    try {
        buffer = QString(headUnits + static_cast<qsizetype>((restBytes + 1) / 2), Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        return false;
    }
    auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    std::int64_t got = 0;
    if (!bom) {
        bytes[0] = head[0];
        bytes[1] = head[1];
        got = headGot;
    }
    // A short head means the input has ended, so no second read is made.
    if (headGot == 2) {
        const std::int64_t rest = read(bytes + 2 * headUnits, restBytes);
        if (rest < 0)
            return false;
        got += rest;
    }
    // A final odd byte forms a code unit whose high byte is zero.
    if (got % 2 != 0)
        bytes[got] = 0;
    buffer.truncate(static_cast<qsizetype>((got + 1) / 2));
    if constexpr (std::endian::native != std::endian::little) {
        for (QChar& c : buffer)
            c = QChar(static_cast<char16_t>((c.unicode() >> 8) | (c.unicode() << 8)));
    }
    const qsizetype nul = buffer.indexOf(QChar(0));
    if (nul >= 0)
        buffer.truncate(nul);
    // Assigned only once nothing can fail any more, which keeps the caller's text intact on the
    // earlier returns.
    text = std::move(buffer);
    return true;
}

void appendUtf16Le(QByteArray& out, QStringView text) {
    if (text.isEmpty())
        return;
    const qsizetype start = out.size();
    out.resize(start + text.size() * 2);
    if constexpr (std::endian::native == std::endian::little) {
        // data() is taken after the resize, which may have moved the array's storage.
        std::memcpy(out.data() + start, text.utf16(), static_cast<size_t>(text.size()) * 2);
    } else {
        char* dst = out.data() + start;
        for (qsizetype i = 0; i < text.size(); ++i) {
            dst[2 * i] = static_cast<char>(text[i].unicode() & 0xFF);
            dst[2 * i + 1] = static_cast<char>(text[i].unicode() >> 8);
        }
    }
}

} // namespace platform
