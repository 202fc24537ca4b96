// The error log that the error log benchmarks read: 1,000,000 real-looking lines (about 100 MB) in a
// device folder of their own, and the reference commands they are timed against.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace bench {

constexpr int kGeneratedLogLines = 1000000;

// The device folder that holds the generated log as "\store\Error_Log.txt", made once per process and
// made the current device.
QString generatedLogDevice();
// The log's host path.
QString generatedLogPath();

// Runs `args` with standard output written to `output` (discarded by default) and `environment` (the
// process's own when empty); its exit status, its peak resident size in `maxRssKb`.
int runProcess(const std::vector<std::string>& args, long* maxRssKb = nullptr,
               const char* output = "/dev/null", const std::vector<std::string>& environment = {});

} // namespace bench
