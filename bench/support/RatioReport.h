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

// Two counters of one benchmark (state.counters), the largest of its runs, printed as
// "<what>: ratio R (<ours> X <unit>, <peer> Y <unit>)" with R = ours / peer.
struct CounterRatio {
    std::string what;      // "error log memory"
    std::string benchmark; // name of the benchmark as registered
    std::string ours;      // the counter's name, also its label: "peak"
    std::string peer;      // "file"
    std::string unit;      // the counters' unit: "MB"
};

int runWithSummary(int argc, char** argv, const std::vector<Comparison>& comparisons,
                   const std::vector<Timing>& timings = {},
                   const std::vector<CounterRatio>& counterRatios = {});

} // namespace bench
