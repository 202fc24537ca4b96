// Collects the real time per iteration and the counters of each benchmark and prints the comparison
// lines after the run.
#include "RatioReport.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace bench {
namespace {

// Stands in for the console reporter: it still prints the usual table, and keeps per-benchmark
// results that runWithSummary looks up by name once all runs are over.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds; // benchmark name -> real seconds per iteration, the fastest run
    std::map<std::pair<std::string, std::string>, double> counters; // (benchmark, counter) -> largest value

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregate rows such as mean or median are not samples of their own, and a run
            // without iterations would divide by zero below.
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            // The accumulated time is in seconds over all iterations: 2 s over 400 iterations
            // gives 0.005, which scale("ms") later turns into 5.000.
            const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
            // emplace leaves an existing entry alone, so a repetition of the same name reaches the
            // comparison and replaces the time only when it is faster.
            const auto [it, added] = seconds.emplace(run.benchmark_name(), perIteration);
            if (!added && perIteration < it->second)
                it->second = perIteration;
            for (const auto& [name, counter] : run.counters) {
                const auto [at, first] =
                    counters.emplace(std::pair(run.benchmark_name(), name), counter.value);
                if (!first && counter.value > at->second)
                    at->second = counter.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Factor from seconds to the unit; an unknown unit gets 1, so the value is printed in seconds
// beside that unit's name.
double scale(const std::string& unit) {
    if (unit == "ms")
        return 1e3;
    if (unit == "us")
        return 1e6;
    if (unit == "ns")
        return 1e9;
    return 1.0;
}

// ours / peer with two decimals; against a peer of 0, "1.00" for 0 as well and "inf" for more.
std::string ratioText(double ours, double peer) {
    if (peer <= 0)
        return ours <= 0 ? "1.00" : "inf";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ours / peer);
    return text;
}

} // namespace

int runWithSummary(int argc, char** argv, const std::vector<Comparison>& comparisons,
                   const std::vector<Timing>& timings, const std::vector<CounterComparison>& counters) {
    // Initialize takes the library's own flags out of argv, so whatever is left is refused before
    // anything runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Counts summary lines that lack a result, for instance because a filter left a benchmark out;
    // the other lines are still printed.
    int missing = 0;
    std::printf("\n");
    for (const Timing& t : timings) {
        const auto it = reporter.seconds.find(t.benchmark);
        if (it == reporter.seconds.end()) {
            ++missing;
            continue;
        }
        std::printf("%s: %.3f %s per %s\n", t.what.c_str(), it->second * scale(t.unit), t.unit.c_str(),
                    t.per.c_str());
    }
    for (const Comparison& c : comparisons) {
        const auto ours = reporter.seconds.find(c.ours);
        const auto peer = reporter.seconds.find(c.peer);
        // A peer time of 0 counts as missing, because the ratio divides by it.
        if (ours == reporter.seconds.end() || peer == reporter.seconds.end() || peer->second <= 0) {
            ++missing;
            continue;
        }
        const double k = scale(c.unit);
        std::printf("%s: ratio %.2f (ours %.3f %s, %s %.3f %s)\n", c.what.c_str(),
                    ours->second / peer->second, ours->second * k, c.unit.c_str(), c.peerLabel.c_str(),
                    peer->second * k, c.unit.c_str());
    }
    for (const CounterComparison& c : counters) {
        const auto ours = reporter.counters.find({c.ours, c.counter});
        const auto peer = reporter.counters.find({c.peer, c.counter});
        // Unlike a time, a counter of 0 is valid here and ratioText handles it; a negative one
        // means unknown, as peakMemoryGrowthMB reports it.
        if (ours == reporter.counters.end() || peer == reporter.counters.end() || peer->second < 0) {
            ++missing;
            continue;
        }
        std::printf("%s: ratio %s (%s %.1f %s, %s %.1f %s)\n", c.what.c_str(),
                    ratioText(ours->second, peer->second).c_str(), c.oursLabel.c_str(), ours->second,
                    c.unit.c_str(), c.peerLabel.c_str(), peer->second, c.unit.c_str());
    }
    std::fflush(stdout);
    // Exit status 2 tells an incomplete summary from refused arguments, which give 1.
    return missing == 0 ? 0 : 2;
}

} // namespace bench
