// The printer's readings as JSON.
#include "remote/PrinterRoutes.h"

#include "printer/CEPrinter.h"
#include "remote/PrinterMonitor.h"
#include "remote/RemoteServer.h"
#include "service/LanguagePrefix.h"
#include "service/ProgramVersion.h"
#include "service/ServiceReportCounters.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using Method = RemoteServer::Method;

// The number of low bits of the state word that sensors() lists one by one, bits 0 to 6.
constexpr int kSensorCount = 7;

// A time not set yet, as before the first reading, becomes JSON null instead of an empty string.
// ISODate writes whole seconds, so two readings within one second can show the same time.
QJsonValue timeValue(const QDateTime& time) {
    return time.isValid() ? QJsonValue(time.toString(Qt::ISODate)) : QJsonValue();
}

// Takes a pointer to a member, so one function serves the text fields of the snapshot; each is
// null until the first whole snapshot.
QJsonValue textValue(const std::optional<PrinterSnapshot>& snapshot, QString PrinterSnapshot::*field) {
    return snapshot ? QJsonValue((*snapshot).*field) : QJsonValue();
}

// The switch names each state and has no default, so that a compiler can warn when one is added.
// NotConnected leaves the switch and is reported as "emulated".
QString linkText(PrinterLinkState state) {
    switch (state) {
    case PrinterLinkState::Connected:
        return QStringLiteral("connected");
    case PrinterLinkState::NotAnswering:
        return QStringLiteral("not_answering");
    case PrinterLinkState::NotConnected:
        break;
    }
    return QStringLiteral("emulated");
}

// The link state is asked for as the request is answered, while the time and the count come from
// the monitor's copy. A client can therefore see "not_answering" beside the time of the last good
// reading.
QJsonObject status(const PrinterView& view) {
    return {{QStringLiteral("link"), linkText(CEPrinter::GetLinkState())},
            {QStringLiteral("read_at"), timeValue(view.sensorsTime)},
            {QStringLiteral("readings"), static_cast<qint64>(view.readings)}};
}

// The time is that of the snapshot, not of the sensors, and so may be some seconds older than the
// one in status(). The program's own version is there even before the printer was read.
QJsonObject identity(const PrinterView& view) {
    return {
        {QStringLiteral("model"), textValue(view.snapshot, &PrinterSnapshot::model)},
        {QStringLiteral("serial"), textValue(view.snapshot, &PrinterSnapshot::serial)},
        {QStringLiteral("firmware_version"), textValue(view.snapshot, &PrinterSnapshot::firmwareVersion)},
        {QStringLiteral("software_version"), textValue(view.snapshot, &PrinterSnapshot::softwareVersion)},
        {QStringLiteral("program_version"), QString::fromUtf16(kProgramVersion)},
        {QStringLiteral("read_at"), view.snapshot ? timeValue(view.snapshot->time) : QJsonValue()},
    };
}

QJsonObject counters(const PrinterView& view) {
    // The keys are all set to null first, so the answer has the same shape before the first
    // snapshot and when there is no earlier report.
    QJsonObject answer{{QStringLiteral("labels"), QJsonValue()},
                       {QStringLiteral("dot_lines"), QJsonValue()},
                       {QStringLiteral("read_at"), QJsonValue()},
                       {QStringLiteral("last_report"), QJsonValue()},
                       {QStringLiteral("since_last_report"), QJsonValue()}};
    if (!view.snapshot)
        return answer;
    const PrinterSnapshot& s = *view.snapshot;
    // The casts to qint64 pick one of QJsonValue's number types; it has none for unsigned
    // integers.
    answer[QStringLiteral("labels")] = static_cast<qint64>(s.labels);
    answer[QStringLiteral("dot_lines")] = static_cast<qint64>(s.dotLines);
    answer[QStringLiteral("read_at")] = timeValue(s.time);
    // The report is looked up by the serial number of the snapshot, so the counters compared
    // belong to the same printer. Without one, both report fields stay null.
    if (const auto last = lastServiceReport(s.serial)) {
        answer[QStringLiteral("last_report")] = QJsonObject{
            {QStringLiteral("number"), last->number},
            {QStringLiteral("time"), timeValue(last->time)},
            {QStringLiteral("labels"), static_cast<qint64>(last->labels)},
            {QStringLiteral("dot_lines"), static_cast<qint64>(last->dotLines)},
        };
        // With 1200 labels now and 1000 in the report, the answer is 200.
        answer[QStringLiteral("since_last_report")] = QJsonObject{
            {QStringLiteral("labels"), static_cast<qint64>(s.labels) - last->labels},
            {QStringLiteral("dot_lines"), static_cast<qint64>(s.dotLines) - last->dotLines},
        };
    }
    return answer;
}

