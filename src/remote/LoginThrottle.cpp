// The per-address back-off after wrong passwords.
#include "remote/LoginThrottle.h"

#include <algorithm>

// Keeps one entry per address that failed, holding its run of failures and the time from which it
// may try again. recordFailure() first drops idle entries, then makes room if needed and sets the
// new wait, which waitMs() reads back. An address without an entry waits 0.
qint64 LoginThrottle::waitMs(const QHostAddress& address, qint64 nowMs) const {
    const auto it = m_entries.constFind(address);
    return it == m_entries.cend() ? 0 : std::max<qint64>(0, it->allowedFromMs - nowMs);
}

qint64 LoginThrottle::recordFailure(const QHostAddress& address, qint64 nowMs, int* inRow) {
    forgetIdle(nowMs);
    if (!m_entries.contains(address) && m_entries.size() >= kMaxAddresses) {
        const auto oldest =
            std::min_element(m_entries.begin(), m_entries.end(),
                             [](const Entry& a, const Entry& b) { return a.lastMs < b.lastMs; });
        m_entries.erase(oldest);
    }
    Entry& entry = m_entries[address];
    entry.failures = std::min(entry.failures + 1, 62);
    entry.lastMs = nowMs;
    // With a base of 1000 and a cap of 10000 the waits are 1000, 2000, 4000, 8000, then 10000.
    qint64 wait = m_baseMs;
    for (int i = 1; i < entry.failures && wait < m_capMs; ++i)
        wait *= 2;
    wait = std::min(wait, m_capMs);
    entry.allowedFromMs = nowMs + wait;
    if (inRow)
        *inRow = entry.failures;
    return wait;
}

void LoginThrottle::recordSuccess(const QHostAddress& address) {
    m_entries.remove(address);
}

void LoginThrottle::forgetIdle(qint64 nowMs) {
    // Twice the cap, so no entry is dropped while its wait still runs.
    const qint64 keepMs = std::max<qint64>(m_capMs, 1000) * 2;
    m_entries.removeIf([&](const auto& item) { return nowMs - item.value().lastMs > keepMs; });
}
