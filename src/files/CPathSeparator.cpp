// The path walker.
#include "files/CPathSeparator.h"

#include <algorithm>

bool CPathSeparator::GetNextFileOrDirDown(QString& component) {
    component.clear();
    if (m_nPos >= m_strPath.size())
        return false;
    qsizetype sep = m_strPath.indexOf(u'\\', m_nPos);
    if (sep < 0)
        sep = m_strPath.size();
    // A name also consumes the separator after it, so "\a\b" yields "\", "a", "b".
    if (sep == m_nPos)
        component = QStringLiteral("\\");
    else
        component = m_strPath.mid(m_nPos, sep - m_nPos);
    // Without a further separator, sep + 1 would lie past the end.
    m_nPos = static_cast<int>(std::min<qsizetype>(sep + 1, m_strPath.size()));
    return !component.isEmpty();
}
