// The error log viewer's reading of a large log: a generated log of 1,000,000 lines (about 100 MB)
// indexed in full with its last line's text read, against `wc -l` on the same file; and the peak
// resident memory of a process that does the same, against the file's size:
//   error log: ratio R (ours X ms, wc -l Y ms)
//   error log memory: ratio M (peak X MB, file Y MB)
#include "RatioReport.h"
#include "app/ErrorLogIndex.h"
#include "platform/core/DeviceProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kLines = 1000000;
const char* const kIndexOnlyArgument = "--index-error-log-in";

// Real-looking lines of about 60 to 170 bytes, CR LF ended, some with Windows-1252 text.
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

// A device folder holding the generated log, made once per process.
const QTemporaryDir& benchDevice() {
    static QTemporaryDir dir = [] {
        QTemporaryDir d;
        QDir(d.path()).mkpath(QStringLiteral("fs/store"));
        QFile log(d.path() + QStringLiteral("/fs/store/Error_Log.txt"));
        if (log.open(QIODevice::WriteOnly)) {
            QByteArray block;
            for (int i = 0; i < kLines; ++i) {
                block += logLine(i);
                if (block.size() > (1 << 20) || i + 1 == kLines) {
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

QString logPath() {
    return benchDevice().path() + QStringLiteral("/fs/store/Error_Log.txt");
}

// What the viewer does: the whole log indexed, then the last line's text for the list.
qint64 indexLog() {
    ErrorLogIndex index;
    if (!index.open() || !index.build())
        return -1;
    const QString last = index.lineText(index.lineCount() - 1);
    benchmark::DoNotOptimize(last.constData());
    return last.isEmpty() ? -1 : index.lineCount();
}

// Runs `args` with standard output discarded; its exit status, its peak resident size in `maxRssKb`.
int runProcess(const std::vector<std::string>& args, long* maxRssKb = nullptr) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid)
        return -1;
    if (maxRssKb)
        *maxRssKb = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void errorLogIndex(benchmark::State& state) {
    benchDevice();
    for (auto _ : state)
        if (indexLog() != kLines)
            state.SkipWithError("the log was not indexed in full");
}

void wcLines(benchmark::State& state) {
    const std::string path = logPath().toStdString();
    for (auto _ : state)
        if (runProcess({"wc", "-l", path}) != 0)
            state.SkipWithError("wc -l failed");
}

// The indexing in a process of its own (this program, started again), so that its peak resident size
// is the indexing's alone; in megabytes of 10^6 bytes.
void errorLogMemory(benchmark::State& state) {
    const std::string dir = benchDevice().path().toStdString();
    long peakKb = 0;
    for (auto _ : state) {
        long rss = 0;
        if (runProcess({"/proc/self/exe", kIndexOnlyArgument, dir}, &rss) != 0)
            state.SkipWithError("the indexing process failed");
        peakKb = std::max(peakKb, rss);
    }
    state.counters["MB"] = static_cast<double>(peakKb) * 1024.0 / 1e6;
}

// The reference of the memory comparison: the size of the log.
void errorLogFile(benchmark::State& state) {
    qint64 size = 0;
    for (auto _ : state)
        size = QFileInfo(logPath()).size();
    state.counters["MB"] = static_cast<double>(size) / 1e6;
}

BENCHMARK(errorLogIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(wcLines)->Unit(benchmark::kMillisecond);
BENCHMARK(errorLogMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(errorLogFile)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kIndexOnlyArgument) == 0) {
        platform::useDevice(QString::fromLocal8Bit(argv[2]));
        return indexLog() == kLines ? 0 : 1;
    }
    return bench::runWithSummary(
        argc, argv, {{"error log", "errorLogIndex", "wc -l", "wcLines", "ms"}}, {},
        {{"error log memory", "MB", "errorLogMemory", "file", "errorLogFile", "MB", "peak"}});
}
