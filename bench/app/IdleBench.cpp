// Idle is idle: the application at its main menu (the start-up probe, kept open, against the driver
// stand-in on a fresh device folder) and the stand-in itself, beside the least Qt Widgets program that
// shows an empty dialog, all three left alone over the same window of QMT_IDLE_SECONDS (default 60)
// seconds once their first paint is done. A wake-up is a voluntary context switch, summed over the
// process's threads. Prints:
//   idle wake-ups at the main menu: ratio R (ours X /s, empty dialog Y /s)
//   idle wake-ups of the stand-in: ratio R (stand-in X /s, empty dialog Y /s)
//   resident memory at the main menu: ratio R (ours X MB, empty dialog Y MB)
#include "RatioReport.h"
#include "ReportingChild.h"
#include "support/EngineProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// After the first paint, time for what a start leaves running (the font worker) to end.
constexpr auto kSettle = std::chrono::seconds(2);

std::chrono::seconds window() {
    const int seconds = qEnvironmentVariableIntValue("QMT_IDLE_SECONDS");
    return std::chrono::seconds(seconds > 0 ? seconds : 60);
}

// A "Name:   1234" line of a status file of /proc; -1 when missing.
long long statusValue(const std::string& path, const std::string& name) {
    std::ifstream status(path);
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name + ":", 0) == 0)
            return std::atoll(line.c_str() + name.size() + 1);
    return -1;
}

// The voluntary context switches of every thread of `pid` so far.
long long wakeUps(pid_t pid) {
    long long sum = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        sum += std::max(0LL, statusValue((tasks + u'/' + task + QStringLiteral("/status")).toStdString(),
                                         "voluntary_ctxt_switches"));
    return sum;
}

double residentMB(pid_t pid) {
    return static_cast<double>(statusValue("/proc/" + std::to_string(pid) + "/status", "VmRSS")) / 1000.0;
}

// The process serving the Unix socket at `path`, as the system names its peer; -1 when unknown.
pid_t serverOf(const QString& path) {
    const QByteArray p = path.toLocal8Bit();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(p.size()) >= sizeof addr.sun_path)
        return -1;
    std::memcpy(addr.sun_path, p.constData(), static_cast<std::size_t>(p.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    pid_t pid = -1;
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
        ucred credentials{};
        socklen_t size = sizeof credentials;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0)
            pid = credentials.pid;
    }
    if (fd >= 0)
        ::close(fd);
    return pid;
}

enum Kind { kOurs, kStandIn, kEmptyDialog, kKinds };

struct Idle {
    std::array<double, kKinds> wakeUpsPerSecond{};
    std::array<double, kKinds> residentMB{};
    double seconds = 0;
    bool failed = true;
};

const Idle& measured() {
    static const Idle idle = [] {
        Idle m;
        const QTemporaryDir runtime;
        const bench::FreshDevice ours, reference;
        EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};
        bench::ReportingChild app, dialog;
        if (!engine.start(ours.path()))
            return m;
        const std::array<pid_t, kKinds> pids = {
            app.start(QMT_PROBE_PATH, {"--stay"}, ours.path(), runtime.path()) ? app.pid() : -1,
            serverOf(ours.path() + QStringLiteral("/run/PRN1")),
            dialog.start(QMT_EMPTY_DIALOG_PATH, {"--stay"}, reference.path(), runtime.path()) ? dialog.pid()
                                                                                              : -1};
        if (pids[kOurs] < 0 || pids[kStandIn] < 0 || pids[kEmptyDialog] < 0 || !app.readStages() ||
            !dialog.readStages())
            return m;
        std::this_thread::sleep_for(kSettle);
        std::array<long long, kKinds> before{};
        for (int k = 0; k < kKinds; ++k)
            before[k] = wakeUps(pids[k]);
        const Clock::time_point start = Clock::now();
        std::this_thread::sleep_for(window());
        m.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        for (int k = 0; k < kKinds; ++k) {
            m.wakeUpsPerSecond[k] = static_cast<double>(wakeUps(pids[k]) - before[k]) / m.seconds;
            m.residentMB[k] = residentMB(pids[k]);
        }
        m.failed = !app.running() || !dialog.running() || !engine.running();
        app.stop(SIGTERM);
        dialog.stop(SIGTERM);
        return m;
    }();
    return idle;
}

void reportIdle(benchmark::State& state, Kind kind) {
    const Idle& m = measured();
    for (auto _ : state) {
        if (m.failed) {
            state.SkipWithError("a program did not reach its first screen or ended while idle");
            break;
        }
        state.SetIterationTime(m.seconds);
    }
    state.counters["wake-ups"] = m.wakeUpsPerSecond[kind];
    state.counters["resident MB"] = m.residentMB[kind];
}

std::string registered(const std::string& name, Kind kind) {
    benchmark::RegisterBenchmark(name.c_str(), reportIdle, kind)
        ->Iterations(1)
        ->Repetitions(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    return name + "/iterations:1/repeats:1/manual_time";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string ours = registered("BM_IdleMainMenu", kOurs);
    const std::string standIn = registered("BM_IdleStandIn", kStandIn);
    const std::string dialog = registered("BM_IdleEmptyDialog", kEmptyDialog);
    return bench::runWithSummary(
        argc, argv, {}, {},
        {{"idle wake-ups at the main menu", "wake-ups", ours, "empty dialog", dialog, "/s"},
         {"idle wake-ups of the stand-in", "wake-ups", standIn, "empty dialog", dialog, "/s", "stand-in"},
         {"resident memory at the main menu", "resident MB", ours, "empty dialog", dialog, "MB"}});
}
