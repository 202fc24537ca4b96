// The listed lines of the error log that contain a text, whatever its letter case: a line matches when
// its text as the viewer shows it (decoded from the device's code page, carriage returns dropped),
// case-folded, contains the case-folded text (QString::toCaseFolded, Unicode's simple case folding).
//
// The search reads the lines the index has listed through the index's open file, in large chunks, and
// compares bytes (CaseFoldedFinder), never decoded text; it keeps only the numbers of the lines it
// reports, and a line counts once however often the text stands in it. It goes no further than the
// index has listed, so every line it reports has the index's number and text; while the index still
// reads, a later scan() goes on from where the last one ended.
//
// Threads: scan() on one worker while the index's worker lists and the UI thread reads lines.
#pragma once

#include "service/CaseFoldedFinder.h"
#include "service/ErrorLogIndex.h"

#include <QStringView>
#include <functional>
#include <vector>

class ErrorLogSearch {
public:
    struct Tuning {
        qint64 readBytes = qint64{256} << 10; // read at once: a chunk stays in the cache while it is searched
        qint64 reportBytes = qint64{1} << 20; // matches are told after about this much, and at the end
    };
    using StopRequested = ErrorLogIndex::StopRequested;
    // Told the numbers of the lines found since the last call (ascending; 0 is the first line) and the
    // number of matching lines found so far.
    using MatchesFound = std::function<void(const std::vector<qint64>& lines, qint64 matchCount)>;

    ErrorLogSearch(const ErrorLogIndex& index, QStringView text);
    ErrorLogSearch(const ErrorLogIndex& index, QStringView text, const Tuning& tuning);
    ErrorLogSearch(const ErrorLogSearch&) = delete;
    ErrorLogSearch& operator=(const ErrorLogSearch&) = delete;

    // Searches the lines the index has listed by now, from where an earlier call ended; `stopRequested`
    // is asked before every chunk. True when it has reached the listed end (or the file, cut short, ended
    // first: the search is then over); false when stopped. Matches found before a stop are told by the
    // next call.
    bool scan(const StopRequested& stopRequested = {}, const MatchesFound& matchesFound = {});

    qint64 matchCount() const { return m_matchCount; }

private:
    // Finds the matching lines of the chunk's first `size` bytes.
    void searchChunk(char* chunk, qint64 size);

    const ErrorLogIndex& m_index;
    const Tuning m_tuning;
    const CaseFoldedFinder m_finder;
    // What a chunk carries of the line before it is shorter than the text, so a text that runs from one
    // chunk into the next is found, and none is found twice.
    const qint64 m_carryLimit;
    std::vector<char> m_chunk; // the end of the line before the chunk (`m_carried` bytes), then the chunk
    qint64 m_carried = 0;
    qint64 m_position = 0; // the next byte to read
    qint64 m_line = 0;     // the number of the line that byte is in
    bool m_lineMatched = false;
    bool m_over = false;
    qint64 m_matchCount = 0;
    std::vector<qint64> m_found; // not yet told
    qint64 m_unreported = 0;     // bytes searched since matches were last told
};
