// The error log and calibration history routes.
#include "remote/StoreRoutes.h"

#include "remote/RemoteServer.h"
#include "service/CalibrationHistory.h"
#include "service/ServiceReportJob.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QUrlQuery>
#include <optional>

namespace {

using Method = RemoteServer::Method;

// A whole number from `low` to `high`, `fallback` when absent; nothing when it does not parse or is
// outside.
std::optional<qint64> number(const QUrlQuery& query, const QString& name, qint64 fallback, qint64 low,
                             qint64 high) {
    // Only a missing item takes the fallback. "limit=" is present but empty, does not parse, and
    // gives nothing, which the log route answers with 400.
    if (!query.hasQueryItem(name))
        return fallback;
    bool ok = false;
    const qint64 value = query.queryItemValue(name, QUrl::FullyDecoded).toLongLong(&ok);
    return ok && value >= low && value <= high ? std::optional(value) : std::nullopt;
}

QJsonArray valuesArray(const GeometryValues& values) {
    QJsonArray array;
    for (quint32 v : values)
        array.append(static_cast<qint64>(v));
    return array;
}

QJsonObject history() {
    QJsonArray entries;
    const QList<CalibrationHistoryEntry> all = ReadCalibrationHistory();
    // Walks the list backwards, so the entry read last comes first in the answer.
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        entries.append(QJsonObject{{QStringLiteral("time"), it->time.toString(Qt::ISODate)},
                                   {QStringLiteral("source"), CalibrationSourceKey(it->source)},
                                   {QStringLiteral("before"), valuesArray(it->before)},
                                   {QStringLiteral("after"), valuesArray(it->after)}});
    }
    return {{QStringLiteral("entries"), entries}};
}

} // namespace

// The handlers capture `this`, so no request may reach these routes after the object is gone. Each
// reads its query on the server's thread and hands a worker only copies, never the request, which
// may end with its connection.
StoreRoutes::StoreRoutes(RemoteServer& server, ServiceReportTexts texts, PrinterMonitor& monitor)
    : m_texts(std::move(texts)), m_monitor(monitor) {
    server.addDeferredRoute(
        Method::Get, QStringLiteral("/api/v1/log"), Access::LoggedIn,
        [this](const QHttpServerRequest& request, const RemoteServer::Answer& answer) {
            const QUrlQuery query = request.query();
            const auto offset = number(query, QStringLiteral("offset"), 0, 0, qint64{1} << 40);
            const auto limit = number(query, QStringLiteral("limit"), 100, 1, ErrorLogPages::kMaxLimit);
            // Without "q" the text is empty and goes to the log as such.
            const QString text = query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
            if (!offset || !limit || text.size() > ErrorLogPages::kMaxTextLength)
                return answer(
                    RemoteServer::error(400, QStringLiteral("offset is 0 or more, limit 1 to 500, q at most "
                                                            "200 characters")));
            // The cast comes after the range check, and `answer` is copied into the job because
            // the handler returns before the job runs.
            m_worker.run([this, text, offset = *offset, limit = static_cast<int>(*limit), answer] {
                answer(QHttpServerResponse(m_log.page(text, offset, limit)));
            });
        });
    server.addDeferredRoute(Method::Get, QStringLiteral("/api/v1/history"), Access::LoggedIn,
                            [this](const QHttpServerRequest&, const RemoteServer::Answer& answer) {
                                // The history is read on the same worker as the log, so the two
                                // kinds of job take turns and the server's thread stays free.
                                m_worker.run([answer] { answer(QHttpServerResponse(history())); });
                            });
    server.addDeferredRoute(Method::Get, QStringLiteral("/api/v1/report"), Access::LoggedIn,
                            [this](const QHttpServerRequest& request, const RemoteServer::Answer& answer) {
                                report(request.query().queryItemValue(QStringLiteral("number")), answer);
                            });
}

// Checks the number, claims m_reporting, and makes the archive on a worker of its own, so log and
// history requests need not wait for it.
void StoreRoutes::report(const QString& number, const RemoteServer::Answer& answer) {
    static const QRegularExpression tenDigits(QStringLiteral("^[0-9]{10}$"));
    // A request without a number arrives with an empty text and ends here. This must come before
    // m_reporting is set, or a refused number would leave it set.
    if (!tenDigits.match(number).hasMatch())
        return answer(RemoteServer::error(400, QStringLiteral("number is ten digits")));
    // exchange() sets the flag and returns the old value in one step. A second request during a
    // report gets 503 at once instead of queueing.
    if (m_reporting.exchange(true))
        return answer(RemoteServer::error(503, QStringLiteral("a report is being made")));
    m_reportWorker.run([this, number, answer] {
        std::optional<QByteArray> archive;
        {
            // The returned object lives until the archive is made and ends with this block, before
            // m_reporting is cleared and another report can begin.
            const auto printer = m_monitor.usePrinter();
            archive = servicereport::serviceReportArchive(number, m_texts, {});
        }
        // Cleared before the result is looked at, so a failed report also frees the way, and
        // before the answer, so a client that has its report can ask for the next one.
        m_reporting = false;
        if (!archive)
            return answer(RemoteServer::error(503, QStringLiteral("the report could not be made")));
        QHttpServerResponse response(QByteArrayLiteral("application/x-tar"), *archive);
        // Makes a browser save the archive under the number: 0123456789 becomes "0123456789.tar".
        response.addHeader(QByteArrayLiteral("Content-Disposition"),
                           "attachment; filename=\"" + number.toLatin1() + ".tar\"");
        answer(std::move(response));
    });
}

StoreRoutes::~StoreRoutes() = default;
