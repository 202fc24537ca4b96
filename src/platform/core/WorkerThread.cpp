// Detached worker threads with a waitable end.
#include "platform/core/WorkerThread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform {

// Runs a procedure on a detached thread and reports its end through this State, which the thread
// and its handle own jointly. Either may therefore go first. The mutex guards both the flag and
// the code.
struct WorkerThread::State {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    unsigned code = 0;
};

std::shared_ptr<WorkerThread> WorkerThread::start(ThreadProc proc, void* argument) {
    if (!proc)
        return nullptr;
    auto state = std::make_shared<State>();
    try {
        std::thread([state, proc, argument] {
            // Runs before the lock is taken, so isFinished() and timed waits do not block for as
            // long as the procedure runs.
            const unsigned code = proc(argument);
            std::lock_guard lock(state->mutex);
            // Set under the same lock as the flag, so whoever sees finished also sees the final
            // code.
            state->code = code;
            state->finished = true;
            state->done.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    return std::shared_ptr<WorkerThread>(new WorkerThread(std::move(state)));
}

bool WorkerThread::wait(int timeoutMs) {
    std::unique_lock lock(m_state->mutex);
    if (timeoutMs < 0) {
        // The predicate covers spurious wake-ups and a thread that ended before the wait began.
        m_state->done.wait(lock, [&] { return m_state->finished; });
        return true;
    }
    return m_state->done.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return m_state->finished; });
}

bool WorkerThread::isFinished() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->finished;
}

unsigned WorkerThread::exitCode() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->code;
}

void sleepMs(unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace platform
