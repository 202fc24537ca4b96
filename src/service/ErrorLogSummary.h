// The error log in the service report: its last lines, read from the end of the file, and the number of
// those lines per message.
//
// A line's message is its text after the date and time stamp it begins with. The stamp is a date
// "YYYY-MM-DD", then, after a space or a "T", a time "H:MM" or "HH:MM:SS", the seconds possibly with a
// decimal fraction, and then possibly the zone ("Z" or "+01:00"); the time may be left out. The white space
// around the message is dropped and each run of white space inside it counts as one space, so that
// "2026-12-01 10:22:13  E0412  Cutter jam" and "2026-12-02 08:00:01 E0412 Cutter jam" have the one message
// "E0412 Cutter jam". A line without a stamp is its own message. A blank line, or a stamp alone, has no
// message and is not counted.
#pragma once

#include "platform/core/FileHandle.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The message of one line of the error log; empty when it has none.
QString errorLogMessage(QStringView line);

struct ErrorLogMessageCount {
    QString message;
    qsizetype lines = 0;
    bool operator==(const ErrorLogMessageCount&) const = default;
};

// The messages of `lines` with the number of lines of each: the most lines first, and messages with as
// many lines in the order of their first line.
QList<ErrorLogMessageCount> countErrorLogMessages(const QStringList& lines);

// The last `count` lines of the first `length` bytes of the open error log `file`, oldest first, as the
// log viewer lists them (ErrorLogIndex.h: a line feed ends a line, carriage returns are dropped, a last
// line without a line feed is not listed, the bytes are the device's 8-bit text, at most
// ErrorLogIndex::kLineTextLimit characters of a line). Only lines within the last `maxBytes` bytes are
// read: a line that begins before them is not listed. Fewer lines when the file has fewer, or cannot be
// read.
QStringList lastErrorLogLines(const platform::FileHandle& file, qint64 length, int count, qint64 maxBytes);
