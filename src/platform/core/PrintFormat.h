// Texts formatted as the device's C library formats them: printf's conversions in the "C" locale,
// whatever locale the process runs in.
#pragma once

#include "platform/core/SupportExport.h"

#include <QString>

namespace platform {

// The printf-style `format` (UTF-8) with its arguments, as the C library writes it: "%4.2f" keeps the
// sign of -0.0 and rounds the exact binary value (0.125 gives "0.12"). The decimal point is always '.'.
QMT_SUPPORT_EXPORT QString printFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace platform
