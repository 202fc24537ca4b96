// Start-up: from process start to the main menu open on the offscreen platform (the framework's
// screen-opened hook: the window shown, its event loop running) and to its first paint, with a fresh
// device folder and the language library, without a printer driver and with the driver stand-in
// running, against the least Qt Widgets program that shows an empty dialog and reports the same two
// moments, and against two floors that show text: the least program that shows one label, and the same
// main menu built in code with the same style sheet. The kinds of start take turns, round after round,
// so that a change in the machine's load falls on all of them; each reports its median. Prints:
//   start-up: ratio R (ours X ms, empty dialog Y ms)
//   start-up with the stand-in: ratio R (ours X ms, empty dialog Y ms)
//   start-up to the first paint: ratio R (ours X ms, empty dialog Y ms)
//   start-up: ratio R (ours X ms, one label Y ms)
//   start-up to the first paint: ratio R (ours X ms, one label Y ms)
//   start-up: ratio R (ours X ms, menu in code Y ms)
//   start-up to the first paint: ratio R (ours X ms, menu in code Y ms)
#include "RatioReport.h"
#include "ReportingChild.h"
#include "support/EngineProcess.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using bench::FreshDevice;
using bench::kOpened;
using bench::kPainted;
using bench::kStages;
using bench::Stage;
using Times = bench::StageTimes;

constexpr int kRounds = 15;

// Starts `program` and reads its report lines; the time of each stage from the start, or nothing when
// the child fails, reports out of order or not in time. Waits for the child's end in either case.
std::optional<Times> startOnce(const char* program, const QString& device, const QString& runtime) {
    bench::ReportingChild child;
    if (!child.start(program, {}, device, runtime))
        return std::nullopt;
    const std::optional<Times> times = child.readStages();
    if (!times || !child.finish())
        return std::nullopt;
    return times;
}

enum Kind { kOurs, kOursWithStandIn, kEmptyDialog, kOneLabel, kMenuInCode, kKinds };

struct Samples {
    std::array<std::array<std::vector<double>, kStages>, kKinds> ms;
    bool failed = false;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const Samples& samples() {
    static const Samples all = [] {
        Samples s;
        const QTemporaryDir runtime;
        const auto take = [&](Kind kind, const char* program, const QString& device) {
            const std::optional<Times> times = startOnce(program, device, runtime.path());
            if (!times) {
                s.failed = true;
                return;
            }
            for (int stage = 0; stage < kStages; ++stage)
                s.ms[kind][stage].push_back((*times)[stage]);
        };
        for (int round = 0; round < kRounds && !s.failed; ++round) {
            {
                const FreshDevice device;
                take(kOurs, QMT_PROBE_PATH, device.path());
            }
            {
                const FreshDevice device;
                EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};
                if (engine.start(device.path()))
                    take(kOursWithStandIn, QMT_PROBE_PATH, device.path());
                else
                    s.failed = true;
            }
            for (const auto& [kind, program] : {std::pair{kEmptyDialog, QMT_EMPTY_DIALOG_PATH},
                                                {kOneLabel, QMT_ONE_LABEL_PATH},
                                                {kMenuInCode, QMT_MENU_IN_CODE_PATH}}) {
                const FreshDevice device;
                take(kind, program, device.path());
            }
        }
        return s;
    }();
    return all;
}

// One iteration that reports the median of the rounds.
void reportMedian(benchmark::State& state, Kind kind, Stage stage) {
    const Samples& s = samples();
    for (auto _ : state) {
        if (s.failed) {
            state.SkipWithError("a start did not report its first screen");
            break;
        }
        state.SetIterationTime(median(s.ms[kind][stage]) / 1e3);
    }
}

// The name under which Google Benchmark reports `name` with the settings below.
std::string registered(const std::string& name, Kind kind, Stage stage) {
    benchmark::RegisterBenchmark(name.c_str(), reportMedian, kind, stage)
        ->Iterations(1)
        ->Repetitions(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return name + "/iterations:1/repeats:1/manual_time";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string opened = registered("BM_StartupOpened", kOurs, kOpened);
    const std::string withStandIn = registered("BM_StartupWithStandInOpened", kOursWithStandIn, kOpened);
    const std::string painted = registered("BM_StartupPainted", kOurs, kPainted);
    const std::string emptyOpened = registered("BM_EmptyDialogOpened", kEmptyDialog, kOpened);
    const std::string emptyPainted = registered("BM_EmptyDialogPainted", kEmptyDialog, kPainted);
    const std::string labelOpened = registered("BM_OneLabelOpened", kOneLabel, kOpened);
    const std::string labelPainted = registered("BM_OneLabelPainted", kOneLabel, kPainted);
    const std::string menuOpened = registered("BM_MenuInCodeOpened", kMenuInCode, kOpened);
    const std::string menuPainted = registered("BM_MenuInCodePainted", kMenuInCode, kPainted);
    return bench::runWithSummary(
        argc, argv,
        {{"start-up", opened, "empty dialog", emptyOpened, "ms"},
         {"start-up with the stand-in", withStandIn, "empty dialog", emptyOpened, "ms"},
         {"start-up to the first paint", painted, "empty dialog", emptyPainted, "ms"},
         {"start-up", opened, "one label", labelOpened, "ms"},
         {"start-up to the first paint", painted, "one label", labelPainted, "ms"},
         {"start-up", opened, "menu in code", menuOpened, "ms"},
         {"start-up to the first paint", painted, "menu in code", menuPainted, "ms"}});
}
