// The lines of the error log "\store\Error_Log.txt" for a list that shows them: the file read once, in
// chunks, into a sparse index of line starts, and the text of any listed line read back when the list
// asks for it.
//
// The lines are those of the log viewer: every line feed ends a line (two in a row give an empty
// line), carriage returns are dropped wherever they stand, a last line without a line feed is not
// listed, and every other byte is one character of the device's 8-bit code page (Windows-1252 unless
// the device profile says otherwise).
//
// The file is read with positional reads, never mapped: a writer may truncate or replace the log while
// it is shown, and a mapping read past the new end faults the whole process (SIGBUS), whereas a read
// just comes back short. Reads also leave the bytes in the page cache instead of the process's resident
// memory. The index keeps a checkpoint (line number, offset) every `checkpointLines` lines, and sooner
// before a line that starts `checkpointBytes` or more past the last checkpoint; so it stays a small
// fraction of the file whatever its lines look like, and finding a line reads fewer than
// `checkpointBytes` bytes before it.
//
// Threads: one worker runs build() while the UI thread calls lineCount() and lineText(); open() comes
// once, before both.
#pragma once

#include "platform/core/FileHandle.h"

#include <QString>
#include <functional>
#include <mutex>
#include <vector>

// The error log's CE path, before mapping with CESystem::SystemPathName.
inline const QString kErrorLogFileName = QStringLiteral("\\store\\Error_Log.txt");

class ErrorLogIndex {
public:
    struct Tuning {
        qint64 readBytes = qint64{1} << 20; // read at once while indexing (at most 16 KiB for a line's text)
        qint64 checkpointLines = 128;
        qint64 checkpointBytes = 8192;
    };
    // Answers true once the reading is to end early.
    using StopRequested = std::function<bool()>;
    // Told the number of lines listed so far, after each chunk that listed more.
    using LinesAdded = std::function<void(qint64 lineCount)>;

    // At most this many characters of a line come back from lineText(): more than a list row shows, and
    // a line of hundreds of megabytes neither fills the memory nor holds up the screen.
    static constexpr qsizetype kLineTextLimit = 4096;

    ErrorLogIndex();
    explicit ErrorLogIndex(const Tuning& tuning);
    ErrorLogIndex(const ErrorLogIndex&) = delete;
    ErrorLogIndex& operator=(const ErrorLogIndex&) = delete;

    // Opens the mapped error log for reading, shared with other readers and writers, and takes its
    // length now as the part to list: what a writer appends later is not read. False when it cannot be
    // opened; the log then has no lines.
    bool open();

    // Lists the lines of the part taken at opening, reading it chunk by chunk from where an earlier call
    // stopped; `stopRequested` is asked before every chunk. True when that part has been read to its
    // end; false when stopped, when nothing is open, or when the file turned out shorter or could not
    // be read (the lines listed until then stay, and the listing is then over).
    bool build(const StopRequested& stopRequested = {}, const LinesAdded& linesAdded = {});

    // The number of lines listed so far.
    qint64 lineCount() const;
    // The offset just past the line feed of the last line listed so far.
    qint64 listedEnd() const;
    // Reads up to `count` bytes of the listed lines at `offset` from the open file (any thread); the
    // number read, never past listedEnd(): 0 at or past it, -1 when the file cannot be read.
    qint64 readListed(qint64 offset, char* buffer, qint64 count) const;
    // The text of listed line `line` (0 is the first), at most kLineTextLimit characters; empty when
    // there is no such line. A file changed under the index gives whatever bytes it now holds about the
    // line's old place, or nothing where the file has become shorter.
    QString lineText(qint64 line) const;

private:
    struct Checkpoint {
        qint64 line = 0; // the number of the line that starts at `offset`
        qint64 offset = 0;
    };

    const Tuning m_tuning;
    platform::FileHandle m_file;
    // The worker's own: how far the file is read, and how far it is to be read.
    qint64 m_position = 0;
    qint64 m_length = 0;

    mutable std::mutex m_mutex; // guards the three below, which only build() changes
    std::vector<Checkpoint> m_checkpoints;
    qint64 m_lineCount = 0;
    qint64 m_listedEnd = 0; // the offset just past the last listed line's line feed
};
