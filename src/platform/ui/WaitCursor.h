// The wait cursor of the user interface: platform::WaitCursor objects (platform/core/WaitCursor.h),
// wherever they are made, show Qt's wait cursor once this is installed.
#pragma once

namespace platform::ui {

// Installs Qt's override cursor as the platform's wait-cursor handler (UI thread, after the
// application object exists).
void installWaitCursor();

} // namespace platform::ui
