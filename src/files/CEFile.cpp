// The line splitter of CEFile.
#include "files/CEFile.h"

namespace {
bool isBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}
} // namespace

int CEFile::GetNextNonBlankLine(const QString& text, int pos, QString& line) {
    const qsizetype size = text.size();
    qsizetype p = pos < 0 ? size : pos;
    while (p < size && isBreak(text[p]))
        ++p;
    if (p >= size) {
        line.clear();
        return -1;
    }
    qsizetype end = p;
    while (end < size && !isBreak(text[end]))
        ++end;
    line = text.mid(p, end - p);
    p = end < size ? end + 1 : end;
    while (p < size && isBreak(text[p]))
        ++p;
    return static_cast<int>(p);
}