QJsonObject sensors(const PrinterView& view) {
    // The full-scale values are constants, so a client can set up its scales before there is a
    // reading; only "reading" is null until then.
    QJsonObject answer{{QStringLiteral("link"), linkText(CEPrinter::GetLinkState())},
                       {QStringLiteral("read_at"), timeValue(view.sensorsTime)},
                       {QStringLiteral("full_scale"),
                        QJsonArray{SensorReading::kFirstFullScale, SensorReading::kSecondFullScale}},
                       {QStringLiteral("reading"), QJsonValue()}};
    if (!view.sensors)
        return answer;
    const SensorReading& r = *view.sensors;
    QJsonArray states;
    // Bit i becomes element i: a state word of 5 gives true, false, true and four times false. The
    // whole word is sent as well, with the bits above these.
    for (int i = 0; i < kSensorCount; ++i)
        states.append((r.bits & (1 << i)) != 0);
    answer[QStringLiteral("reading")] = QJsonObject{
        {QStringLiteral("states"), states},
        {QStringLiteral("state_word"), static_cast<qint64>(r.bits)},
        {QStringLiteral("analogue"),
         QJsonArray{QJsonObject{{QStringLiteral("raw"), static_cast<qint64>(r.firstAnalogue)},
                                {QStringLiteral("value"), r.firstScaled()}},
                    QJsonObject{{QStringLiteral("raw"), static_cast<qint64>(r.secondAnalogue)},
                                {QStringLiteral("value"), r.secondScaled()}}}},
        {QStringLiteral("head_temperature"), r.temperature},
    };
    return answer;
}

QJsonObject geometry(const PrinterView& view) {
    QJsonArray values, words;
    // The first five words go to "values", the rest to "further_words". Before the first reading
    // each word is null, so both arrays keep their lengths and a client can rely on the positions.
    for (int i = 0; i < QuartzSensorVariables::kWordCount; ++i) {
        const QJsonValue word =
            view.sensors ? QJsonValue(static_cast<qint64>(view.sensors->geometry.word(i))) : QJsonValue();
        (i < 5 ? values : words).append(word);
    }
    return {{QStringLiteral("read_at"), timeValue(view.sensorsTime)},
            {QStringLiteral("values"), values},
            {QStringLiteral("further_words"), words}};
}

} // namespace

// The monitor is captured by reference and must outlive the server's routes.
void addPrinterRoutes(RemoteServer& server, const PrinterMonitor& monitor) {
    const std::pair<const char*, QJsonObject (*)(const PrinterView&)> routes[] = {
        {"/api/v1/status", status},   {"/api/v1/identity", identity}, {"/api/v1/counters", counters},
        {"/api/v1/sensors", sensors}, {"/api/v1/geometry", geometry},
    };
    // Each request takes one copy of the view and builds its whole answer from it, so the readings
    // in one answer belong together even if the worker publishes new ones meanwhile. The function
    // pointer is copied into the handler, since the table is gone when this function returns.
    for (const auto& [path, answer] : routes) {
        server.addRoute(Method::Get, QString::fromLatin1(path), Access::LoggedIn,
                        [&monitor, answer = answer](const QHttpServerRequest&) {
                            return QHttpServerResponse(answer(monitor.view()));
                        });
    }
    // Added apart from the table because it needs no login and does not use the monitor's view.
    server.addRoute(
        Method::Get, QStringLiteral("/api/v1/language"), Access::Public, [](const QHttpServerRequest&) {
            return QHttpServerResponse(QJsonObject{{QStringLiteral("prefix"), deviceLanguagePrefix()}});
        });
}
