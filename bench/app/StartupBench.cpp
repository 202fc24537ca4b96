// Start-up: from process start to the main menu open on the offscreen platform (the framework's
// screen-opened hook: the window shown, its event loop running) and to its first paint, with a fresh
// device folder and the language library, without a printer driver and with the driver stand-in
// running, against the least Qt Widgets program that shows an empty dialog and reports the same two
// moments. The kinds of start take turns, round after round, so that a change in the machine's load
// falls on all of them; each reports its median. Prints:
//   start-up: ratio R (ours X ms, empty dialog Y ms)
//   start-up with the stand-in: ratio R (ours X ms, empty dialog Y ms)
//   start-up to the first paint: ratio R (ours X ms, empty dialog Y ms)
#include "RatioReport.h"
#include "support/EngineProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 15;
constexpr int kReportTimeoutMs = 30000;

// The moments a child reports, in the order it reports them.
enum Stage { kOpened, kPainted, kStages };
constexpr std::array<const char*, kStages> kStageLines = {"opened", "painted"};

using Times = std::array<double, kStages>; // milliseconds from the start

// The environment of a child: ours, with the offscreen platform, the device folder and a runtime
// folder of the run (as a session has one).
std::vector<std::string> childEnvironment(const QString& device, const QString& runtime) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("QMT_DEVICE=", 0) != 0 &&
            entry.rfind("XDG_RUNTIME_DIR=", 0) != 0)
            env.push_back(entry);
    }
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("QMT_DEVICE=" + device.toStdString());
    env.push_back("XDG_RUNTIME_DIR=" + runtime.toStdString());
    return env;
}

// Starts `program` and reads its report lines; the time of each stage from the start, or nothing when
// the child fails, reports out of order or not in time. Waits for the child's end in either case.
std::optional<Times> startOnce(const char* program, const QString& device, const QString& runtime) {
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<std::string> env = childEnvironment(device, runtime);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }

    Times times{};
    int stage = 0;
    std::string pending;
    pollfd fd{out[0], POLLIN, 0};
    while (stage < kStages) {
        const int ready = poll(&fd, 1, kReportTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        char buffer[64];
        const ssize_t n = ready > 0 ? read(out[0], buffer, sizeof buffer) : -1;
        if (n <= 0)
            break;
        const auto now = std::chrono::steady_clock::now();
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t eol; stage < kStages && (eol = pending.find('\n')) != std::string::npos;) {
            if (pending.compare(0, eol, kStageLines[stage]) != 0)
                break;
            times[stage++] = std::chrono::duration<double, std::milli>(now - start).count();
            pending.erase(0, eol + 1);
        }
        if (!pending.empty() && pending.find('\n') != std::string::npos)
            break; // a line out of order
    }
    if (stage < kStages)
        kill(pid, SIGKILL);
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (stage < kStages || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return times;
}

// A device folder as a new device has it: the empty file root.
struct FreshDevice {
    QTemporaryDir dir;
    FreshDevice() { QDir(dir.path()).mkpath(QStringLiteral("fs")); }
    QString path() const { return dir.path(); }
};

enum Kind { kOurs, kOursWithStandIn, kEmptyDialog, kKinds };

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
            {
                const FreshDevice device;
                take(kEmptyDialog, QMT_EMPTY_DIALOG_PATH, device.path());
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
    return bench::runWithSummary(
        argc, argv,
        {{"start-up", opened, "empty dialog", emptyOpened, "ms"},
         {"start-up with the stand-in", withStandIn, "empty dialog", emptyOpened, "ms"},
         {"start-up to the first paint", painted, "empty dialog", emptyPainted, "ms"}});
}
