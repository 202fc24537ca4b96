// Message boxes on QMessageBox, sized for the touch screen by the application's style.
#include "platform/ui/MessageBox.h"

#include "platform/ui/Dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>

namespace platform::ui {
namespace {

MessageBoxHook gHook;

} // namespace

int messageBox(const QString& text, MessageIcon icon) {
    if (gHook)
        return gHook(text, icon);
    const QList<Dialog*> open = openScreens();
    QMessageBox box(open.isEmpty() ? nullptr : open.last()->window());
    box.setIcon(icon == MessageIcon::Stop          ? QMessageBox::Critical
                : icon == MessageIcon::Information ? QMessageBox::Information
                                                   : QMessageBox::NoIcon);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return kIdOk;
}

void setMessageBoxHook(MessageBoxHook hook) {
    gHook = std::move(hook);
}

} // namespace platform::ui
