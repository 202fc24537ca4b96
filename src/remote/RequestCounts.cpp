// Counting answers by the class of their path.
#include "remote/RequestCounts.h"

#include <algorithm>

// Counts answers in a table keyed by path class and status, which the server's send() fills and
// counts() copies out. The login paths also begin with "/api/", so they are tested before that
// prefix. One mutex guards the table.
QString RequestCounts::handlerOf(const QString& path) {
    if (path == u"/metrics")
        return QStringLiteral("metrics");
    if (path == u"/api/v1/login" || path == u"/api/v1/token" || path == u"/api/v1/logout")
        return QStringLiteral("login");
    if (path.startsWith(u"/api/"))
        return QStringLiteral("api");
    return QStringLiteral("page");
}

void RequestCounts::count(const QString& path, int status) {
    const std::lock_guard lock(m_mutex);
    // A pair not seen before starts at 0.
    ++m_counts[{handlerOf(path), status}];
}

QList<fleet::RequestCount> RequestCounts::counts() const {
    QList<fleet::RequestCount> out;
    {
        const std::lock_guard lock(m_mutex);
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
            out.append({it.key().first, it.key().second, it.value()});
    }
    // QHash has no fixed order, so the copy is sorted, after the lock is released.
    std::sort(out.begin(), out.end(), [](const fleet::RequestCount& a, const fleet::RequestCount& b) {
        return std::tie(a.handler, a.status) < std::tie(b.handler, b.status);
    });
    return out;
}
