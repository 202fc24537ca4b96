// The installable wait-cursor handler.
#include "platform/core/WaitCursor.h"

#include <atomic>

namespace platform {
namespace {

// Keeps one process-wide handler, which each WaitCursor calls when made and again when destroyed.
// Calls are not counted, so nested cursors each reach the handler.
std::atomic<WaitCursorHandler> gHandler{nullptr};

void notify(bool show) {
    // Loaded once, so that a handler removed meanwhile cannot turn null between test and call.
    if (const WaitCursorHandler handler = gHandler.load())
        handler(show);
}

} // namespace

WaitCursorHandler setWaitCursorHandler(WaitCursorHandler handler) {
    return gHandler.exchange(handler);
}

WaitCursor::WaitCursor() {
    notify(true);
}

WaitCursor::~WaitCursor() {
    notify(false);
}

} // namespace platform
