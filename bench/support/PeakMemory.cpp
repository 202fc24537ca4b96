// Peak resident memory from /proc/self: the high-water mark (VmHWM) that writing "5" to clear_refs
// restarts at the current resident size (VmRSS).
#include "PeakMemory.h"

#include <fstream>
#include <malloc.h>
#include <string>

namespace bench {
namespace {

long long restartedAtKb = -1;

// A "Name:   1234 kB" line of /proc/self/status; -1 when missing.
long long statusKb(const std::string& name) {
    std::ifstream status("/proc/self/status");
    const std::string key = name + ':';
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, key.size(), key) == 0)
            return std::stoll(line.substr(key.size()));
    return -1;
}

} // namespace

bool restartPeakMemory() {
    malloc_trim(0);
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    restartedAtKb = statusKb("VmRSS");
    return clear.good() && restartedAtKb >= 0 && statusKb("VmHWM") <= restartedAtKb + 1024;
}

double peakMemoryGrowthMB() {
    const long long peakKb = statusKb("VmHWM");
    if (restartedAtKb < 0 || peakKb < 0)
        return -1;
    return static_cast<double>(peakKb - restartedAtKb) * 1024.0 / 1e6;
}

} // namespace bench
