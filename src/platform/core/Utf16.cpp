// UTF-16LE encoding and decoding.
#include "platform/core/Utf16.h"

#include <bit>
#include <cstring>

namespace platform {

QString decodeUtf16Le(const unsigned char* data, qsizetype bytes) {
    if (!data || bytes <= 0)
        return QString();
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
    if (std::endian::native == std::endian::little && 2 * length <= bytes) {
        std::memcpy(dst, data, static_cast<size_t>(length) * 2);
    } else {
        for (qsizetype u = 0; u < length; ++u)
            dst[u] = unitAt(u);
    }
    return text;
}

void appendUtf16Le(QByteArray& out, QStringView text) {
    if (text.isEmpty())
        return;
    const qsizetype start = out.size();
    out.resize(start + text.size() * 2);
    if constexpr (std::endian::native == std::endian::little) {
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
