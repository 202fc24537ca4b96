// Runs the registered Google Benchmarks and prints, last, one summary line per comparison:
// "<what>: ratio R (ours X <unit>, <peer> Y <unit>)", where R = ours / peer (real time per iteration,
// the fastest of the repetitions), so R <= 1 means ours is at least as fast.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Comparison {
    std::string what;      // "ini load"
    std::string ours;      // name of our benchmark as registered
    std::string peerLabel; // "SimpleIni"
    std::string peer;      // name of the peer's benchmark
    std::string unit;      // "ms" or "us"
};

// A single time, printed as "<what>: X <unit> per <per>".
struct Timing {
    std::string what;
    std::string benchmark;
    std::string unit;
    std::string per;
};

// A comparison of a counter that both benchmarks set (state.counters[counter], in `unit`), the largest
// value of the repetitions: "<what>: ratio R (<oursLabel> X <unit>, <peer> Y <unit>)", R = ours / peer;
// against a peer's 0, R is 1.00 when ours is 0 too and "inf" when it is more.
struct CounterComparison {
    std::string what;
    std::string counter; // "peak MB"
    std::string ours;
    std::string peerLabel;
    std::string peer;
    std::string unit; // printed as it stands
    std::string oursLabel = "ours";
};

int runWithSummary(int argc, char** argv, const std::vector<Comparison>& comparisons,
                   const std::vector<Timing>& timings = {},
                   const std::vector<CounterComparison>& counters = {});

} // namespace bench
