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
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral(
        "Serves \"PRN1:\" and \"KBD1:\" of a device folder on run/PRN1 and run/KBD1 until SIGTERM or "
        "SIGINT.\n"
        "State, request log and printed pages go to the folder's engine/ (engine/printed/*.png).\n"
        "engine/control.ini, when present, overrides the fault options while the engine runs."));
    cli.addHelpOption();
    const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("The device folder."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption fail(
        QStringLiteral("fail"),
        QStringLiteral("Fail the requests of these codes (comma-separated, 0 for writes)."),
        QStringLiteral("CODES"));
    const QCommandLineOption delay(QStringLiteral("delay"), QStringLiteral("Wait before every answer."),
                                   QStringLiteral("MS"));
    const QCommandLineOption drop(
        QStringLiteral("drop-after"),
        QStringLiteral("Close each connection instead of answering after N requests."), QStringLiteral("N"));
    cli.addOptions({device, fail, delay, drop});
    cli.process(app);
    if (!cli.isSet(device)) {
        std::fprintf(stderr, "qmt-engine: --device DIR is required\n");
        return 2;
    }

    engine::ControlValues controls;
    if (cli.isSet(fail)) {
        const auto codes = engine::ControlValues::parseCodes(cli.value(fail));
        if (!codes) {
            std::fprintf(stderr, "qmt-engine: --fail takes codes such as 0x0018605C,0x00186104\n");
            return 2;
        }
        controls.failCodes = *codes;
    }
    bool ok = true;
    if (cli.isSet(delay) && ((controls.delayMs = cli.value(delay).toInt(&ok)) < 0 || !ok)) {
        std::fprintf(stderr, "qmt-engine: --delay takes milliseconds\n");
        return 2;
    }
    if (cli.isSet(drop) && ((controls.dropAfter = cli.value(drop).toInt(&ok)) < 0 || !ok)) {
        std::fprintf(stderr, "qmt-engine: --drop-after takes a number of requests\n");
        return 2;
    }

    platform::useDevice(cli.value(device));
    const auto profile = platform::currentDevice();
    engine::Engine engine(*profile, controls);
    engine::EngineServer server(engine, profile->runDir);
    if (!server.listen())
        return 1;
    std::fprintf(stderr, "qmt-engine: serving %s\n", qPrintable(profile->runDir));
    return server.run();
}
