// QMTDiagnostic: the service and diagnostics application. The one application object exists before
// main() runs; the framework's run() starts it. The font configuration's read starts before either.
#include "app/CDiagnosticApp.h"
#include "platform/ui/FontWarmUp.h"

namespace {

QMT_EARLY_FONT_CONFIGURATION;

CDiagnosticApp theApp;

} // namespace

int main(int argc, char** argv) {
    return platform::ui::Application::run(argc, argv);
}
