// Starting and ending the driver stand-in for tests and benchmarks.
#include "EngineProcess.h"

#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

bool socketAccepts(const QString& path) {
    const QByteArray p = path.toLocal8Bit();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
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
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    m_pid = pid;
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
    return false;
}

bool EngineProcess::running() const {
    return !reap(0);
}

bool EngineProcess::reap(int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    while (m_pid > 0) {
        int status = 0;
        const pid_t got = ::waitpid(m_pid, &status, WNOHANG);
        if (got == m_pid || (got < 0 && errno != EINTR)) {
            m_status = got == m_pid ? status : 0;
            m_pid = -1;
            break;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

int EngineProcess::stop(int timeoutMs) {
    if (m_pid > 0)
        ::kill(m_pid, SIGTERM);
    if (!reap(timeoutMs))
        return -1;
    return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

void EngineProcess::kill() {
    if (m_pid > 0)
        ::kill(m_pid, SIGKILL);
    reap(10000);
}
