// From a reading of the printer to the objects of the Host Resources and Printer MIBs.
#include "snmp/PrinterMib.h"

#include "fleet/ErrorLogCodes.h"

#include <algorithm>

namespace snmp {
namespace {

// Turns one printer reading, the printing flag and the newest log lines into the values to be
// served. printerMibValues derives the states from the link and the head temperature and passes
// the last log lines to alertOf, which takes the severity from the message. Both shorten text
// through utf8Prefix. Results depend on the arguments, and nothing is kept here between calls.
void setBit(QByteArray& octets, DetectedError bit) {
    const int n = static_cast<int>(bit);
    // Offline (6) sets 0x80 >> 6 = 0x02 and ServiceRequested (7) sets 0x01, both in octet 0.
    octets[n / 8] = static_cast<char>(octets[n / 8] | (0x80 >> (n % 8)));
}

PrinterAlert alertOf(const ErrorLogEntry& entry, const QDateTime& agentStart) {
    PrinterAlert alert;
    // A severity other than these three keeps the defaults Other and Unknown; "info" changes the
    // training only.
    const QString severity = fleet::errorLogCode(entry.message).severity;
    if (severity == u"error") {
        alert.severity = AlertSeverity::Critical;
        alert.training = AlertTraining::FieldService;
    } else if (severity == u"warning") {
        alert.severity = AlertSeverity::Warning;
        alert.training = AlertTraining::Trained;
    } else if (severity == u"info") {
        alert.training = AlertTraining::NoInterventionRequired;
    }
    alert.description = utf8Prefix(entry.message, kDescriptionBytes);
    if (entry.time.isValid() && agentStart.isValid()) {
        // Ticks are hundredths of a second: a line written 90 s after the start gives 90000 / 10 =
        // 9000. Older lines clamp to 0, and the upper bound keeps the cast from wrapping.
        const qint64 centiseconds = agentStart.msecsTo(entry.time) / 10;
        alert.timeTicks = static_cast<quint32>(std::clamp<qint64>(centiseconds, 0, 0xFFFFFFFF));
    }
    return alert;
}

} // namespace

QByteArray utf8Prefix(const QString& text, qsizetype maxBytes) {
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= maxBytes)
        return utf8;
    // utf8[end] is the first byte left out. For "aé" (61 C3 A9) and maxBytes 2 it is A9, so end
    // steps back to C3 and only "a" stays.
    qsizetype end = maxBytes;
    // A continuation byte (10xxxxxx) belongs to the character that began before it.
    while (end > 0 && (static_cast<quint8>(utf8[end]) & 0xC0) == 0x80)
        --end;
    utf8.truncate(end);
    return utf8;
}

PrinterMibValues printerMibValues(const fleet::PrinterMetrics& reading, std::optional<bool> printing,
                                  const QList<ErrorLogEntry>& newestLines, const QDateTime& agentStart) {
    PrinterMibValues v;
    v.detectedErrorState = QByteArray(2, '\0');
    const bool up = reading.link == fleet::LinkState::Up;
    // A missing temperature counts as not hot, and so does exactly 70.0.
    const bool hot =
        reading.headTemperatureCelsius && *reading.headTemperatureCelsius > kHeadTemperatureLimitCelsius;
    if (!up) {
        v.deviceStatus = DeviceStatus::Down;
        v.printerStatus = PrinterStatus::Unknown;
        setBit(v.detectedErrorState, DetectedError::Offline);
    } else {
        v.deviceStatus = hot ? DeviceStatus::Warning : DeviceStatus::Running;
        if (printing)
            v.printerStatus = *printing ? PrinterStatus::Printing : PrinterStatus::Idle;
        else
            v.printerStatus = PrinterStatus::Unknown;
    }
    if (hot)
        setBit(v.detectedErrorState, DetectedError::ServiceRequested);
    if (reading.identity) {
        v.description = utf8Prefix(reading.identity->model, 64);
        v.serialNumber = utf8Prefix(reading.identity->serial, kDescriptionBytes);
    }
    if (up)
        v.lifeCount = reading.labelsPrinted;
    // With 25 lines, first is 5 and the newest 20 stay, still oldest first.
    const qsizetype first = std::max<qsizetype>(0, newestLines.size() - kAlertRows);
    for (qsizetype i = first; i < newestLines.size(); ++i)
        v.alerts.append(alertOf(newestLines[i], agentStart));
    return v;
}

} // namespace snmp
