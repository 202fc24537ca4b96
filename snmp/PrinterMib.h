// The values of the standard objects a print manager reads, worked out from one reading of the printer:
// from the Host Resources MIB (RFC 2790) the printer's hrDeviceEntry and hrPrinterEntry, from the Printer
// MIB (RFC 3805) the general group's serial number, the marker's life count and its unit, and the alert
// table from the newest error-log lines. Nothing here talks SNMP; the subagent serves these values.
#pragma once

#include "fleet/PrinterMetrics.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace snmp {

// The printer's row in hrDeviceTable and the tables indexed by it.
inline constexpr int kDeviceIndex = 1;
// The head temperature above which the printer asks for service (the head-too-hot alert's limit).
inline constexpr double kHeadTemperatureLimitCelsius = 70.0;
// How many of the newest error-log lines the alert table holds, and the longest description.
inline constexpr int kAlertRows = 20;
inline constexpr int kDescriptionBytes = 255;

// hrDeviceStatus
enum class DeviceStatus { Unknown = 1, Running = 2, Warning = 3, Testing = 4, Down = 5 };
// hrPrinterStatus
enum class PrinterStatus { Other = 1, Unknown = 2, Idle = 3, Printing = 4, Warmup = 5 };
// hrPrinterDetectedErrorState bits, numbered from the first octet's most significant bit.
enum class DetectedError { Offline = 6, ServiceRequested = 7 };
// prtMarkerCounterUnit: the life count counts labels, each one impression.
inline constexpr int kCounterUnitImpressions = 7;
// prtAlertSeverityLevel, prtAlertTrainingLevel, prtAlertGroup
enum class AlertSeverity { Other = 1, Critical = 3, Warning = 4 };
enum class AlertTraining { Unknown = 2, Trained = 4, FieldService = 5, NoInterventionRequired = 7 };
inline constexpr int kAlertGroupGeneralPrinter = 5;
inline constexpr int kAlertCodeOther = 1;

// One line of the error log: its time stamp (invalid when it has none) and its message.
struct ErrorLogEntry {
    QDateTime time;
    QString message;
};

struct PrinterAlert {
    AlertSeverity severity = AlertSeverity::Other;
    AlertTraining training = AlertTraining::Unknown;
    QByteArray description; // UTF-8, at most kDescriptionBytes bytes, whole characters
    quint32 timeTicks = 0;  // sysUpTime of the agent when the line was written; 0 before it started
};

struct PrinterMibValues {
    DeviceStatus deviceStatus = DeviceStatus::Unknown;
    PrinterStatus printerStatus = PrinterStatus::Unknown;
    QByteArray detectedErrorState;    // two octets
    QByteArray description;           // hrDeviceDescr: the model; empty while it is not known
    QByteArray serialNumber;          // empty while it is not known
    std::optional<quint32> lifeCount; // absent when the counter could not be read
    QList<PrinterAlert> alerts;       // oldest first; row n is prtAlertIndex n
};

// The values for a reading of the printer (`printing`: whether it prints, absent when not known) and the
// newest error-log lines, oldest first; `agentStart` is when the agent began, for the alerts' times.
PrinterMibValues printerMibValues(const fleet::PrinterMetrics& reading, std::optional<bool> printing,
                                  const QList<ErrorLogEntry>& newestLines, const QDateTime& agentStart);

// The first `maxBytes` bytes of `text` in UTF-8, cut before a character that does not fit whole.
QByteArray utf8Prefix(const QString& text, qsizetype maxBytes);

} // namespace snmp
