// Indexing the error log in chunks and reading its lines back by positional reads.
#include "service/ErrorLogIndex.h"

#include "platform/core/CodePage.h"
#include "system/CESystem.h"

#include <algorithm>
#include <cstring>

namespace {

// The most a line's lookup reads at once.
constexpr qint64 kLookupPieceBytes = 16 * 1024;

// Null when no line feed is left. Starting at `end` searches zero bytes, so stepping past a feed
// that closes the chunk ends the caller's loop.
const char* nextLineFeed(const char* from, const char* end) {
    return static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
}

} // namespace

ErrorLogIndex::ErrorLogIndex() : ErrorLogIndex(Tuning{}) {}

ErrorLogIndex::ErrorLogIndex(const Tuning& tuning)
    : m_tuning{std::max<qint64>(tuning.readBytes, 1), std::max<qint64>(tuning.checkpointLines, 1),
               std::max<qint64>(tuning.checkpointBytes, 1)},
      m_checkpoints{Checkpoint{}} {}

bool ErrorLogIndex::open() {
    m_file =
        platform::FileHandle::open(CESystem::SystemPathName(kErrorLogFileName), platform::FileHandle::Read,
                                   platform::FileHandle::ShareRead | platform::FileHandle::ShareWrite,
                                   platform::FileHandle::Creation::OpenExisting);
    m_length = m_file.isOpen() ? m_file.size().value_or(0) : 0;
    return m_file.isOpen();
}

bool ErrorLogIndex::build(const StopRequested& stopRequested, const LinesAdded& linesAdded) {
    if (!m_file.isOpen())
        return false;
    // The buffer is no larger than what is left to read; the lower bound of 1 also keeps the
    // clamp's range valid.
    std::vector<char> chunk(
        static_cast<std::size_t>(std::clamp<qint64>(m_length - m_position, 1, m_tuning.readBytes)));
    std::vector<Checkpoint> added;
    // Only this thread changes the index, so it reads its own state without the lock.
    qint64 lines = m_lineCount;
    qint64 listedEnd = m_listedEnd;
    Checkpoint last = m_checkpoints.back();
    while (m_position < m_length) {
        if (stopRequested && stopRequested())
            return false;
        const qint64 want = std::min<qint64>(static_cast<qint64>(chunk.size()), m_length - m_position);
        const qint64 got = m_file.readAt(m_position, chunk.data(), want);
        if (got <= 0) {
            // With the length pulled back to the position, a later call finds nothing left to
            // read.
            m_length = m_position; // truncated under us, or unreadable: the listing ends here
            return false;
        }
        const char* const begin = chunk.data();
        const char* const end = begin + got;
        for (const char* lf = nextLineFeed(begin, end); lf; lf = nextLineFeed(lf + 1, end)) {
            ++lines;
            listedEnd = m_position + (lf + 1 - begin);
            if (lines - last.line >= m_tuning.checkpointLines ||
                listedEnd - last.offset >= m_tuning.checkpointBytes) {
                last = {lines, listedEnd};
                added.push_back(last);
            }
        }
        m_position += got;
        // A chunk inside one long line publishes nothing, but the position has moved on, so the
        // line is counted when its feed turns up in a later chunk.
        if (lines == m_lineCount)
            continue;
        {
            // The three change together, so a reader never sees a line count that its checkpoints
            // and end offset do not cover.
            const std::lock_guard lock(m_mutex);
            m_checkpoints.insert(m_checkpoints.end(), added.begin(), added.end());
            m_lineCount = lines;
            m_listedEnd = listedEnd;
        }
        added.clear();
        // Called after the lock is released, so the callback may itself call lineCount() or
        // lineText().
        if (linesAdded)
            linesAdded(lines);
    }
    return true;
}

qint64 ErrorLogIndex::lineCount() const {
    const std::lock_guard lock(m_mutex);
    return m_lineCount;
}

qint64 ErrorLogIndex::listedEnd() const {
    const std::lock_guard lock(m_mutex);
    return m_listedEnd;
}

qint64 ErrorLogIndex::readListed(qint64 offset, char* buffer, qint64 count) const {
    const qint64 end = listedEnd();
    if (offset < 0 || offset >= end || count <= 0)
        return 0;
    return m_file.readAt(offset, buffer, std::min(count, end - offset));
}

QString ErrorLogIndex::lineText(qint64 line) const {
    qint64 pos = 0;
    qint64 to = 0;
    qint64 skip = 0;
    {
        const std::lock_guard lock(m_mutex);
        if (line < 0 || line >= m_lineCount)
            return {};
        const auto after = std::upper_bound(m_checkpoints.begin(), m_checkpoints.end(), line,
                                            [](qint64 l, const Checkpoint& c) { return l < c.line; });
        const Checkpoint& from = *(after - 1);
        pos = from.offset;
        skip = line - from.line;
        to = after != m_checkpoints.end() ? after->offset : m_listedEnd;
    }
    QByteArray text;
    char piece[kLookupPieceBytes];
    const qint64 pieceBytes = std::min(kLookupPieceBytes, m_tuning.readBytes);
    while (pos < to) {
        const qint64 got = m_file.readAt(pos, piece, std::min(pieceBytes, to - pos));
        if (got <= 0)
            break;
        pos += got;
        const char* p = piece;
        const char* const end = piece + got;
        for (; skip > 0 && p < end; --skip) {
            const char* lf = nextLineFeed(p, end);
            // Leaving by `break` bypasses the decrement, so the same feed is still looked for in
            // the next piece.
            if (!lf) {
                p = end;
                break;
            }
            p = lf + 1;
        }
        for (; p < end; ++p) {
            // The limit counts kept bytes only; dropped carriage returns do not use it up.
            if (*p == '\n' || text.size() == kLineTextLimit)
                return platform::decodeDeviceText(text);
            if (*p != '\r')
                text.append(*p);
        }
    }
    return platform::decodeDeviceText(text);
}
