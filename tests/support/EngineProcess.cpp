// Starting and ending the driver stand-in for tests and benchmarks.
#include "EngineProcess.h"

#include <QDeadlineTimer>
#include <QThread>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(m_program, QStringList{QStringLiteral("--device"), deviceDir} + arguments);
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    // The printer socket is made first; a client that opens both devices needs the keyboard's too.
    const QString printer = deviceDir + QStringLiteral("/run/PRN1");
    const QString keyboard = deviceDir + QStringLiteral("/run/KBD1");
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (socketAccepts(printer) && socketAccepts(keyboard))
            return true;
        if (m_process.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(5);
    }
    return false;
}

int EngineProcess::stop(int timeoutMs) {
    m_process.terminate();
    if (!m_process.waitForFinished(timeoutMs))
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void EngineProcess::kill() {
    m_process.kill();
    m_process.waitForFinished(10000);
}
