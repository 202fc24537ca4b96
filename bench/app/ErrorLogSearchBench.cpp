// The error log viewer's search: the generated log of 1,000,000 lines (about 100 MB), indexed once as the
// screen does, searched for a text in capitals that about two lines in seven hold in another letter case,
// the numbers of the matching lines kept as the screen keeps them, against `grep -ci` counting the same
// lines of the same file (in the C locale, grep's fastest); and the same search for a text with a
// Windows-1252 letter, which grep cannot fold:
//   log search: ratio R (ours X ms, grep -ci Y ms)
//   log search, non-ASCII text: X ms per search
#include "GeneratedErrorLog.h"
#include "RatioReport.h"
#include "service/ErrorLogIndex.h"
#include "service/ErrorLogSearch.h"

#include <QFile>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

const char kText[] = "CUTTER";
// "TEMPÉRATURE": its É is é (0xE9) in the log.
const char16_t kNonAsciiText[] = u"TEMP\u00C9RATURE";

const ErrorLogIndex& indexedLog() {
    static const ErrorLogIndex* const index = [] {
        bench::generatedLogDevice();
        auto* built = new ErrorLogIndex;
        built->open();
        built->build();
        return built;
    }();
    return *index;
}

// What the screen's worker does for one text: the matching lines' numbers collected as they are told.
qint64 search(QStringView text) {
    ErrorLogSearch search(indexedLog(), text);
    std::vector<qint64> lines;
    search.scan({}, [&](const std::vector<qint64>& found, qint64) {
        lines.insert(lines.end(), found.begin(), found.end());
    });
    benchmark::DoNotOptimize(lines.data());
    return static_cast<qint64>(lines.size());
}

// The matching lines that grep counts, and that the search must find.
qint64 grepCount(const std::string& text, const std::string& output) {
    if (bench::runProcess({"grep", "-ci", text, bench::generatedLogPath().toStdString()}, nullptr,
                          output.c_str(), {"LC_ALL=C"}) != 0)
        return -1;
    QFile counted(QString::fromStdString(output));
    return counted.open(QIODevice::ReadOnly) ? counted.readAll().trimmed().toLongLong() : -1;
}

void logSearch(benchmark::State& state) {
    indexedLog();
    qint64 found = 0;
    for (auto _ : state)
        found = search(QString::fromLatin1(kText));
    QTemporaryFile output;
    if (!output.open() || found != grepCount(kText, output.fileName().toStdString()))
        state.SkipWithError("the search found other lines than grep -ci");
}

// grep writes its count to a file: with its output on /dev/null it would stop at the first match.
void grepCountIgnoringCase(benchmark::State& state) {
    QTemporaryFile output;
    if (!output.open()) {
        state.SkipWithError("no file for grep's output");
        return;
    }
    const std::string file = output.fileName().toStdString();
    for (auto _ : state)
        if (grepCount(kText, file) <= 0)
            state.SkipWithError("grep -ci failed");
}

void logSearchNonAscii(benchmark::State& state) {
    indexedLog();
    for (auto _ : state)
        if (search(QStringView(kNonAsciiText)) != bench::kGeneratedLogLines / 7)
            state.SkipWithError("the search did not find every line with the text");
}

BENCHMARK(logSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(grepCountIgnoringCase)->Unit(benchmark::kMillisecond);
BENCHMARK(logSearchNonAscii)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithSummary(argc, argv,
                                 {{"log search", "logSearch", "grep -ci", "grepCountIgnoringCase", "ms"}},
                                 {{"log search, non-ASCII text", "logSearchNonAscii", "ms", "search"}});
}
