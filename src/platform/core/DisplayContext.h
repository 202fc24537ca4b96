// Device contexts of the display driver and the driver escapes sent through them. A context is a handle
// value (the device's HDC); the driver behind it is whatever the display layer, or a test, opened it on.
#pragma once

#include "platform/core/SupportExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <memory>

namespace platform {

using DisplayContextHandle = std::intptr_t;
// The value that stands for "no device context" in the callers' own checks.
inline constexpr DisplayContextHandle kInvalidDisplayContext = -1;

// A display driver's escape entry.
class QMT_SUPPORT_EXPORT DisplayDriver {
public:
    virtual ~DisplayDriver() = default;
    // Carries out one escape with its input bytes. By the escape convention a result above 0 means done,
    // 0 an escape the driver does not know, below 0 a failure.
    virtual int escape(int code, QByteArrayView input) = 0;
};

// Opens a device context on `driver`; the handle is never 0 or -1 and stays valid until closed.
QMT_SUPPORT_EXPORT DisplayContextHandle openDisplayContext(std::shared_ptr<DisplayDriver> driver);
// Closes a context; an unknown handle is ignored.
QMT_SUPPORT_EXPORT void closeDisplayContext(DisplayContextHandle dc);

// Sends an escape that answers no output bytes. A handle that names no open context (0 and -1 included)
// fails with -1; otherwise the driver's result is returned unchanged.
QMT_SUPPORT_EXPORT int displayEscape(DisplayContextHandle dc, int code, QByteArrayView input);

} // namespace platform
