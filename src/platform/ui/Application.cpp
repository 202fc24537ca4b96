// The application object and the touch style.
#include "platform/ui/Application.h"

#include "platform/core/DeviceEventMessage.h"
#include "platform/ui/DeviceEventListener.h"
#include "platform/ui/DeviceMonitor.h"
#include "platform/ui/FontWarmUp.h"
#include "platform/ui/InstanceLock.h"
#include "platform/ui/Logging.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QScopeGuard>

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
    FontWarmUp fonts; // first: the font configuration needs no Qt application
    QApplication qt(argc, argv);
    fonts.readFontDatabase();
    const auto fontsDone = qScopeGuard([&fonts] { fonts.finish(); }); // before the Qt application ends
    QApplication::setApplicationName(QStringLiteral("QMTDiagnostic"));
    applyTouchStyle();
    installWaitCursor();
    QString why;
    const std::optional<InstanceLock> single = InstanceLock::acquire(why);
    if (!single) {
        qCCritical(lcApp, "QMTDiagnostic: %s; this one ends.", qPrintable(why));
        return 1;
    }
    const DeviceMonitor devices;
    // Arrivals and removals sent by the qmtusb command, for demonstrations without hardware.
    const DeviceEventListener sentDevices(deviceEventSocketPath());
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
