// UTF-16 little-endian bytes as the device stores them (settings files, registry texts), read and
// written unit by unit so that any byte buffer, odd sizes included, is safe to decode.
#pragma once

#include "platform/core/SupportExport.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>

namespace platform {

// The text in the first `bytes` bytes of `data`, up to its first NUL unit; a final odd byte is a unit
// of its own (its high byte zero).
QMT_SUPPORT_EXPORT QString decodeUtf16Le(const unsigned char* data, qsizetype bytes);

// Reads a text file of `size` bytes through `read` (which fills a buffer and returns the bytes read,
// -1 on failure), as the device's text readers do: up to size + 2 bytes are taken, a leading FF FE is
// skipped, the text ends at the first NUL unit, and a final odd byte forms a unit whose high byte is
// zero. On failure, or without memory, `text` is left as it was and the result is false.
using ReadBytes = std::function<std::int64_t(void* buffer, std::int64_t count)>;
QMT_SUPPORT_EXPORT bool readUtf16Text(const ReadBytes& read, std::int64_t size, QString& text);

// Appends the UTF-16LE bytes of `text` (no terminator) to `out`.
QMT_SUPPORT_EXPORT void appendUtf16Le(QByteArray& out, QStringView text);

} // namespace platform
