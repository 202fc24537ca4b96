// Starting a reporting child with posix_spawn and reading its stage lines.
#include "ReportingChild.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Launches a program with its standard output on a pipe and times the lines it prints against the
// moment of launch. start() has to succeed before readStages(), which consumes the pipe; finish(),
// running() and stop() then work on the process id. m_pid is -1 while there is no child to wait
// for, and whatever reaps the child resets it, so no signal goes to an id the system may have
// given to another process.
extern char** environ;

namespace bench {
namespace {

constexpr int kReportTimeoutMs = 30000;
constexpr std::array<const char*, kStages> kStageLines = {"opened", "painted"};

// The environment of a child: ours, with the offscreen platform, the device folder and a runtime
// folder of the run (as a session has one).
std::vector<std::string> childEnvironment(const QString& device, const QString& runtime) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Inherited values are dropped, not just followed by ours: with a name listed twice,
        // getenv() usually returns the first entry.
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("QMT_DEVICE=", 0) != 0 &&
            entry.rfind("XDG_RUNTIME_DIR=", 0) != 0)
            env.push_back(entry);
    }
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("QMT_DEVICE=" + device.toStdString());
    env.push_back("XDG_RUNTIME_DIR=" + runtime.toStdString());
    return env;
}

} // namespace

ReportingChild::~ReportingChild() {
    if (m_pid > 0)
        stop(SIGKILL);
    if (m_out >= 0)
        close(m_out);
}

bool ReportingChild::start(const char* program, const std::vector<std::string>& arguments,
                           const QString& device, const QString& runtime) {
    int out[2];
    if (m_pid > 0 || pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<std::string> env = childEnvironment(device, runtime);
    std::vector<char*> envp;
    // envp and argv point into these strings, so env and words must stay unchanged until the
    // spawn.
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    // Taken before the spawn, so that creating the process counts in the stage times.
    m_start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&m_pid, program, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // With our copy of the write end left open, read() would not report end of file when the child
    // ends.
    close(out[1]);
    if (spawned != 0) {
        m_pid = -1;
        close(out[0]);
        return false;
    }
    m_out = out[0];
    return true;
}

std::optional<StageTimes> ReportingChild::readStages() {
    StageTimes times{};
    int stage = 0;
    std::string pending;
    pollfd fd{m_out, POLLIN, 0};
    while (stage < kStages) {
        // The limit holds for each wait, not for the whole report.
        const int ready = poll(&fd, 1, kReportTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        char buffer[64];
        const ssize_t n = ready > 0 ? read(m_out, buffer, sizeof buffer) : -1;
        if (n <= 0)
            break;
        const auto now = std::chrono::steady_clock::now();
        pending.append(buffer, static_cast<std::size_t>(n));
        // One read may bring part of a line or both: "opened\npainted\n" matches at eol 6, then at
        // eol 7, and both stages get the same time.
        for (std::size_t eol; stage < kStages && (eol = pending.find('\n')) != std::string::npos;) {
            if (pending.compare(0, eol, kStageLines[stage]) != 0)
                break;
            times[stage++] = std::chrono::duration<double, std::milli>(now - m_start).count();
            pending.erase(0, eol + 1);
        }
        if (!pending.empty() && pending.find('\n') != std::string::npos)
            break; // a line out of order
    }
    if (stage < kStages) {
        stop(SIGKILL);
        return std::nullopt;
    }
    return times;
}

bool ReportingChild::finish() {
    if (m_pid <= 0)
        return false;
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ReportingChild::running() {
    if (m_pid <= 0)
        return false;
    int status = 0;
    // 0 means still running; otherwise the child is reaped here and its status dropped, so a later
    // finish() returns false.
    if (waitpid(m_pid, &status, WNOHANG) == 0)
        return true;
    m_pid = -1;
    return false;
}

void ReportingChild::stop(int signal) {
    if (m_pid <= 0)
        return;
    kill(m_pid, signal);
    finish();
}

} // namespace bench
