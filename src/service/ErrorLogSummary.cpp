// The error log's last lines and their messages.
#include "service/ErrorLogSummary.h"

#include "platform/core/CodePage.h"
#include "service/ErrorLogIndex.h"

#include <QByteArray>
#include <QHash>
#include <algorithm>

namespace {

// The length of the run of ASCII digits at `at`, at most `most`.
qsizetype digitsAt(QStringView text, qsizetype at, qsizetype most) {
    qsizetype n = 0;
    while (n < most && at + n < text.size() && text[at + n] >= u'0' && text[at + n] <= u'9')
        ++n;
    return n;
}

// The length of the date and time stamp at the start of `line` (0 when there is none).
qsizetype stampLength(QStringView line) {
    // "YYYY-MM-DD"
    if (digitsAt(line, 0, 4) != 4 || line.size() < 10 || line[4] != u'-' || digitsAt(line, 5, 2) != 2 ||
        line[7] != u'-' || digitsAt(line, 8, 2) != 2)
        return 0;
    qsizetype end = 10;
    if (end < line.size() && (line[end] == u' ' || line[end] == u'T')) {
        // "H:MM" or "HH:MM", then ":SS" and a fraction ".fff" when there
        qsizetype at = end + 1;
        const qsizetype hours = digitsAt(line, at, 2);
        if (hours > 0 && at + hours < line.size() && line[at + hours] == u':' &&
            digitsAt(line, at + hours + 1, 2) == 2) {
            at += hours + 3;
            if (at < line.size() && line[at] == u':' && digitsAt(line, at + 1, 2) == 2) {
                at += 3;
                if (at < line.size() && line[at] == u'.' && digitsAt(line, at + 1, 9) > 0)
                    at += 1 + digitsAt(line, at + 1, 9);
            }
            // The zone: "Z", or the offset from UTC "+HH:MM"
            if (at < line.size() && line[at] == u'Z')
                ++at;
            else if (at < line.size() && (line[at] == u'+' || line[at] == u'-') &&
                     digitsAt(line, at + 1, 2) == 2 && at + 3 < line.size() && line[at + 3] == u':' &&
                     digitsAt(line, at + 4, 2) == 2)
                at += 6;
            end = at;
        }
    }
    // A stamp stands apart from what follows.
    if (end < line.size() && !line[end].isSpace())
        return 0;
    return end;
}

} // namespace

QString errorLogMessage(QStringView line) {
    const QStringView trimmed = line.trimmed();
    return trimmed.mid(stampLength(trimmed)).toString().simplified();
}

QList<ErrorLogMessageCount> countErrorLogMessages(const QStringList& lines) {
    QList<ErrorLogMessageCount> counts;
    QHash<QString, qsizetype> index;
    for (const QString& line : lines) {
        QString message = errorLogMessage(line);
        if (message.isEmpty())
            continue;
        const auto found = index.constFind(message);
        if (found != index.cend()) {
            ++counts[*found].lines;
            continue;
        }
        index.insert(message, counts.size());
        counts.append({std::move(message), 1});
    }
    std::stable_sort(
        counts.begin(), counts.end(),
        [](const ErrorLogMessageCount& a, const ErrorLogMessageCount& b) { return a.lines > b.lines; });
    return counts;
}

QStringList lastErrorLogLines(const platform::FileHandle& file, qint64 length, int count, qint64 maxBytes) {
    if (count <= 0 || length <= 0 || maxBytes <= 0)
        return {};
    // One byte more than asked: whether a line feed stands before the first line.
    const qint64 from = std::max<qint64>(0, length - maxBytes - 1);
    QByteArray tail(static_cast<qsizetype>(length - from), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < tail.size()) {
        const qint64 n = file.readAt(from + got, tail.data() + got, tail.size() - got);
        if (n <= 0)
            break;
        got += static_cast<qsizetype>(n);
    }
    tail.truncate(got); // a log cut short under us gives what is left of it

    QStringList lines;
    qsizetype end = tail.lastIndexOf('\n'); // the line feed of the last listed line
    while (end >= 0 && lines.size() < count) {
        const qsizetype previous = end > 0 ? tail.lastIndexOf('\n', end - 1) : -1;
        if (previous < 0 && from > 0)
            break; // the line began before the part read
        QByteArray bytes = tail.mid(previous + 1, end - previous - 1);
        bytes.replace("\r", "");
        bytes.truncate(ErrorLogIndex::kLineTextLimit);
        lines.append(platform::decodeDeviceText(bytes));
        end = previous;
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}
