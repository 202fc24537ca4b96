// The lifetime counters of each printer's last service report, kept on the device for the next report's
// difference, in "\store\Service_Reports.ini": the device's settings file (CIniFile: UTF-16LE with the
// byte-order mark and CR LF line ends), one section per printer,
//
//     [printer1]
//     serial = QRL4800001
//     number = 0123456789
//     time = 2026-12-01T10:22:13+01:00
//     labels = 1234
//     dotlines = 600299
//     sequence = 32
//
// The serial and the number are kept percent-encoded (UTF-8), so that any text comes back as it was,
// letter case, quotes and white space included. A section that does not read as a whole record is
// skipped. At most kServiceReportsLimit printers are kept, those recorded longest ago going first: the
// sequence numbers the records in the order they were recorded (the highest is the newest), since the
// times cannot (a clock set back, reports within one second, which is all the file keeps). The record
// just written is always kept. Records without a sequence come after those with one, the latest time
// first. A file larger than kServiceReportsReadBytes is not read. The file is only ever replaced whole: a
// temporary file written through, then put in its place.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

struct ServiceReportRecord {
    QString serial;
    QString number; // the report's ten-character number
    QDateTime time;
    quint32 labels = 0;
    quint32 dotLines = 0;
    bool operator==(const ServiceReportRecord&) const = default;
};

// The file's CE path, before mapping with CESystem::SystemPathName.
inline const QString kServiceReportsFileName = QStringLiteral("\\store\\Service_Reports.ini");
inline constexpr int kServiceReportsLimit = 32;
inline constexpr qint64 kServiceReportsReadBytes = 64 * 1024;

// The last report recorded for the printer `serial`; nothing when there is none, or no readable file.
std::optional<ServiceReportRecord> lastServiceReport(const QString& serial);

// Records `record` as the last report of its printer, in place of the one before. False when the file
// could not be written; it then holds what it held.
bool recordServiceReport(const ServiceReportRecord& record);
