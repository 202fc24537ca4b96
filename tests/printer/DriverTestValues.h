// Little-endian byte strings and one-line result summaries for the driver client tests.
#pragma once

#include "platform/core/LittleEndian.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <bit>
#include <concepts>
#include <type_traits>

// Builds the little-endian bytes of a 32-bit number or a double, and turns a list of results into
// one comma-joined line that a single string comparison can check. The double goes out as its
// unchanged bit pattern.
inline QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    platform::writeLe32(reinterpret_cast<quint8*>(b.data()), v);
    return b;
}

inline QByteArray le64(double d) {
    QByteArray b(8, '\0');
    platform::writeLe64(reinterpret_cast<quint8*>(b.data()), std::bit_cast<quint64>(d));
    return b;
}

inline QString summaryPart(bool v) {
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
inline QString summaryPart(const QString& v) {
    return v;
}
// bool is arithmetic too, but the plain overload above wins for it, so true gives "true" and not
// "1"; enums print their underlying number.
template <typename T>
requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) QString summaryPart(T v) {
    if constexpr (std::is_enum_v<T>)
        return QString::number(static_cast<std::underlying_type_t<T>>(v));
    else
        return QString::number(v);
}

// The values joined by commas: "true,1,2".
template <typename... T>
QString summary(const T&... values) {
    QStringList parts;
    (parts.append(summaryPart(values)), ...);
    return parts.join(u',');
}
