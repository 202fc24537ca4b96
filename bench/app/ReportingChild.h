// A child program of the start-up and idle benchmarks (the application probe or a reference program),
// started on the offscreen platform with a device folder and a runtime folder, that reports its stages
// as lines on its standard output: "opened" once its first screen is shown with its event loop running,
// "painted" once that screen's first paint is done.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

enum Stage { kOpened, kPainted, kStages };
using StageTimes = std::array<double, kStages>; // milliseconds from the start

// A device folder as a new device has it: the empty file root.
struct FreshDevice {
    QTemporaryDir dir;
    FreshDevice() { QDir(dir.path()).mkpath(QStringLiteral("fs")); }
    QString path() const { return dir.path(); }
};

class ReportingChild {
public:
    ReportingChild() = default;
    // A child still running is killed.
    ~ReportingChild();
    ReportingChild(const ReportingChild&) = delete;
    ReportingChild& operator=(const ReportingChild&) = delete;

    // Starts `program` with `arguments`; false when it cannot be started.
    bool start(const char* program, const std::vector<std::string>& arguments, const QString& device,
               const QString& runtime);
    // Reads the stage lines; the time of each from the start, or nothing when the child ends, reports
    // out of order or does not report in time (the child is then killed).
    std::optional<StageTimes> readStages();
    // Waits for the child's end; true when it exited with status 0.
    bool finish();
    // Whether the child has not ended yet.
    bool running();
    // Ends the child with `signal` and waits for it.
    void stop(int signal);
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_out = -1; // the read end of the child's standard output
    std::chrono::steady_clock::time_point m_start;
};

} // namespace bench
