// UTF-16 little-endian bytes as the device stores them (settings files, registry texts), read and
// written unit by unit so that any byte buffer, odd sizes included, is safe to decode.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform {

// The text in the first `bytes` bytes of `data`, up to its first NUL unit; a final odd byte is a unit
// of its own (its high byte zero).
QString decodeUtf16Le(const unsigned char* data, qsizetype bytes);

// Appends the UTF-16LE bytes of `text` (no terminator) to `out`.
void appendUtf16Le(QByteArray& out, QStringView text);

} // namespace platform
