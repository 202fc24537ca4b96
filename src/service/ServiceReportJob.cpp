// The steps of writing a service report.
#include "service/ServiceReportJob.h"

#include "platform/core/FileHandle.h"
#include "service/ExportNames.h"
#include "service/ReportArchive.h"
#include "service/ReportFolder.h"
#include "service/ServiceReportHtml.h"
#include "system/CESystem.h"

#include <algorithm>

using platform::FileHandle;

namespace servicereport {
namespace {

// A source file of the device's store, open for reading while others may write it.
FileHandle openSource(const wchar_t* cePath) {
    return FileHandle::open(CESystem::SystemPathName(cePath), FileHandle::Read,
                            FileHandle::ShareRead | FileHandle::ShareWrite,
                            FileHandle::Creation::OpenExisting);
}

Outcome outcomeOf(ReportFolder::Result result) {
    switch (result) {
    case ReportFolder::Result::Done:
        return Outcome::Saved;
    case ReportFolder::Result::NoDrive:
        return Outcome::NoDrive;
    case ReportFolder::Result::Failed:
        return Outcome::Failed;
    case ReportFolder::Result::Stopped:
        return Outcome::Stopped;
    }
    return Outcome::Failed;
}

// Everything after the drive is found; the folder is left partial when this is not Done. `Target` is a
// ReportFolder or a ReportArchive.
template <typename Target>
ReportFolder::Result writeInto(Target& folder, const QString& number, const ServiceReportTexts& texts,
                               const Progress& progress, const StopRequested& stopRequested,
                               ServiceReportContent& content) {
    using Result = ReportFolder::Result;
    const auto stopped = [&] { return stopRequested && stopRequested(); };

    progress(Step::ReadingPrinter, 0);
    content.number = number;
    const std::optional<PrinterSnapshot> printer = PrinterSnapshot::take(stopRequested);
    if (!printer)
        return Result::Stopped;
    content.printer = *printer;
    if (content.printer.serialRead)
        content.previous = lastServiceReport(content.printer.serial);
    content.history = ReadCalibrationHistory();

    progress(Step::CopyingResults, 0);
    if (const FileHandle results = openSource(exportnames::kResultsFile); results.isOpen()) {
        content.resultsFileFound = true;
        const QString name = exportnames::exportedName(number, QString::fromUtf16(exportnames::kResultsName));
        qint64 copied = 0;
        const Result r = folder.copyFile(
            results, results.size().value_or(0), name, [&](QByteArrayView piece) { copied += piece.size(); },
            stopRequested);
        if (r != Result::Done)
            return r;
        content.files.append({name, copied});
    }

    progress(Step::CopyingErrorLog, 0);
    if (const FileHandle log = openSource(exportnames::kErrorLog); log.isOpen()) {
        content.errorLogFound = true;
        const qint64 length = log.size().value_or(0);
        const QString name =
            exportnames::exportedName(number, QString::fromUtf16(exportnames::kErrorLogName));
        qint64 copied = 0;
        const auto pieceWritten = [&](QByteArrayView piece) {
            content.errorLogLines += std::count(piece.begin(), piece.end(), '\n');
            copied += piece.size();
            progress(Step::CopyingErrorLog, static_cast<int>(copied * 100 / std::max<qint64>(length, 1)));
        };
        const Result r = folder.copyFile(log, length, name, pieceWritten, stopRequested);
        if (r != Result::Done)
            return r;
        content.files.append({name, copied});
        content.lastLines = lastErrorLogLines(log, copied, kLastLines, kLastLinesBytes);
    }
    if (stopped())
        return Result::Stopped;

    progress(Step::WritingReport, 0);
    const QByteArray page = serviceReportHtml(content, texts);
    if (const Result r =
            folder.writeFile(exportnames::exportedName(number, QString::fromUtf16(kReportName)), page);
        r != Result::Done)
        return r;
    if (stopped())
        return Result::Stopped;

    progress(Step::Saving, 0);
    return folder.commit();
}

} // namespace

std::optional<QByteArray> serviceReportArchive(const QString& number, const ServiceReportTexts& texts,
                                               const StopRequested& stopRequested) {
    ReportArchive archive(number, QDateTime::currentDateTimeUtc());
    ServiceReportContent content;
    if (writeInto(
            archive, number, texts, [](Step, int) {}, stopRequested, content) != ReportFolder::Result::Done)
        return std::nullopt;
    return archive.bytes();
}

Outcome writeServiceReport(const QString& number, const ServiceReportTexts& texts, const Progress& progress,
                           const StopRequested& stopRequested) {
    using exportnames::exportedName;
    ReportFolder folder(CESystem::SystemPathName(exportnames::kExportFolder), number,
                        {exportedName(number, QString::fromUtf16(exportnames::kResultsName)),
                         exportedName(number, QString::fromUtf16(exportnames::kErrorLogName)),
                         exportedName(number, QString::fromUtf16(kReportName))});
    const ReportFolder::Result begun = folder.begin();
    if (begun != ReportFolder::Result::Done) {
        folder.discard();
        return outcomeOf(begun);
    }
    ServiceReportContent content;
    const ReportFolder::Result written = writeInto(folder, number, texts, progress, stopRequested, content);
    if (written != ReportFolder::Result::Done) {
        folder.discard();
        return outcomeOf(written);
    }
    // The counters count for the next report only once this one is complete, and only when they and the
    // serial were read: the file has no way to say "not read", and a fallback kept as a reading would
    // make the next report's change wrong. The printer's last record stays as it was, so the next report
    // counts from the last counters that were read.
    const PrinterSnapshot& p = content.printer;
    if (p.serialRead && p.countersRead)
        recordServiceReport({p.serial, number, p.time, p.labels, p.dotLines});
    return Outcome::Saved;
}

} // namespace servicereport
