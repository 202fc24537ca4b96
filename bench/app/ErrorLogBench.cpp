// The error log viewer's reading of a large log: the generated log of 1,000,000 lines (about 100 MB)
// indexed in full with its last line's text read, against `wc -l` on the same file; and the peak
// resident memory of a process that does the same, against the file's size:
//   error log: ratio R (ours X ms, wc -l Y ms)
//   error log memory: ratio M (peak X MB, file Y MB)
#include "GeneratedErrorLog.h"
#include "RatioReport.h"
#include "platform/core/DeviceProfile.h"
#include "service/ErrorLogIndex.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

const char* const kIndexOnlyArgument = "--index-error-log-in";

// What the viewer does: the whole log indexed, then the last line's text for the list.
qint64 indexLog() {
    ErrorLogIndex index;
    if (!index.open() || !index.build())
        return -1;
    const QString last = index.lineText(index.lineCount() - 1);
    benchmark::DoNotOptimize(last.constData());
    return last.isEmpty() ? -1 : index.lineCount();
}

void errorLogIndex(benchmark::State& state) {
    bench::generatedLogDevice();
    for (auto _ : state)
        if (indexLog() != bench::kGeneratedLogLines)
            state.SkipWithError("the log was not indexed in full");
}

void wcLines(benchmark::State& state) {
    const std::string path = bench::generatedLogPath().toStdString();
    for (auto _ : state)
        if (bench::runProcess({"wc", "-l", path}) != 0)
            state.SkipWithError("wc -l failed");
}

// The indexing in a process of its own (this program, started again), so that its peak resident size
// is the indexing's alone; in megabytes of 10^6 bytes.
void errorLogMemory(benchmark::State& state) {
    const std::string dir = bench::generatedLogDevice().toStdString();
    long peakKb = 0;
    for (auto _ : state) {
        long rss = 0;
        if (bench::runProcess({"/proc/self/exe", kIndexOnlyArgument, dir}, &rss) != 0)
            state.SkipWithError("the indexing process failed");
        peakKb = std::max(peakKb, rss);
    }
    state.counters["MB"] = static_cast<double>(peakKb) * 1024.0 / 1e6;
}

// The reference of the memory comparison: the size of the log.
void errorLogFile(benchmark::State& state) {
    qint64 size = 0;
    for (auto _ : state)
        size = QFileInfo(bench::generatedLogPath()).size();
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
        return indexLog() == bench::kGeneratedLogLines ? 0 : 1;
    }
    return bench::runWithSummary(
        argc, argv, {{"error log", "errorLogIndex", "wc -l", "wcLines", "ms"}}, {},
        {{"error log memory", "MB", "errorLogMemory", "file", "errorLogFile", "MB", "peak"}});
}
