// The engine's sockets: listens on <run_dir>/PRN1 and <run_dir>/KBD1 (the folder owner-only), serves
// each connection on its own thread, and on SIGTERM or SIGINT ends every pause at once, closes every
// connection and removes the sockets.
//
// At most kMaxConnections connections are open. A client beyond them takes the place of an idle one:
// one whose answer waits for it to read first, else of the peer process holding the most connections,
// one that has never had an answer before one that has, and of those the one idle longest. A connection
// in the middle of a request is never closed for another; when every connection is, the new client is
// turned away. A client that takes no part of an answer for kSendTimeoutMs is closed. All of these are
// noted in the log.
#pragma once

#include "engine/Engine.h"

#include <QString>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace engine {

class EngineServer {
public:
    static constexpr std::size_t kMaxConnections = 64;
    // A client reads its answer as it comes: one that takes none of it for this long does not read.
    static constexpr int kSendTimeoutMs = 2000;
    // While pages are queued the main loop advances the engine this often, so that a page finishes
    // printing, and the sensors follow it, while no request comes in; with none queued it sleeps.
    static constexpr int kTickMs = 50;

    EngineServer(Engine& engine, const QString& runDir);
    ~EngineServer();
    EngineServer(const EngineServer&) = delete;
    EngineServer& operator=(const EngineServer&) = delete;

    // False (with a message) when a socket cannot be made.
    bool listen();
    // Serves until SIGTERM or SIGINT; returns the exit status.
    int run();

private:
    using Clock = std::chrono::steady_clock;
    struct Connection {
        Connection(int socket, DriverDevice of, int process, Clock::time_point now)
            : fd(socket), device(of), peer(process), active(now) {}
        int fd;
        DriverDevice device;
        int peer;                 // the client's process id, 0 when unknown
        Clock::time_point active; // when it last sent or was answered
        bool answered = false;    // it has had an answer
        bool busy = false;        // a request of it is being served
        bool blocked = false;     // its answer waits for it to read
        bool evicted = false;     // closed to make room; its thread is ending
        std::thread thread;
    };
    void accept(int listener, DriverDevice device);
    // The connection to close for a new client, or none when every one is busy; under m_mutex.
    Connection* evictionCandidate(Clock::time_point now);
    void serve(Connection& connection);
    // Sends an answer; false when the client is gone or does not read it.
    bool sendAnswer(Connection& connection, const QByteArray& frame);
    // Ends the main loop's wait when it waits for a request only and pages have been queued; under
    // m_mutex.
    void wakeForQueuedPages();
    // Waits `ms`, or less when the server stops; false when it stopped.
    bool pause(int ms);
    void closeAll();

    Engine& m_engine;
    QString m_runDir;
    int m_printer = -1;
    int m_keyboard = -1;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    // The main loop wakes every kTickMs, for queued pages; under m_mutex.
    bool m_ticking = false;
    // A byte written to it ends the main loop's wait.
    int m_wakePipe[2] = {-1, -1};
    std::list<Connection> m_connections; // a list, so that a connection stays where its thread sees it
};

} // namespace engine
