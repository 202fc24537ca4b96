// Helpers for the driver client tests: little-endian byte strings and a one-line summary of results.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <bit>
#include <concepts>
#include <type_traits>

inline QByteArray le32(quint32 v) {
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>(v >> (8 * i)));
    return b;
}

inline QByteArray le64(double d) {
    const auto v = std::bit_cast<quint64>(d);
    return le32(static_cast<quint32>(v)) + le32(static_cast<quint32>(v >> 32));
}

inline QString summaryPart(bool v) {
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
inline QString summaryPart(const QString& v) {
    return v;
}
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
