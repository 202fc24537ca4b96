// CPathSeparator: walks a path one component at a time from the left, "\" being the only separator.
#pragma once

#include "platform/core/SupportExport.h"

#include <QString>

class QMT_SUPPORT_EXPORT CPathSeparator {
public:
    CPathSeparator() = default;
    explicit CPathSeparator(const QString& path) : m_strPath(path) {}

    // Delivers the next component into `component`: the text up to the next "\", or the single
    // character "\" when the separator stands at the current position (a leading or doubled one).
    // False, with `component` empty, once the path is used up.
    bool GetNextFileOrDirDown(QString& component);

private:
    QString m_strPath;
    int m_nPos = 0;
};
