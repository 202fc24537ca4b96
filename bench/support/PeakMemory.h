// The peak resident memory of the benchmark process, so that a benchmark can report what a run cost in
// memory beside what it cost in time.
#pragma once

namespace bench {

// Hands freed heap back to the system and starts a new peak at the current resident size; false where
// the system cannot restart the peak.
bool restartPeakMemory();
// How far the resident size has risen above its size at the last restart, at its peak, in megabytes
// (10^6 bytes); negative when unknown.
double peakMemoryGrowthMB();

} // namespace bench
