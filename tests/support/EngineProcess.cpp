// Starting and ending the driver stand-in for tests and benchmarks.
#include "EngineProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Spawns the engine as a child process, waits until both its sockets take connections, and later
// signals and reaps it. m_pid and m_status carry the state: start() sets the first and clears the
// second, and the waitpid call that sees the child's end fills m_status. From then on no method
// signals or waits for that pid, since the system may give it to another process.
extern char** environ;

bool writeEngineFile(const QString& deviceDir, const QString& name, const QByteArray& text) {
    const QString dir = deviceDir + QStringLiteral("/engine");
    QDir().mkpath(dir);
    QFile f(dir + u'/' + name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

bool socketAccepts(const QString& path) {
    const QByteArray p = path.toLocal8Bit();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // A path that fills the whole array is refused too, because the zero byte after it needs room;
    // the zeroed address supplies that byte.
    if (static_cast<std::size_t>(p.size()) >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, p.constData(), static_cast<std::size_t>(p.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool ok = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

EngineProcess::~EngineProcess() {
    // stop() also gives -1 for a child that a signal ended; kill() then finds m_status set and
    // does nothing.
    if (running() && stop() < 0)
        kill();
}

bool EngineProcess::start(const QString& deviceDir, const QStringList& arguments, int timeoutMs) {
    if (running())
        return false;
    QList<QByteArray> words{m_program.toLocal8Bit(), QByteArrayLiteral("--device"), deviceDir.toLocal8Bit()};
    for (const QString& argument : arguments)
        words << argument.toLocal8Bit();
    std::vector<char*> argv;
    // argv points into words, which must not change until the spawn has returned.
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return false;
    m_pid = pid;
    m_status.reset();
    // The printer socket is made first; a client that opens both devices needs the keyboard's too.
    const QString printer = deviceDir + QStringLiteral("/run/PRN1");
    const QString keyboard = deviceDir + QStringLiteral("/run/KBD1");
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (socketAccepts(printer) && socketAccepts(keyboard))
            return true;
        if (!running())
            return false;
        QThread::msleep(5);
    }
    // The child may still be running here; stop() or the destructor ends it.
    return false;
}

bool EngineProcess::running() const {
    // m_pid is checked first because waitpid takes 0 and -1 to mean other children as well.
    return m_pid > 0 && !reaped(0);
}

// Looks once when timeoutMs is 0, otherwise every 5 ms. The system hands out an end status only
// once, so it is kept in m_status.
bool EngineProcess::reaped(int timeoutMs) const {
    if (m_status)
        return true;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        // An error other than EINTR, such as no such child, counts as ended with status -1, which
        // stop() does not read as a normal exit.
        if (done == m_pid || (done < 0 && errno != EINTR)) {
            m_status = done == m_pid ? status : -1;
            return true;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
}

// Returns the exit code, also for a child that had ended before the call. -1 means never started,
// not ended in time, or ended by a signal.
int EngineProcess::stop(int timeoutMs) {
    if (m_pid <= 0)
        return -1;
    if (!m_status) {
        ::kill(m_pid, SIGTERM);
        ::kill(m_pid, SIGCONT); // a paused engine takes the signal only once it goes on
    }
    if (!reaped(timeoutMs))
        return -1;
    return WIFEXITED(*m_status) ? WEXITSTATUS(*m_status) : -1;
}

void EngineProcess::pause() {
    if (m_pid <= 0 || m_status)
        return;
    ::kill(m_pid, SIGSTOP);
    // The signal takes effect a little later: wait until the child has stopped.
    int status = 0;
    // WUNTRACED reports a stop as well as an end. If the child ended instead, this call has reaped
    // it, so its status must be kept here.
    while (::waitpid(m_pid, &status, WUNTRACED) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) || WIFSIGNALED(status))
        m_status = status;
}

void EngineProcess::resume() {
    if (m_pid > 0 && !m_status)
        ::kill(m_pid, SIGCONT);
}

void EngineProcess::kill() {
    if (m_pid <= 0 || m_status)
        return;
    ::kill(m_pid, SIGKILL);
    // Collects the ended child, so that no zombie stays.
    reaped(10000);
}
