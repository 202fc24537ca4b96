// One reading of the printer for its metrics, through the printer facade: the link, identity, lifetime
// counters, sensor states, analogue readings and head temperature, the error log's new lines, and the
// times of the last calibration and service report. A value counts as read only when the driver answered
// its request: a refused or unanswered request, or a facade on its emulated values, leaves it absent.
#pragma once

#include "fleet/ErrorLogGrowth.h"
#include "fleet/PrinterMetrics.h"

#include <QDateTime>
#include <optional>

namespace fleet {

class PrinterMetricsReader {
public:
    // `serviceStart`: when the service began, reported with the metrics. Takes the error log's length now
    // as where its new lines begin.
    explicit PrinterMetricsReader(const QDateTime& serviceStart);

    // Reads everything above; the facade must exist. One thread at a time.
    PrinterMetrics read();
    // Whether the printer prints, cuts or holds a print; absent when the driver did not answer.
    static std::optional<bool> printing();

private:
    QDateTime m_serviceStart;
    ErrorLogGrowth m_errorLog;
};

} // namespace fleet
