// Searching the listed lines of the error log chunk by chunk.
#include "service/ErrorLogSearch.h"

#include <algorithm>
#include <cstring>

namespace {

// The line feeds in [begin, end), counted a block at a time into byte counters (a vector loop).
qint64 countLineFeeds(const char* begin, const char* end) {
    constexpr qsizetype kLanes = 32;
    constexpr qsizetype kBlock = kLanes * 255; // no byte counter overflows within a block
    qint64 count = 0;
    while (end - begin >= kLanes) {
        const qsizetype block = std::min<qsizetype>(end - begin, kBlock) / kLanes * kLanes;
        unsigned char lanes[kLanes] = {};
        for (qsizetype at = 0; at < block; at += kLanes)
            for (qsizetype i = 0; i < kLanes; ++i)
                lanes[i] += static_cast<unsigned char>(begin[at + i] == '\n');
        for (const unsigned char n : lanes)
            count += n;
        begin += block;
    }
    return count + std::count(begin, end, '\n');
}

// The line's text drops every carriage return. One just before a line feed stands between two lines and
// no text can hold it, so it can stay; where any other one stands (the last byte of a chunk may be
// followed by anything), all of them go. Returns the new size.
qint64 dropReturnsInsideLines(char* begin, qint64 size) {
    if (size == 0)
        return 0;
    unsigned char inside = begin[size - 1] == '\r';
    for (qint64 i = 0; i + 1 < size; ++i)
        inside |= static_cast<unsigned char>((begin[i] == '\r') & (begin[i + 1] != '\n'));
    if (!inside)
        return size;
    return std::remove(begin, begin + size, '\r') - begin;
}

} // namespace

ErrorLogSearch::ErrorLogSearch(const ErrorLogIndex& index, QStringView text)
    : ErrorLogSearch(index, text, Tuning{}) {}

ErrorLogSearch::ErrorLogSearch(const ErrorLogIndex& index, QStringView text, const Tuning& tuning)
    : m_index(index), m_tuning{std::max<qint64>(tuning.readBytes, 1),
                               std::max<qint64>(tuning.reportBytes, 1)},
      m_finder(text), m_carryLimit(std::max<qint64>(m_finder.size() - 1, 0)) {}

bool ErrorLogSearch::scan(const StopRequested& stopRequested, const MatchesFound& matchesFound) {
    const qint64 end = m_over ? m_position : m_index.listedEnd();
    if (!m_finder.canMatch())
        m_position = end; // no line can hold the text: nothing to read
    while (m_position < end) {
        if (stopRequested && stopRequested())
            return false;
        const qint64 want = std::min(m_tuning.readBytes, end - m_position);
        if (static_cast<qint64>(m_chunk.size()) < m_carryLimit + want)
            m_chunk.resize(static_cast<std::size_t>(m_carryLimit + want)); // the carried bytes stay
        const qint64 got = m_index.readListed(m_position, m_chunk.data() + m_carried, want);
        if (got <= 0) {
            m_over = true; // cut short under the index: the search ends here, as the listing did
            break;
        }
        m_position += got;
        const qint64 size = m_carried + dropReturnsInsideLines(m_chunk.data() + m_carried, got);
        searchChunk(m_chunk.data(), size);
        m_unreported += got;
        if (matchesFound && !m_found.empty() && m_unreported >= m_tuning.reportBytes) {
            matchesFound(m_found, m_matchCount);
            m_found.clear();
            m_unreported = 0;
        }
    }
    if (matchesFound && !m_found.empty())
        matchesFound(m_found, m_matchCount);
    m_found.clear();
    m_unreported = 0;
    return true;
}

void ErrorLogSearch::searchChunk(char* chunk, qint64 size) {
    const char* at = chunk;
    const char* const end = chunk + size;
    const char* counted = chunk; // line feeds before it are in m_line
    if (m_lineMatched) {
        const char* lf = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(size)));
        if (!lf) {
            m_carried = 0;
            return; // the whole chunk is the rest of a line that has matched
        }
        ++m_line;
        m_lineMatched = false;
        at = counted = lf + 1;
    }
    while (const char* hit = m_finder.find(at, end)) {
        m_line += countLineFeeds(counted, hit);
        m_found.push_back(m_line);
        ++m_matchCount;
        // The text holds no line feed, so the line it stands in goes on at least to its end.
        const char* lf =
            static_cast<const char*>(std::memchr(hit, '\n', static_cast<std::size_t>(end - hit)));
        if (!lf) {
            m_lineMatched = true;
            m_carried = 0;
            return;
        }
        ++m_line;
        at = counted = lf + 1;
    }
    m_line += countLineFeeds(counted, end);
    // The unfinished line's last bytes go before the next chunk.
    const char* lineStart = counted;
    if (const void* lastLf = memrchr(counted, '\n', static_cast<std::size_t>(end - counted)))
        lineStart = static_cast<const char*>(lastLf) + 1;
    m_carried = std::min<qint64>(end - lineStart, m_carryLimit);
    std::memmove(chunk, end - m_carried, static_cast<std::size_t>(m_carried));
}
