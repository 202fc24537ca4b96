// Auto-reset, manual-reset and named events.
#include "platform/core/Event.h"

#include <QHash>
#include <chrono>

namespace platform {

// Setters and waiters share one flag under a mutex: set() raises it and wakes one waiter or all,
// and wait() sleeps until it sees the flag up, lowering it again for an auto-reset event before
// the mutex is released, so that one set lets one waiter through.
Event::Event(Reset reset, bool initiallySet) : m_reset(reset), m_set(initiallySet) {}

std::shared_ptr<Event> Event::named(const QString& name, Reset reset, bool initiallySet) {
    static std::mutex registryMutex;
    static QHash<QString, std::weak_ptr<Event>> registry;
    std::lock_guard lock(registryMutex);
    // An unknown name and an event that has since died both lock to null, and a new event is made.
    // For a live event the kind and initial state passed in are ignored.
    if (auto existing = registry.value(name).lock())
        return existing;
    auto event = std::make_shared<Event>(reset, initiallySet);
    registry.insert(name, event);
    return event;
}

void Event::set() {
    std::lock_guard lock(m_mutex);
    m_set = true;
    ++m_setCount;
    if (m_reset == Reset::Auto)
        m_cv.notify_one();
    else
        m_cv.notify_all();
}

void Event::reset() {
    std::lock_guard lock(m_mutex);
    m_set = false;
}

bool Event::wait(int timeoutMs) {
    std::unique_lock lock(m_mutex);
    const auto isSet = [&] { return m_set; };
    if (timeoutMs < 0)
        m_cv.wait(lock, isSet);
    else if (!m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), isSet))
        return false;
    if (m_reset == Reset::Auto)
        m_set = false;
    return true;
}

std::uint64_t Event::setCount() const {
    std::lock_guard lock(m_mutex);
    return m_setCount;
}

} // namespace platform
