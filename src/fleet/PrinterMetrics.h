// What one scrape of a printer reports: its identity, link, lifetime counters, sensor readings, the error
// log's new lines by code, the times of its last calibration and service report, and the remote service's
// own request counts. A reading that failed is absent, never zero; the metrics text leaves it out.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace fleet {

// The printer link as the service sees it: answering, connected but silent or failing, or no driver.
enum class LinkState { Up, NotAnswering, NotConnected };

struct PrinterIdentity {
    QString model;
    QString serial;
    QString firmware;
};

// Error-log lines of one code written since the service started.
struct ErrorLogCodeCount {
    QString code;     // "E105"; "none" for a line without a code
    QString severity; // "error", "warning", "info" or "unknown"
    quint64 lines = 0;
};

// Requests the remote service answered, by handler and HTTP status.
struct RequestCount {
    QString handler; // one of the service's fixed handler names
    int status = 0;
    quint64 requests = 0;
};

struct PrinterMetrics {
    LinkState link = LinkState::NotConnected;
    std::optional<PrinterIdentity> identity;
    std::optional<quint32> labelsPrinted;
    std::optional<quint32> dotLinesPrinted;
    std::optional<double> headTemperatureCelsius;
    std::optional<double> firstAnalogue; // display units, as the sensor readout shows them
    std::optional<double> secondAnalogue;
    std::optional<quint32> sensorBits; // bit n-1 is sensor n, for sensors 1 to 7
    QList<ErrorLogCodeCount> errorLogLines;
    std::optional<qint64> lastCalibrationSeconds; // since the Unix epoch
    std::optional<qint64> lastServiceReportSeconds;
    std::optional<qint64> serviceStartSeconds;
    QList<RequestCount> requests;
};

} // namespace fleet
