// The texts of the service report screen and of the report it writes, from the language library: their
// string IDs, and all of them (the calibration history's names of its sources too) taken from the
// current resource source at once, on the UI thread, so that the worker that writes the report reads
// none itself.
#pragma once

#include "service/CalibrationHistory.h"

#include <QHash>
#include <QString>

namespace reporttext {

// The string IDs, kFirst to kLast.
enum : unsigned {
    kFirst = 1460,
    // The screen's status line and messages.
    ReadingPrinter = kFirst,
    CopyingResults,
    CopyingErrorLog, // %1: the percentage copied
    WritingReport,
    Saving,
    Saved, // %1: the report's folder on the drive
    NoDrive,
    WriteFailed,
    // The report.
    LanguageTag = 1470,
    Title,
    ReportNumber,
    ReportTime,
    PrinterHeading,
    Model,
    Serial,
    FirmwareVersion,
    SoftwareVersion,
    ProgramVersion,
    CountersHeading = 1480,
    Counter,
    Now,
    Change,
    Labels,
    DotLines,
    LastReport, // %1: the time of the last report, %2 its number
    FirstReport,
    GeometryHeading,
    CutLineToLeadingEdge,
    LeadingEdgeToPrintLine,
    PrintLineToDiecut,
    DiecutToTapeOut,
    RockerSteps,
    FurtherWords,
    SensorsHeading,
    SensorName, // %1: the sensor's number, 1 to 7
    On,
    Off,
    StateWord,
    FirstAnalogue = 1500,
    SecondAnalogue,
    Temperature,
    Value,
    RawWord,
    HistoryHeading,
    NoHistory,
    Time,
    Source,
    ValuesBefore,
    ValuesSent,
    ErrorLogHeading,
    LastLines, // %1: the number of lines shown, %2 the log's number of lines
    NoErrorLog,
    EmptyErrorLog,
    MessagesHeading,
    Lines,
    Message,
    MessageRule,
    FilesHeading,
    File,
    Size,
    NoResultsFile,
    ChecksumsNote,
    PrinterNotAnswering,
    ReadsFailed,
    kLast = ReadsFailed,
};

} // namespace reporttext

class ServiceReportTexts {
public:
    // Every text of the range from the current resource source (UI thread).
    static ServiceReportTexts load();

    // The text `id`; empty when the library has none.
    QString operator()(unsigned id) const { return m_texts.value(id); }
    // The name of a calibration's source (CalibrationSourceText).
    QString source(CalibrationSource source) const { return m_sources.value(source); }

private:
    QHash<unsigned, QString> m_texts;
    QHash<CalibrationSource, QString> m_sources;
};
