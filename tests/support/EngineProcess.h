// The driver stand-in (qmt-engine) as a child process on a device folder, for integration tests and
// benchmarks. start() returns once its printer and keyboard sockets accept connections. The child is
// started with posix_spawn, not QProcess: ThreadSanitizer loses the order that this process's locks
// give its threads once QProcess has started a child, and then reports races that are none.
#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>

class EngineProcess {
public:
    // `program` is the qmt-engine executable.
    explicit EngineProcess(QString program) : m_program(std::move(program)) {}
    ~EngineProcess();
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    // Starts the engine on `deviceDir`; false when it does not serve within `timeoutMs`.
    bool start(const QString& deviceDir, const QStringList& arguments = {}, int timeoutMs = 10000);
    // SIGTERM, then waits for the exit; the exit code, or -1 when it did not end in time or not by exit.
    int stop(int timeoutMs = 10000);
    // SIGKILL: the engine dies without closing anything.
    void kill();
    bool running() const;

private:
    // Waits up to `timeoutMs` for the child to end; false when it is still running.
    bool reap(int timeoutMs) const;

    QString m_program;
    mutable pid_t m_pid = -1; // -1 once the child has been waited for
    mutable int m_status = 0; // its wait status then
};

// True once something accepts connections on the Unix socket at `path`.
bool socketAccepts(const QString& path);
