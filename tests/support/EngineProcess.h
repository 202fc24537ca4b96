// The driver stand-in (qmt-engine) as a child process on a device folder, for integration tests and
// benchmarks. start() returns once its printer and keyboard sockets accept connections.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

class EngineProcess {
public:
    // `program` is the qmt-engine executable.
    explicit EngineProcess(QString program) : m_program(std::move(program)) {}
    ~EngineProcess();

    // Starts the engine on `deviceDir`; false when it does not serve within `timeoutMs`.
    bool start(const QString& deviceDir, const QStringList& arguments = {}, int timeoutMs = 10000);
    // SIGTERM, then waits for the exit; the exit code, or -1 when it did not end in time.
    int stop(int timeoutMs = 10000);
    // SIGKILL: the engine dies without closing anything.
    void kill();
    bool running() const { return m_process.state() != QProcess::NotRunning; }

private:
    QString m_program;
    QProcess m_process;
};

// True once something accepts connections on the Unix socket at `path`.
bool socketAccepts(const QString& path);
