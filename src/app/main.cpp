// QMTDiagnostic: the service and diagnostics application. The one application object exists before
// main() runs; the framework's run() starts it.
#include "app/CDiagnosticApp.h"

namespace {

CDiagnosticApp theApp;

} // namespace

int main(int argc, char** argv) {
    return platform::ui::Application::run(argc, argv);
}
