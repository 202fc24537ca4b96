// Reading a secret with the terminal's echo off, checking it and storing it.
#include "SecretInput.h"

#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kRefused = 2;

// One line of standard input without its line end; echo is off while a terminal is read. Input longer
// than `maxBytes` is read to the end of the line and kept only up to one byte more, so that a check of
// its length refuses it.
QString readLine(bool terminal, int maxBytes) {
    termios saved{};
    const bool quiet = terminal && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (quiet) {
        termios silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    QByteArray line;
    for (int c = std::fgetc(stdin); c != EOF && c != '\n'; c = std::fgetc(stdin)) {
        if (line.size() <= maxBytes)
            line.append(static_cast<char>(c));
    }
    if (quiet) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fputc('\n', stderr);
    }
    if (line.endsWith('\r'))
        line.chop(1);
    QString text = QString::fromLocal8Bit(line);
    // The raw input is wiped once decoded.
    std::memset(line.data(), 0, static_cast<size_t>(line.size()));
    return text;
}

int say(int status, const char* message) {
    std::fprintf(stderr, "qmtreg: %s\n", message);
    return status;
}

} // namespace

int runSecretCommand(const SecretCommand& command) {
    const bool terminal = isatty(STDIN_FILENO) == 1;
    if (terminal)
        std::fputs(command.prompt, stderr);
    const QString secret = readLine(terminal, command.maxBytes);
    if (!command.isWellFormed(secret))
        return say(kRefused, command.malformed);
    if (terminal) {
        std::fputs(command.again, stderr);
        if (readLine(true, command.maxBytes) != secret)
            return say(kRefused, "the two entries differ; nothing was changed");
    }
    if (!command.store(secret))
        return say(kFailed, command.failed);
    return say(kOk, command.done);
}
