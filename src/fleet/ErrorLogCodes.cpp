// The code at the head of an error-log message and the bounded count of lines per code.
#include "fleet/ErrorLogCodes.h"

namespace fleet {
namespace {

// Longest run of digits after the letter, so with the letter a code word has at most seven
// characters.
constexpr qsizetype kMaxDigits = 6;

QString severityOf(QChar letter) {
    switch (letter.unicode()) {
    case 'E':
        return QStringLiteral("error");
    case 'W':
        return QStringLiteral("warning");
    case 'I':
        return QStringLiteral("info");
    default:
        return QStringLiteral("unknown");
    }
}

// QChar::isDigit would also accept the digits of other scripts, which are no part of a code.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

// The first word counts whole: "E105 Ribbon" gives "E105", while "E105: Ribbon" gives "none"
// because of the colon. "X12" keeps its code with severity "unknown".
ErrorLogCode errorLogCode(QStringView message) {
    const QStringView text = message.trimmed();
    qsizetype end = 0;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    const QStringView word = text.first(end);
    // The length test comes first, so word[0] is not read from an empty word.
    bool code = word.size() >= 2 && word.size() <= kMaxDigits + 1 && word[0] >= u'A' && word[0] <= u'Z';
    for (qsizetype i = 1; code && i < word.size(); ++i)
        code = isAsciiDigit(word[i]);
    if (!code)
        return {QStringLiteral("none"), QStringLiteral("unknown")};
    return {word.toString(), severityOf(word[0])};
}

void ErrorLogCodeCounter::add(QStringView message) {
    ErrorLogCode code = errorLogCode(message);
    auto found = m_index.constFind(code.code);
    if (found == m_index.cend()) {
        // With 200 entries a new code turns into "other", looked up again since it may already
        // have its entry; the list therefore ends at 201 entries at most.
        if (m_counts.size() >= kMaxCodes) {
            code = {QStringLiteral("other"), QStringLiteral("unknown")};
            found = m_index.constFind(code.code);
        }
        if (found == m_index.cend()) {
            found = m_index.insert(code.code, m_counts.size());
            m_counts.append({code.code, code.severity, 0});
        }
    }
    ++m_counts[*found].lines;
}

} // namespace fleet
