// Paging and searching the error log for the JSON API.
#include "remote/ErrorLogPages.h"

#include "platform/core/FileStatus.h"
#include "service/ErrorLogSearch.h"
#include "system/CESystem.h"

#include <QJsonArray>
#include <algorithm>

// Serves slices of the error log from a cached line index. Each call to page() first runs
// refresh(), which compares the file's size and time of change with those of the cached index and
// rebuilds it when either differs. A search then fills a list of matching line numbers, reused
// while text and index stay the same. Both paths count back from the end.
bool ErrorLogPages::refresh() {
    const auto file = platform::fileStatus(CESystem::SystemPathName(kErrorLogFileName));
    if (!file || file->isDirectory) {
        m_index.reset();
        m_size = -1;
        return false;
    }
    // The size and time were read before the index is built, so a line written during the build
    // shows as a change at the next call.
    if (m_index && file->size == m_size && file->modified == m_modified)
        return true;
    auto index = std::make_unique<ErrorLogIndex>();
    if (!index->open()) {
        m_index.reset();
        return false;
    }
    index->build();
    m_index = std::move(index);
    m_size = file->size;
    m_modified = file->modified;
    // The matches hold line numbers of the old index. An empty m_text equals no searched text, so
    // the next search scans again.
    m_text.clear();
    m_matches.clear();
    return true;
}

QJsonObject ErrorLogPages::page(const QString& text, qint64 offset, int limit) {
    const bool found = refresh();
    qint64 total = 0;
    if (found && !text.isEmpty()) {
        if (text != m_text) {
            m_matches.clear();
            ErrorLogSearch search(*m_index, text);
            search.scan({}, [this](const std::vector<qint64>& lines, qint64) {
                m_matches.insert(m_matches.end(), lines.begin(), lines.end());
            });
            m_text = text;
        }
        total = static_cast<qint64>(m_matches.size());
    } else if (found) {
        total = m_index->lineCount();
    }
    QJsonArray lines;
    // With 10 lines and offset 0 the first line is 9, shown as number 10; an offset past the end
    // gives no lines.
    for (qint64 i = offset; i < total && i < offset + limit; ++i) {
        // Newest first: the i-th from the end.
        const qint64 line = text.isEmpty() ? total - 1 - i : m_matches[static_cast<size_t>(total - 1 - i)];
        lines.append(QJsonObject{{QStringLiteral("number"), line + 1},
                                 {QStringLiteral("text"), m_index->lineText(line)}});
    }
    return {{QStringLiteral("found"), found},
            {QStringLiteral("total"), total},
            {QStringLiteral("offset"), offset},
            {QStringLiteral("lines"), lines}};
}
