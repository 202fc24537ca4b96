// Reading a new service passcode without echo and storing its hash.
#include "PasscodeCommand.h"

#include "security/ServicePasscode.h"

#include <QString>
#include <cstdio>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kRefused = 2;

// One line of standard input without its line end; echo is off while a terminal is read. Longer input
// than a passcode could be is read to the end of the line and refused later by its length.
QString readLine(bool terminal) {
    termios saved{};
    const bool quiet = terminal && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (quiet) {
        termios silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    QByteArray line;
    for (int c = std::fgetc(stdin); c != EOF && c != '\n'; c = std::fgetc(stdin)) {
        if (line.size() < 64)
            line.append(static_cast<char>(c));
    }
    if (quiet) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fputc('\n', stderr);
    }
    if (line.endsWith('\r'))
        line.chop(1);
    const QString text = QString::fromLocal8Bit(line);
    // The raw input is wiped once decoded.
    std::memset(line.data(), 0, static_cast<size_t>(line.size()));
    return text;
}

} // namespace

int setPasscode() {
    const bool terminal = isatty(STDIN_FILENO) == 1;
    if (terminal)
        std::fputs("New service passcode (six digits): ", stderr);
    const QString code = readLine(terminal);
    if (!ServicePasscode::isWellFormed(code)) {
        std::fputs("qmtreg: a service passcode is exactly six digits 0 to 9; nothing was changed\n", stderr);
        return kRefused;
    }
    if (terminal) {
        std::fputs("The same passcode again: ", stderr);
        if (readLine(true) != code) {
            std::fputs("qmtreg: the two entries differ; nothing was changed\n", stderr);
            return kRefused;
        }
    }
    if (!ServicePasscode::store(code)) {
        std::fputs("qmtreg: the passcode could not be stored in the registry\n", stderr);
        return kFailed;
    }
    std::fputs("qmtreg: the service passcode is changed\n", stderr);
    return kOk;
}
