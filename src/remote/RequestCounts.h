// The requests the remote service answered, by handler and HTTP status, for its own metrics. The handler
// is the class of the request's path: "metrics", "login" (login, token, logout), "api" (the rest of
// /api/), "page" (everything else, the page's files and unknown paths), so the counts stay few whatever
// paths clients send.
#pragma once

#include "fleet/PrinterMetrics.h"

#include <QHash>
#include <QString>
#include <mutex>

class RequestCounts {
public:
    // Counts one answer to a request for `path` (as it came, still encoded).
    void count(const QString& path, int status);
    // Every handler and status counted, in a fixed order (any thread).
    QList<fleet::RequestCount> counts() const;

    static QString handlerOf(const QString& path);

private:
    mutable std::mutex m_mutex;
    QHash<QPair<QString, int>, quint64> m_counts;
};
