// The framework's wait cursor as seen from below the user interface. The dialog framework installs the
// handler that shows and hides it; without one (tools, tests) a wait cursor does nothing visible.
#pragma once

#include "platform/core/SupportExport.h"

namespace platform {

// Called with true to show the wait cursor and false to end it.
using WaitCursorHandler = void (*)(bool show);

// Installs the handler (null removes it); returns the one it replaces.
QMT_SUPPORT_EXPORT WaitCursorHandler setWaitCursorHandler(WaitCursorHandler handler);

// Shows the wait cursor for the life of the object.
class QMT_SUPPORT_EXPORT WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace platform
