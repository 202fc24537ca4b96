// qmt-remote: the printer's state over HTTPS for a service organisation, behind a login. Off until the
// device profile enables it ([remote] enabled = true) and a remote password is set
// (qmtreg remote-password set); every endpoint only reads.
#include "platform/core/DeviceProfile.h"
#include "platform/core/ResourceSource.h"
#include "printer/CEPrinter.h"
#include "remote/RemoteService.h"
#include "remote/RemoteSettings.h"
#include "security/RemotePassword.h"
#include "service/LanguagePrefix.h"
#include "system/CESystem.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <sys/signalfd.h>

namespace {

constexpr char kHelp[] = R"(usage: qmt-remote [--device DIR]

Serves the printer's identity, counters, sensors, error log, calibration history and service report
to a browser and to programs, over HTTPS with a login, on the address and port of the device profile
(DIR/platform.ini, section [remote]; without --device the folder named by QMT_DEVICE). It stays off
(exit status 0) until the profile says "enabled = true" and a remote password is set with
"qmtreg remote-password set". The device key and certificate are made on the first start; their
fingerprint is what "qmtreg remote-fingerprint" prints. Runs until SIGTERM or SIGINT.
Exit status: 0 off or stopped, 1 it could not start, 2 bad usage.
)";

// SIGTERM and SIGINT end the event loop: they are blocked and read from a signal descriptor there.
bool quitOnSignals() {
    // Threads inherit the signal mask of the thread that starts them, so this has to run before
    // any other thread exists. A thread with these signals unblocked would take SIGTERM with its
    // default action and end the process without the clean-up in main().
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    if (pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr) != 0)
        return false;
    // The descriptor reports only signals that stay pending, which is why blocking them comes
    // first.
    const int fd = signalfd(-1, &stopSignals, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd < 0)
        return false;
    // A signal that arrives before the event loop runs stays pending on the descriptor, so a stop
    // during start-up still ends the loop as soon as it begins. The application object owns the
    // notifier.
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::quit(); });
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("help"));
    const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("device folder"),
                                    QStringLiteral("DIR"));
    parser.addOptions({help, device});
    // Unlike process(), parse() neither prints nor exits, which leaves the message and status 2 to
    // this code. An option without its value, as in "--device" alone, fails here too.
    if (!parser.parse(app.arguments()) || !parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "qmt-remote: bad usage (try --help)\n");
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    // The folder has to be chosen before the settings below are read from the current device.
    if (parser.isSet(device)) {
        if (!QDir(parser.value(device)).exists()) {
            std::fprintf(stderr, "qmt-remote: no device folder %s\n", qPrintable(parser.value(device)));
            return 2;
        }
        platform::useDevice(parser.value(device));
    }
    QStringList problems;
    // Problems in the profile are reported but do not stop the start by themselves; they are
    // printed even when the service then turns out to be off.
    const RemoteSettings settings = RemoteSettings::read(*platform::currentDevice(), &problems);
    for (const QString& problem : std::as_const(problems))
        std::fprintf(stderr, "qmt-remote: %s\n", qPrintable(problem));
    // This check and the next come before the language library and the printer are touched, so a
    // service that is off leaves both alone.
    if (!settings.enabled) {
        std::fprintf(stderr, "qmt-remote: off: the device profile does not enable it ([remote] enabled)\n");
        return 0;
    }
    if (!RemotePassword::isSet()) {
        std::fprintf(stderr, "qmt-remote: off: no remote password is set (qmtreg remote-password set)\n");
        return 0;
    }
    if (!quitOnSignals()) {
        std::fprintf(stderr, "qmt-remote: cannot watch for SIGTERM\n");
        return 1;
    }
    // The reports' texts come from the device's language library, as on the stick.
    platform::LibraryHandle language = nullptr;
    CESystem::LoadLanguageDll(deviceLanguagePrefix(), kLanguageLibraryBaseName, language);
    // Scope guards and locals end in reverse order on each return below: the service, then the
    // printer, then the language. The resource source is cleared before its library is released,
    // so that no text is looked up in a released one.
    const auto releaseLanguage = qScopeGuard([&language] {
        platform::setResourceSource(nullptr);
        platform::releaseLibrary(language);
    });
    // A second client of the driver beside the application; it only reads.
    CEPrinter::Create();
    // Declared before the service, so that the printer outlives it.
    const auto destroyPrinter = qScopeGuard([] { CEPrinter::Destroy(); });
    RemoteService service(settings);
    QString error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "qmt-remote: %s\n", qPrintable(error));
        return 1;
    }
    // When stdout is a pipe or a file it is fully buffered; without the flush this line would stay
    // unseen while the event loop runs.
    std::printf("qmt-remote: serving %s\n", qPrintable(service.origin()));
    std::fflush(stdout);
    // quit() makes exec() return 0, the status of an ordinary stop.
    return app.exec();
}
