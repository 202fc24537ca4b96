// The text of every metric family, in a fixed order so that two scrapes of one printer read alike.
#include "fleet/MetricsText.h"

#include <QLocale>
#include <cmath>
#include <utility>

namespace fleet {
namespace {

using Labels = QList<std::pair<const char*, QString>>;

// A label value: backslash, double quote and line feed escaped.
QByteArray escapedLabel(const QString& value) {
    // Working on UTF-8 bytes is enough: the bytes of a multi-byte character are all 0x80 or above
    // and cannot be mistaken for the three ASCII characters escaped here.
    QByteArray out;
    const QByteArray utf8 = value.toUtf8();
    out.reserve(utf8.size());
    for (const char c : utf8) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Gives the spelling the text format expects: 1000000 becomes "1000000", 36.5 becomes "36.5", and
// the values that are not finite have names of their own. Those are handled first, because an
// infinity equals its own truncation and NaN compares equal to nothing.
QByteArray number(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "+Inf" : "-Inf";
    // Whole numbers, the counters above all, in full rather than as "1e+06".
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QByteArray::number(static_cast<qint64>(value));
    // The shortest digits that read back as the same double, so 0.1 is not padded with rounding
    // noise.
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

// One family: its HELP and TYPE lines once, then its samples.
class Family {
public:
    // Keeps a reference to the output, which must outlive the family, but copies the three texts.
    Family(QByteArray& out, const char* name, const char* type, const char* help)
        : m_out(out), m_name(name), m_type(type), m_help(help) {}

    void sample(double value, const Labels& labels = {}) {
        // The heading waits for the first sample, so a family that gets none leaves no trace in
        // the output. The flag keeps it from being repeated, which is why all samples of one
        // family must go through the same object.
        if (!m_headed) {
            m_out += "# HELP " + m_name + ' ' + m_help + "\n# TYPE " + m_name + ' ' + m_type + '\n';
            m_headed = true;
        }
        m_out += m_name;
        // Without labels the braces are left out too; with one label a line reads like
        // qmt_printer_sensor_active{sensor="3"} 1.
        if (!labels.isEmpty()) {
            m_out += '{';
            for (qsizetype i = 0; i < labels.size(); ++i) {
                if (i > 0)
                    m_out += ',';
                m_out += QByteArray(labels[i].first) + "=\"" + escapedLabel(labels[i].second) + '"';
            }
            m_out += '}';
        }
        m_out += ' ' + number(value) + '\n';
    }

    template <typename T>
    void sampleIf(const std::optional<T>& value) {
        // An absent value writes neither sample nor heading, while a present zero is written as 0,
        // so a scrape can tell the two apart.
        if (value)
            sample(static_cast<double>(*value));
    }

private:
    QByteArray& m_out;
    QByteArray m_name;
    QByteArray m_type;
    QByteArray m_help;
    bool m_headed = false;
};

// The states are listed without a default, so a compiler can warn when one is added; NotConnected
// and unexpected values share the last return.
const char* linkStateName(LinkState state) {
    switch (state) {
    case LinkState::Up:
        return "up";
    case LinkState::NotAnswering:
        return "not_answering";
    case LinkState::NotConnected:
        break;
    }
    return "not_connected";
}

} // namespace

// Families with a single sample are temporaries used within one statement. Those with several are
// named objects in a block, so that their samples share one heading.
QByteArray metricsText(const PrinterMetrics& m) {
    QByteArray out;
    if (m.identity) {
        // The value is a constant 1; the information is in the labels.
        Family(out, "qmt_printer_info", "gauge", "The printer's model, serial number and firmware version.")
            .sample(1, {{"model", m.identity->model},
                        {"serial", m.identity->serial},
                        {"firmware", m.identity->firmware}});
    }
    {
        Family link(out, "qmt_printer_link_state", "gauge",
                    "1 for the state the link to the print engine is in, 0 for the others.");
        // Writes all three states each time, so that a state just left drops to 0 instead of
        // vanishing: for NotAnswering the values are 0, 1, 0.
        for (const LinkState state : {LinkState::Up, LinkState::NotAnswering, LinkState::NotConnected})
            link.sample(state == m.link ? 1 : 0, {{"state", QString::fromLatin1(linkStateName(state))}});
    }
    Family(out, "qmt_printer_labels_printed_total", "counter", "Labels the printer has printed in its life.")
        .sampleIf(m.labelsPrinted);
    Family(out, "qmt_printer_dot_lines_printed_total", "counter",
           "Dot lines the printer has printed in its life.")
        .sampleIf(m.dotLinesPrinted);
    Family(out, "qmt_printer_head_temperature_celsius", "gauge", "The print head's thermistor temperature.")
        .sampleIf(m.headTemperatureCelsius);
    {
        Family analogue(out, "qmt_printer_analogue_reading", "gauge",
                        "The two analogue readings in the sensor readout's display units.");
        // Each input is tested by itself, and the heading comes with whichever is written first.
        if (m.firstAnalogue)
            analogue.sample(*m.firstAnalogue, {{"input", QStringLiteral("1")}});
        if (m.secondAnalogue)
            analogue.sample(*m.secondAnalogue, {{"input", QStringLiteral("2")}});
    }
    if (m.sensorBits) {
        Family sensors(out, "qmt_printer_sensor_active", "gauge", "1 while the sensor's state bit is set.");
        // Sensor n is bit n-1: bits 0x05 give 1 for sensors 1 and 3 and 0 for the other five.
        for (int n = 1; n <= kSensorCount; ++n)
            sensors.sample((*m.sensorBits >> (n - 1)) & 1, {{"sensor", QString::number(n)}});
    }
    {
        Family lines(out, "qmt_printer_error_log_lines_total", "counter",
                     "Error log lines written since the service started, by code and severity.");
        // Samples follow the order in which the codes first appeared, so existing lines keep their
        // place when a new code is added at the end.
        for (const ErrorLogCodeCount& count : m.errorLogLines)
            lines.sample(static_cast<double>(count.lines),
                         {{"code", count.code}, {"severity", count.severity}});
    }
    Family(out, "qmt_printer_last_calibration_timestamp_seconds", "gauge",
           "When the engine geometry was last calibrated, in seconds since the epoch.")
        .sampleIf(m.lastCalibrationSeconds);
    Family(out, "qmt_printer_last_service_report_timestamp_seconds", "gauge",
           "When the last service report was made, in seconds since the epoch.")
        .sampleIf(m.lastServiceReportSeconds);
    Family(out, "qmt_remote_start_time_seconds", "gauge",
           "When the remote service started, in seconds since the epoch.")
        .sampleIf(m.serviceStartSeconds);
    {
        Family requests(out, "qmt_remote_http_requests_total", "counter",
                        "Requests the remote service answered, by handler and status code.");
        // Each entry becomes one sample, so the list must hold a pair of handler and status only
        // once; a repeated pair would give two samples with the same labels.
        for (const RequestCount& count : m.requests) {
            requests.sample(static_cast<double>(count.requests),
                            {{"handler", count.handler}, {"code", QString::number(count.status)}});
        }
    }
    return out;
}

} // namespace fleet
