// The platform's wait cursor as Qt's override cursor.
#include "platform/ui/WaitCursor.h"

#include "platform/core/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform::ui {
namespace {

void showWaitCursor(bool show) {
    if (!qApp)
        return;
    if (show)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

void installWaitCursor() {
    setWaitCursorHandler(showWaitCursor);
}

} // namespace platform::ui
