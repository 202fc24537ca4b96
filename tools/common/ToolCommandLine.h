// What the device's command-line tools share: the arguments in the local encoding, --help printing the
// tool's text, --device DIR switching the process to that device folder, and errors on standard error
// as "TOOL: message".
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <optional>

namespace tool {

constexpr int kOk = 0;
constexpr int kUsage = 2;

// Writes "TOOL: `message`" to standard error, TOOL the name given to the CommandLine; `status`.
int fail(int status, const QString& message);

class CommandLine {
public:
    // `name` and `help` live as long as the program.
    CommandLine(const char* name, const char* help);

    // The parser, for the tool's own options and modes before parse().
    QCommandLineParser& parser() { return m_parser; }
    const QCommandLineOption& deviceOption() const { return m_device; }

    // Parses the program's arguments: nothing when the tool goes on, otherwise its exit status (the help
    // printed: kOk; an unknown option or a missing value, reported: kUsage).
    std::optional<int> parse(int argc, char** argv);
    // With --device DIR, makes DIR the device folder: nothing when the tool goes on, kUsage (reported)
    // when there is no such folder.
    std::optional<int> useDevice();

private:
    const char* m_help;
    QCommandLineParser m_parser;
    const QCommandLineOption m_helpOption;
    const QCommandLineOption m_device;
};

} // namespace tool
