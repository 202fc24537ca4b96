// One service report written onto the USB drive, as the service report screen's worker runs it: the
// folder "\Hard Disk\HXN48 Diagnostics Files\<number>" with the diagnostics results file and the error
// log under the names that the copy-to-USB screen gives them, the report's page
// "HXN48<number> Service_Report.html" and the manifest "SHA256SUMS" (ReportFolder.h). The printer is read
// once the drive is found; the error log's last kLastLines lines go into the page. Only once the folder
// is complete and in place are the printer's counters recorded for the next report's difference
// (ServiceReportCounters.h), and only when the printer answered their read and its serial's.
#pragma once

#include "service/ServiceReportTexts.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace servicereport {

enum class Outcome { Saved, NoDrive, Failed, Stopped };
enum class Step { ReadingPrinter, CopyingResults, CopyingErrorLog, WritingReport, Saving };

// Told of each step as it begins, and of the error log's copy as it goes on (percent, 0 to 100).
using Progress = std::function<void(Step step, int percent)>;
using StopRequested = std::function<bool()>;

inline constexpr int kLastLines = 200;
// How much of the error log's end is read for its last lines.
inline constexpr qint64 kLastLinesBytes = qint64{2} << 20;
inline constexpr char16_t kReportName[] = u"Service_Report.html";

// Writes the report of `number` (ten characters that isSafeNamePart accepts) with `texts`. Any thread
// while the printer facade exists; `stopRequested` is asked between the steps and the pieces of a copy.
Outcome writeServiceReport(const QString& number, const ServiceReportTexts& texts, const Progress& progress,
                           const StopRequested& stopRequested);

// The same report as one tar archive of the folder "<number>/" (ReportArchive.h), made in memory from the
// same reading, files and page; nothing is written on the device, and the counters are not recorded.
// Nothing when `stopRequested` said stop. Any thread while the printer facade exists.
std::optional<QByteArray> serviceReportArchive(const QString& number, const ServiceReportTexts& texts,
                                               const StopRequested& stopRequested);

} // namespace servicereport
