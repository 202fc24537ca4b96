// The command line the device's tools share.
#include "ToolCommandLine.h"

#include "platform/core/DeviceProfile.h"

#include <QDir>
#include <QStringList>
#include <cstdio>

namespace tool {

namespace {
// Takes a tool's arguments in two steps: parse() deals with errors and help, then useDevice()
// reads the device option from the parsed result, so it has to come second. Each returns an exit
// status to end with, or nothing to go on. The name is shared by the whole process, which lets
// fail() be called without a CommandLine.
const char* gName = "tool";
}

int fail(int status, const QString& message) {
    std::fprintf(stderr, "%s: %s\n", gName, message.toLocal8Bit().constData());
    return status;
}

CommandLine::CommandLine(const char* name, const char* help)
    : m_help(help), m_helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}),
      m_device(QStringLiteral("device"), QStringLiteral("device folder"), QStringLiteral("DIR")) {
    gName = name;
    m_parser.addOptions({m_helpOption, m_device});
}

std::optional<int> CommandLine::parse(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // QCommandLineParser::parse() only reports an error, where process() would end the program
    // itself.
    if (!m_parser.parse(args))
        return fail(kUsage, m_parser.errorText() + QStringLiteral(" (try --help)"));
    if (m_parser.isSet(m_helpOption)) {
        std::fputs(m_help, stdout);
        return kOk;
    }
    return std::nullopt;
}

std::optional<int> CommandLine::useDevice() {
    if (!m_parser.isSet(m_device))
        return std::nullopt;
    const QString dir = m_parser.value(m_device);
    if (!QDir(dir).exists())
        return fail(kUsage, QStringLiteral("no device folder %1").arg(dir));
    platform::useDevice(dir);
    return std::nullopt;
}

} // namespace tool
