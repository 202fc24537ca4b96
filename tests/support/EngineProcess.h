// The driver stand-in (qmt-engine) as a child process on a device folder, for integration tests and
// benchmarks. start() returns once its printer and keyboard sockets accept connections. The child is
// started with posix_spawn rather than QProcess: after QProcess has started a child, the thread
// sanitizer no longer sees the test process's own locks, and reports their data as races.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>

class EngineProcess {
public:
    // `program` is the qmt-engine executable.
    explicit EngineProcess(QString program) : m_program(std::move(program)) {}
    ~EngineProcess();
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    // Starts the engine on `deviceDir` (its standard output discarded, its errors on ours); false when
    // it does not serve within `timeoutMs`.
    bool start(const QString& deviceDir, const QStringList& arguments = {}, int timeoutMs = 10000);
    // SIGTERM, then waits for the exit; the exit code, or -1 when it did not end in time.
    int stop(int timeoutMs = 10000);
    // SIGKILL: the engine dies without closing anything.
    void kill();
    // SIGSTOP and SIGCONT: the engine stops answering, with its sockets still accepting, and goes on.
    void pause();
    void resume();
    bool running() const;

private:
    // Collects the child's end when it has come, within `timeoutMs` (0: only look).
    bool reaped(int timeoutMs) const;

    QString m_program;
    pid_t m_pid = -1;
    mutable std::optional<int> m_status; // the wait status, once the child has ended
};

// Writes `text` as the file `name` of the stand-in's folder of the device at `deviceDir` (its state or
// control file), making the folder; false when it cannot be written whole.
bool writeEngineFile(const QString& deviceDir, const QString& name, const QByteArray& text);

// True once something accepts connections on the Unix socket at `path`.
bool socketAccepts(const QString& path);
