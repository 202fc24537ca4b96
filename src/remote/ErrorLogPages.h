// Pages of the error log for the JSON API, newest line first, and its search: the same index and the
// same case-folded search as the error log screen (service/ErrorLogIndex.h, service/ErrorLogSearch.h).
// The index of the log is kept while the file stays the same (size and time of change), and so are the
// matches of the last text searched, so that turning pages reads only the lines shown. One thread at a
// time.
#pragma once

#include "service/ErrorLogIndex.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <vector>

class ErrorLogPages {
public:
    static constexpr int kMaxLimit = 500;
    static constexpr int kMaxTextLength = 200;

    // The lines (or, with a `text`, the matching lines) newest first, skipping `offset` of them, at most
    // `limit`: {"found": bool, "total": n, "offset": n, "lines": [{"number": n, "text": "..."}]}, numbers
    // counting from 1 at the log's first line. A missing log has no lines and "found": false.
    QJsonObject page(const QString& text, qint64 offset, int limit);

private:
    // Makes the index afresh when the file changed; false when there is no log to read.
    bool refresh();

    std::unique_ptr<ErrorLogIndex> m_index;
    qint64 m_size = -1;
    QDateTime m_modified;
    QString m_text;
    std::vector<qint64> m_matches; // the matching lines of m_text, ascending
};
