// Worker threads that take one argument, as the device's thread API does, and sleeping.
#pragma once

#include "platform/core/SupportExport.h"

#include <memory>

namespace platform {

using ThreadProc = unsigned (*)(void* argument);

// A started thread. Dropping the handle does not stop the thread; it runs to its end on its own.
class QMT_SUPPORT_EXPORT WorkerThread {
public:
    // Starts `proc(argument)` on a new thread; nothing when no thread can be made.
    static std::shared_ptr<WorkerThread> start(ThreadProc proc, void* argument);

    // Waits for the thread to end; false when `timeoutMs` (negative: no limit) passed first.
    bool wait(int timeoutMs = -1);
    bool isFinished() const;
    // The value `proc` returned; 0 while the thread runs.
    unsigned exitCode() const;

    struct State;

private:
    explicit WorkerThread(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

QMT_SUPPORT_EXPORT void sleepMs(unsigned milliseconds);

} // namespace platform
