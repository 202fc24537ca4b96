// qmt-engine: the print-engine and keyboard driver stand-in for one device folder, in the foreground
// until SIGTERM or SIGINT.
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/EngineServer.h"
#include "platform/core/DeviceProfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qmt-engine"));
    // Built in the order of controlKeys(), because the loop that applies the values pairs option
    // and key by index.
    QList<QCommandLineOption> controlOptions;
    for (const engine::ControlKey& key : engine::controlKeys())
        controlOptions.append(QCommandLineOption(QLatin1String(key.option),
                                                 QLatin1String(key.description) +
                                                     QStringLiteral(" Key %1.").arg(QLatin1String(key.key)),
                                                 QLatin1String(key.valueName)));
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral(
        "Serves \"PRN1:\" and \"KBD1:\" of a device folder on run/PRN1 and run/KBD1 until SIGTERM or "
        "SIGINT.\n"
        "State, request log and printed pages go to the folder's engine/ (engine/printed/*.png).\n"
        "engine/control.ini, when present, overrides the options below while the engine runs: a line\n"
        "\"KEY = VALUE\" replaces the option of that key."));
    cli.addHelpOption();
    const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("The device folder."),
                                    QStringLiteral("DIR"));
    cli.addOption(device);
    cli.addOptions(controlOptions);
    // Ends the process itself on --help or an unknown option, so the code below sees only a
    // command line that parsed.
    cli.process(app);
    if (!cli.isSet(device)) {
        std::fprintf(stderr, "qmt-engine: --device DIR is required\n");
        return 2;
    }

    engine::ControlValues controls;
    // Only options actually given are applied. A value its key refuses ends the program with
    // status 2, as a missing --device does, before any socket exists.
    for (qsizetype i = 0; i < controlOptions.size(); ++i) {
        const engine::ControlKey& key = engine::controlKeys()[static_cast<std::size_t>(i)];
        if (cli.isSet(controlOptions[i]) && !key.apply(controls, cli.value(controlOptions[i]))) {
            std::fprintf(stderr, "qmt-engine: --%s takes %s\n", key.option, key.takes);
            return 2;
        }
    }

    // The folder has to be selected before the profile is asked for, since the engine and the
    // server are both built from that profile.
    platform::useDevice(cli.value(device));
    const auto profile = platform::currentDevice();
    // Declared before the server, which keeps a reference to it: locals are destroyed in reverse
    // order, so the engine outlives the server.
    engine::Engine engine(*profile, controls);
    engine::EngineServer server(engine, profile->runDir);
    if (!server.listen())
        return 1;
    // Printed only after listen() has succeeded, so whoever waits for this line can connect at
    // once.
    std::fprintf(stderr, "qmt-engine: serving %s\n", qPrintable(profile->runDir));
    return server.run();
}
