// printf in the "C" locale for the calling thread only, so that other threads keep theirs.
#include "platform/core/PrintFormat.h"

#include <QByteArray>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace platform {

namespace {

// The "C" locale, made once and kept for the process (newlocale's object is never freed while in use).
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

QString printFormat(const char* format, ...) {
    const locale_t previous = uselocale(cLocale());
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    QByteArray out;
    if (length > 0) {
        out.resize(length);
        std::vsnprintf(out.data(), static_cast<std::size_t>(length) + 1, format, again);
    }
    va_end(again);
    uselocale(previous);
    return QString::fromUtf8(out);
}

} // namespace platform
