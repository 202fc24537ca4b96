// Reading the error log's new lines with positional reads, shared with its writers.
#include "fleet/ErrorLogGrowth.h"

#include "platform/core/CodePage.h"
#include "platform/core/FileHandle.h"
#include "service/ErrorLogIndex.h"
#include "service/ErrorLogSummary.h"
#include "system/CESystem.h"

#include <vector>

namespace fleet {
namespace {

using platform::FileHandle;

// Sharing for read and write lets the log's writers keep working meanwhile; OpenExisting keeps a
// mere look from creating the log.
FileHandle openLog() {
    return FileHandle::open(CESystem::SystemPathName(kErrorLogFileName), FileHandle::Read,
                            FileHandle::ShareRead | FileHandle::ShareWrite,
                            FileHandle::Creation::OpenExisting);
}

} // namespace

ErrorLogGrowth::ErrorLogGrowth() {
    const FileHandle log = openLog();
    m_offset = log.isOpen() ? log.size().value_or(0) : 0;
}

void ErrorLogGrowth::update() {
    const FileHandle log = openLog();
    if (!log.isOpen())
        return;
    const std::optional<std::int64_t> size = log.size();
    if (!size)
        return;
    // The end of an over-long line belonged to the old content, so skipping stops as well.
    if (*size < m_offset) {
        m_offset = 0;
        m_skipping = false;
    }
    const qint64 want = std::min<qint64>(*size - m_offset, kReadBytes);
    if (want <= 0)
        return;
    std::vector<char> bytes(static_cast<std::size_t>(want));
    const std::int64_t got = log.readAt(m_offset, bytes.data(), want);
    if (got <= 0)
        return;
    qint64 lineStart = 0;
    for (qint64 i = 0; i < got; ++i) {
        if (bytes[static_cast<std::size_t>(i)] != '\n')
            continue;
        // This line feed only ends the over-long line; its tail is dropped and counting resumes
        // behind it.
        if (m_skipping) {
            m_skipping = false;
            lineStart = i + 1;
            continue;
        }
        QByteArray line(bytes.data() + lineStart, i - lineStart);
        line.replace('\r', QByteArray());
        const QString message = errorLogMessage(platform::decodeDeviceText(line));
        if (!message.isEmpty())
            m_counter.add(message);
        lineStart = i + 1;
    }
    // A shorter read without a line feed is just an unfinished line: the offset stays, and the
    // line is read again once more of it is there.
    if (lineStart == 0 && got == kReadBytes) {
        lineStart = got; // a line longer than a whole read: skipped to its end
        m_skipping = true;
    }
    // Moves past whole lines only: with 100 bytes read and the last line feed at index 79, it
    // advances by 80 and the other 20 are read again next time.
    m_offset += lineStart;
}

} // namespace fleet
