// The application as the start-up benchmark starts it: the product's application object and run(),
// with the framework's screen-opened hook reporting the main menu open, then its first paint, after
// which the menu closes and the application ends as it does on Exit (with "--stay" the menu stays
// open). Nothing else differs from QMTDiagnostic.
#include "StartupReport.h"
#include "app/CDiagnosticApp.h"
#include "app/CMainMenuDlg.h"
#include "platform/core/Library.h"
#include "platform/ui/FontWarmUp.h"

#include <QDialog>

namespace {

QMT_EARLY_FONT_CONFIGURATION;

CDiagnosticApp theApp;

} // namespace

int main(int argc, char** argv) {
    // The language libraries are in the application's folder, not beside this program.
    platform::setLibraryFolder(QStringLiteral(QMT_APP_DIR));
    const bool stay = bench::stays(argc, argv);
    platform::ui::setScreenOpenedHook([stay](platform::ui::Dialog& screen) {
        if (screen.templateId() != CMainMenuDlg::IDD) {
            screen.endDialog(platform::ui::kIdCancel);
            return;
        }
        bench::reportStage("opened\n");
        new bench::FirstPaint(*screen.window(), [&screen, stay] {
            if (!stay)
                screen.endDialog(platform::ui::kIdCancel);
        });
    });
    return platform::ui::Application::run(argc, argv);
}
