// qmttrace: opens the sensor readout of one language library on the device folder QMT_DEVICE, turns its
// live view on, and after SECONDS renders the screen, with the trace of the readings the printer driver
// (on a test rig, the stand-in) gave meanwhile, to a PNG file.
#include "diagnostics/CSensorReadDlg.h"
#include "platform/core/Library.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/Application.h"
#include "printer/CEPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kLiveSwitch = 1310;

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool seconds = false;
    const int wait = args.size() == 5 ? args[3].toInt(&seconds) : 0;
    if (!seconds || wait < 0 || wait > 600) {
        const bool help = args.size() == 2 && args[1] == QStringLiteral("--help");
        std::fputs("usage: qmttrace LIBRARY_DIR PREFIX SECONDS OUT.png   render the sensor readout of the "
                   "language PREFIX after SECONDS (0 to 600) of its live view on the device QMT_DEVICE\n",
                   help ? stdout : stderr);
        return help ? 0 : 2;
    }
    QApplication::setApplicationName(QStringLiteral("QMTDiagnostic"));
    platform::ui::applyTouchStyle();
    platform::setLibraryFolder(QDir(args[1]).absolutePath());
    platform::LibraryHandle library = platform::loadLibrary(args[2] + QStringLiteral("QMTDiagnostic.dll"));
    if (!library) {
        std::fprintf(stderr, "qmttrace: the library of %s does not load\n", qPrintable(args[2]));
        return 1;
    }
    platform::setResourceSource(library);
    CEPrinter::Create();

    bool saved = false;
    CSensorReadDlg screen;
    platform::ui::setScreenOpenedHook([&](platform::ui::Dialog& d) {
        if (auto* live = qobject_cast<QAbstractButton*>(d.controlWidget(kLiveSwitch)))
            live->click();
        QTimer::singleShot(wait * 1000, d.window(), [&] {
            saved = d.window()->grab().save(args[4]);
            d.endDialog(platform::ui::kIdCancel);
        });
    });
    const int result = screen.runModal();
    platform::ui::setScreenOpenedHook({});
    CEPrinter::Destroy();
    platform::setResourceSource(nullptr);
    platform::releaseLibrary(library);
    if (result == -1 || !saved) {
        std::fprintf(stderr, "qmttrace: %s could not be rendered\n", qPrintable(args[4]));
        return 1;
    }
    std::printf("%s\n", qPrintable(args[4]));
    return 0;
}
