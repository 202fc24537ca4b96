// Lines of about 60 to 170 bytes, CR LF ended, some with Windows-1252 text; and a child process started
// with posix_spawn.
#include "GeneratedErrorLog.h"

#include "platform/core/DeviceProfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

// Builds a log whose content depends on line numbers alone and runs the commands it is compared
// with. The first request for the folder or the log path writes the file and selects its folder as
// the device; later requests reuse it. Child processes are started and waited for one at a time,
// so each call's status and memory figure belong to its own child.
extern char** environ;

namespace bench {
namespace {

QByteArray logLine(int i) {
    static const char* const kMessages[] = {
        "Ribbon end detected",
        "Print head temp\xE9rature high (61 \xB0"
        "C), printing slowed",
        "Die-cut blade did not reach home position",
        "Cutter re-homed after error E211",
        "Media sensor 2 out of range during calibration, gain reduced to 7 of 15",
        "Service cost 120 \x80 recorded",
        "XY cutter axis X stalled at 187 mm, current 2.5 A above limit, axis released after 3 attempts",
    };
    const int message = i % 7;
    char head[64];
    std::snprintf(head, sizeof head, "2026-%02d-%02d %02d:%02d:%02d  %c%03d  ", 1 + i % 12, 1 + i % 28,
                  i % 24, i % 60, (i / 60) % 60, "EWI"[i % 3], i % 1000);
    QByteArray line(head);
    line += kMessages[message];
    line += " (event ";
    line += QByteArray::number(i);
    line += i % 2 ? ", firmware 3.0.0.4, engine 56)\r\n" : ")\r\n";
    return line;
}

const QTemporaryDir& device() {
    static QTemporaryDir dir = [] {
        QTemporaryDir d;
        QDir(d.path()).mkpath(QStringLiteral("fs/store"));
        QFile log(d.path() + QStringLiteral("/fs/store/Error_Log.txt"));
        if (log.open(QIODevice::WriteOnly)) {
            QByteArray block;
            for (int i = 0; i < kGeneratedLogLines; ++i) {
                block += logLine(i);
                // Writes go out in blocks of just over 1 MiB; the second condition flushes the
                // shorter remainder after the last line.
                if (block.size() > (1 << 20) || i + 1 == kGeneratedLogLines) {
                    log.write(block);
                    block.clear();
                }
            }
        }
        platform::useDevice(d.path());
        return d;
    }();
    return dir;
}

} // namespace

QString generatedLogDevice() {
    return device().path();
}

QString generatedLogPath() {
    return generatedLogDevice() + QStringLiteral("/fs/store/Error_Log.txt");
}

int runProcess(const std::vector<std::string>& args, long* maxRssKb, const char* output,
               const std::vector<std::string>& environment) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // The spawn call finds the end of both arrays by their null pointer.
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncation matters when the same output file serves repeated runs: a shorter result would
    // otherwise keep the tail of the previous one.
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // A non-empty environment replaces the inherited one rather than adding to it.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(),
                                     environment.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    // wait4 reports this child's own usage, where a total over children would keep the largest
    // earlier peak.
    if (::wait4(pid, &status, 0, &usage) != pid)
        return -1;
    if (maxRssKb)
        *maxRssKb = usage.ru_maxrss;
    // A child ended by a signal has no exit status and counts as -1, like a failed start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace bench
