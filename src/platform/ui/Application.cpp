// The application object and the touch style.
#include "platform/ui/Application.h"

#include "platform/core/DeviceEventMessage.h"
#include "platform/ui/DeviceEventListener.h"
#include "platform/ui/DeviceMonitor.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <system_error>
#include <thread>

// The style sheet is compiled into this static library, so its resource is registered by hand.
static void registerTouchStyle() {
    Q_INIT_RESOURCE(touchstyle);
}

namespace platform::ui {
namespace {

Application* gInstance = nullptr;

// Reads the system's font configuration on a worker while the UI thread makes the first screen, which
// needs it only when it lays out its first text (QFontDatabase is thread-safe; that first use waits for
// the worker). Read on the UI thread it delays the first screen by about 6 ms.
class FontDatabaseWarmUp {
public:
    FontDatabaseWarmUp() {
        try {
            m_worker = std::jthread([] { QFontDatabase::families(); });
        } catch (const std::system_error&) {
            // Without a worker the UI thread reads the configuration where it needs it first.
        }
    }

private:
    std::jthread m_worker;
};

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
    const FontDatabaseWarmUp fonts; // ends before the application does
    QApplication::setApplicationName(QStringLiteral("QMTDiagnostic"));
    applyTouchStyle();
    installWaitCursor();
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
