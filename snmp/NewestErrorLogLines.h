// The newest lines of the error log "\store\Error_Log.txt" for the alert table: each line's message and
// the local time of its stamp ("2026-05-04 10:38:09", also with a "T"), oldest first. Lines without a
// message are left out.
#pragma once

#include "snmp/PrinterMib.h"

namespace snmp {

// At most `count` of the newest lines, read from the last 64 KiB of the log; none when it cannot be read.
QList<ErrorLogEntry> newestErrorLogLines(int count);

} // namespace snmp
