// The error log's last lines through the service logic's reader, with their stamps.
#include "snmp/NewestErrorLogLines.h"

#include "platform/core/FileHandle.h"
#include "service/ErrorLogIndex.h"
#include "service/ErrorLogSummary.h"
#include "system/CESystem.h"

namespace snmp {
namespace {

// Opens the log for shared reading, takes its size once and lets the reader cut the last lines
// from that span. Lines whose message comes out empty are dropped, so fewer than `count` entries
// can come back.
constexpr qint64 kReadBytes = 64 * 1024;

QDateTime stampOf(const QString& line) {
    // The first 19 characters hold the stamp: "2026-05-04T10:38:09" gets a space at index 10 and
    // then fits the one format. Text that does not parse gives an invalid time.
    QString stamp = line.left(19);
    if (stamp.size() > 10 && stamp[10] == u'T')
        stamp[10] = u' ';
    return QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

QList<ErrorLogEntry> newestErrorLogLines(int count) {
    using platform::FileHandle;
    const FileHandle log =
        FileHandle::open(CESystem::SystemPathName(kErrorLogFileName), FileHandle::Read,
                         FileHandle::ShareRead | FileHandle::ShareWrite, FileHandle::Creation::OpenExisting);
    if (!log.isOpen())
        return {};
    const std::optional<std::int64_t> size = log.size();
    if (!size)
        return {};
    QList<ErrorLogEntry> entries;
    for (const QString& line : lastErrorLogLines(log, *size, count, kReadBytes)) {
        QString message = errorLogMessage(line);
        if (!message.isEmpty())
            entries.append({stampOf(line), std::move(message)});
    }
    return entries;
}

} // namespace snmp
