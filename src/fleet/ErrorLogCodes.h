// The code and severity of an error-log message, and the count of new lines per code. A message begins
// with its code, a capital letter and one to six digits ("E105 Ribbon end detected"); the letter gives the
// severity: E error, W warning, I information. The number of codes counted is bounded, so that a log of
// unexpected text cannot grow the metrics without end: codes past the bound count under "other".
#pragma once

#include "fleet/PrinterMetrics.h"

#include <QHash>
#include <QList>
#include <QStringView>

namespace fleet {

struct ErrorLogCode {
    QString code;     // "none" when the message has no code
    QString severity; // "error", "warning", "info" or "unknown"
    bool operator==(const ErrorLogCode&) const = default;
};

// The code of a message (its text after the line's date and time stamp).
ErrorLogCode errorLogCode(QStringView message);

class ErrorLogCodeCounter {
public:
    static constexpr qsizetype kMaxCodes = 200;

    void add(QStringView message);
    // Every code counted, in the order of its first line.
    QList<ErrorLogCodeCount> counts() const { return m_counts; }

private:
    QList<ErrorLogCodeCount> m_counts;
    QHash<QString, qsizetype> m_index; // code -> position in m_counts
};

} // namespace fleet
