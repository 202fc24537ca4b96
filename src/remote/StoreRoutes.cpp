// The error log and calibration history routes.
#include "remote/StoreRoutes.h"

#include "remote/RemoteServer.h"
#include "service/CalibrationHistory.h"

#include <QJsonArray>
#include <QUrlQuery>
#include <optional>

namespace {

using Method = RemoteServer::Method;

// A whole number from `low` to `high`, `fallback` when absent; nothing when it does not parse or is
// outside.
std::optional<qint64> number(const QUrlQuery& query, const QString& name, qint64 fallback, qint64 low,
                             qint64 high) {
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
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        entries.append(QJsonObject{{QStringLiteral("time"), it->time.toString(Qt::ISODate)},
                                   {QStringLiteral("source"), CalibrationSourceKey(it->source)},
                                   {QStringLiteral("before"), valuesArray(it->before)},
                                   {QStringLiteral("after"), valuesArray(it->after)}});
    }
    return {{QStringLiteral("entries"), entries}};
}

} // namespace

StoreRoutes::StoreRoutes(RemoteServer& server) {
    m_pool.setMaxThreadCount(1);
    server.addDeferredRoute(
        Method::Get, QStringLiteral("/api/v1/log"), Access::LoggedIn,
        [this](const QHttpServerRequest& request, RemoteServer::Answer answer) {
            const QUrlQuery query = request.query();
            const auto offset = number(query, QStringLiteral("offset"), 0, 0, qint64{1} << 40);
            const auto limit = number(query, QStringLiteral("limit"), 100, 1, ErrorLogPages::kMaxLimit);
            const QString text = query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
            if (!offset || !limit || text.size() > ErrorLogPages::kMaxTextLength)
                return answer(
                    RemoteServer::error(400, QStringLiteral("offset is 0 or more, limit 1 to 500, q at most "
                                                            "200 characters")));
            m_pool.start([this, text, offset = *offset, limit = static_cast<int>(*limit), answer] {
                answer(QHttpServerResponse(m_log.page(text, offset, limit)));
            });
        });
    server.addDeferredRoute(Method::Get, QStringLiteral("/api/v1/history"), Access::LoggedIn,
                            [this](const QHttpServerRequest&, RemoteServer::Answer answer) {
                                m_pool.start([answer] { answer(QHttpServerResponse(history())); });
                            });
}

StoreRoutes::~StoreRoutes() {
    m_pool.waitForDone();
}
