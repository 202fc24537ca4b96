// The lines written to the error log "\store\Error_Log.txt" since a service started, counted by code: the
// log's length at the start is where counting begins, and each update reads the whole lines appended
// since the last one. A log that got shorter was cut or replaced: it is read again from its start. A log
// that does not exist yet has length 0, so every line of the one that appears later is new.
//
// Lines are the log viewer's (a line feed ends a line, carriage returns are dropped, the device's 8-bit
// code page); a line counts under the code of its message (ErrorLogCodes.h), a line without a message not
// at all. An update reads at most kReadBytes; a line longer than that is skipped, not counted.
#pragma once

#include "fleet/ErrorLogCodes.h"

#include <QtGlobal>

namespace fleet {

class ErrorLogGrowth {
public:
    static constexpr qint64 kReadBytes = qint64{1} << 20;

    // Takes the log's length now as the start. Needs the device's file namespace.
    ErrorLogGrowth();

    // Counts the whole lines appended since the last update (or the start).
    void update();
    QList<ErrorLogCodeCount> counts() const { return m_counter.counts(); }

private:
    qint64 m_offset = 0;     // where the next line begins
    bool m_skipping = false; // the bytes at m_offset end a line too long to count
    ErrorLogCodeCounter m_counter;
};

} // namespace fleet
