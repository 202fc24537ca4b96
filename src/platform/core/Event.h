// Events of the device: auto-reset (one waiter is released per set, then the event clears itself) and
// manual-reset, optionally named so that every part of the process that opens the name meets one event.
#pragma once

#include "platform/core/SupportExport.h"

#include <QString>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace platform {

class QMT_SUPPORT_EXPORT Event {
public:
    enum class Reset { Auto, Manual };

    explicit Event(Reset reset, bool initiallySet = false);

    // The process-wide event of that name, made with the given kind when it does not exist yet.
    static std::shared_ptr<Event> named(const QString& name, Reset reset = Reset::Auto,
                                        bool initiallySet = false);

    void set();
    void reset();
    // Waits until set; false when `timeoutMs` (negative: no limit) passed first. An auto-reset event
    // clears itself for the waiter it releases.
    bool wait(int timeoutMs = -1);
    // How often set() was called: lets tests observe a signal no waiter took.
    std::uint64_t setCount() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    Reset m_reset;
    bool m_set;
    std::uint64_t m_setCount = 0;
};

} // namespace platform
