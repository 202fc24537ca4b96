// The lines of a settings file's text as CIniFile reads them: cut at line breaks, trimmed, comments,
// blank and malformed lines passed over, section headers and key lines handed on as views into the
// text. Nothing is copied or stored here, so a caller pays only for what it keeps.
#pragma once

#include <QStringView>

namespace ini {

// White space at both ends, then every double quote at both ends, then white space again, in one
// pass from each end.
inline QStringView trimmed(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin].isSpace())
        ++begin;
    while (end > begin && text[end - 1].isSpace())
        --end;
    while (begin < end && text[begin] == u'"')
        ++begin;
    while (end > begin && text[end - 1] == u'"')
        --end;
    while (begin < end && text[begin].isSpace())
        ++begin;
    while (end > begin && text[end - 1].isSpace())
        --end;
    return text.mid(begin, end - begin);
}

inline bool isBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Calls onSection(name) for each header "[name]" whose trimmed name is not empty, and onValue(key,
// value) for each line with a "=" after its first character, key and value trimmed; a line starting
// with ";" is a comment.
template <typename OnSection, typename OnValue>
void forEachLine(QStringView text, OnSection&& onSection, OnValue&& onValue) {
    qsizetype pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isBreak(text[pos]))
            ++pos;
        qsizetype end = pos;
        while (end < text.size() && !isBreak(text[end]))
            ++end;
        const QStringView line = trimmed(text.mid(pos, end - pos));
        pos = end;
        if (line.isEmpty() || line[0] == u';')
            continue;
        if (line[0] == u'[') {
            const qsizetype close = line.indexOf(u']');
            if (close < 0)
                continue;
            const QStringView name = trimmed(line.mid(1, close - 1));
            if (!name.isEmpty())
                onSection(name);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            onValue(trimmed(line.left(eq)), trimmed(line.mid(eq + 1)));
    }
}

} // namespace ini
