// The application object and the touch style.
#include "platform/ui/Application.h"

#include "platform/ui/DeviceMonitor.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QFile>
#include <QFont>

// The style sheet is compiled into this static library, so its resource is registered by hand.
static void registerTouchStyle() {
    Q_INIT_RESOURCE(touchstyle);
}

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
    if (!gInstance || !gInstance->initInstance())
        return 0;
    return QApplication::exec();
}

void applyTouchStyle() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    QApplication::setFont(font);
    registerTouchStyle();
    QFile sheet(QStringLiteral(":/qmt/touch.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

} // namespace platform::ui
