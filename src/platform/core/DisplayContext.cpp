// The process's table of open display-driver contexts.
#include "platform/core/DisplayContext.h"

#include <QHash>
#include <mutex>

namespace platform {
namespace {

std::mutex gContextMutex;
QHash<DisplayContextHandle, std::shared_ptr<DisplayDriver>> gContexts;
DisplayContextHandle gLastHandle = 0;

} // namespace

DisplayContextHandle openDisplayContext(std::shared_ptr<DisplayDriver> driver) {
    std::lock_guard lock(gContextMutex);
    const DisplayContextHandle handle = ++gLastHandle;
    gContexts.emplace(handle, std::move(driver));
    return handle;
}

void closeDisplayContext(DisplayContextHandle dc) {
    std::lock_guard lock(gContextMutex);
    gContexts.remove(dc);
}

int displayEscape(DisplayContextHandle dc, int code, QByteArrayView input) {
    std::shared_ptr<DisplayDriver> driver;
    {
        std::lock_guard lock(gContextMutex);
        driver = gContexts.value(dc);
    }
    // The driver runs outside the lock, so that it may itself open or close contexts.
    return driver ? driver->escape(code, input) : -1;
}

} // namespace platform
