// The application object and the touch style.
#include "platform/ui/Application.h"

#include "platform/core/DeviceEventMessage.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/DeviceEventListener.h"
#include "platform/ui/DeviceMonitor.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QFile>
#include <QFont>

namespace platform::ui {
namespace {

Application* gInstance = nullptr;

} // namespace

Application::Application() {
    gInstance = this;
}

Application::~Application() {
    if (gInstance == this)
        gInstance = nullptr;
}

Application* Application::instance() {
    return gInstance;
}

int Application::run(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QMTDiagnostic"));
    applyTouchStyle();
    installWaitCursor();
    const DeviceMonitor devices;
    // Arrivals and removals sent by the qmtusb command, for demonstrations without hardware.
    const DeviceEventListener sentDevices(deviceEventSocketPath(*currentDevice()));
    if (!gInstance || !gInstance->initInstance())
        return 0;
    return QApplication::exec();
}

void applyTouchStyle() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    QApplication::setFont(font);
    QFile sheet(QStringLiteral(":/qmt/touch.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

} // namespace platform::ui
