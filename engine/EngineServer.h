// The engine's sockets: listens on <run_dir>/PRN1 and <run_dir>/KBD1, serves each connection on its
// own thread, and on SIGTERM or SIGINT closes every connection and removes the sockets.
#pragma once

#include "engine/Engine.h"

#include <QString>
#include <list>
#include <mutex>
#include <thread>

namespace engine {

class EngineServer {
public:
    EngineServer(Engine& engine, const QString& runDir);
    ~EngineServer();
    EngineServer(const EngineServer&) = delete;
    EngineServer& operator=(const EngineServer&) = delete;

    // False (with a message) when a socket cannot be made.
    bool listen();
    // Serves until SIGTERM or SIGINT; returns the exit status.
    int run();

private:
    struct Connection {
        int fd;
        std::thread thread;
    };
    void accept(int listener, DriverDevice device);
    void serve(int fd, DriverDevice device);
    void closeAll();

    Engine& m_engine;
    QString m_runDir;
    int m_printer = -1;
    int m_keyboard = -1;
    std::mutex m_mutex;
    std::list<Connection> m_connections;
};

} // namespace engine
