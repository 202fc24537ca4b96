// Login, bearer tokens and logout of the remote service.
#include "remote/LoginRoutes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

namespace {

// Only the content type decides `json`: "application/json; charset=utf-8" passes,
// "application/jsonp" does not. A body that does not parse, or has no string under "password",
// gives an empty password, which goes on to the check like another.
QString passwordOf(const QHttpServerRequest& request, bool* json) {
    const QByteArray type = request.value(QByteArrayLiteral("content-type")).toLower();
    *json = type == "application/json" || type.startsWith("application/json;");
    if (!*json)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(request.body());
    return document.object().value(QStringLiteral("password")).toString();
}

} // namespace

LoginRoutes::LoginRoutes(RemoteServer& server, const RemoteSettings& settings, PasswordCheck check)
    : m_server(server), m_check(std::move(check)),
      m_throttle(settings.loginDelayMs, settings.loginDelayMaxMs) {
    using Method = RemoteServer::Method;
    server.addDeferredRoute(Method::Post, QStringLiteral("/api/v1/login"), Access::Public,
                            [this](const QHttpServerRequest& request, const RemoteServer::Answer& answer) {
                                login(request, Kind::Cookie, answer);
                            });
    server.addDeferredRoute(Method::Post, QStringLiteral("/api/v1/token"), Access::Public,
                            [this](const QHttpServerRequest& request, const RemoteServer::Answer& answer) {
                                login(request, Kind::Bearer, answer);
                            });
    // Public, so that a browser whose session has ended can still have its cookie cleared. Max-Age
    // 0 with an empty value makes the browser drop it.
    server.addRoute(Method::Post, QStringLiteral("/api/v1/logout"), Access::Public,
                    [this](const QHttpServerRequest& request) {
                        m_server.sessions().revoke(RemoteServer::tokenOf(request));
                        QHttpServerResponse response(QJsonObject{{QStringLiteral("logged_out"), true}});
                        response.addHeader(QByteArrayLiteral("Set-Cookie"), cookie(QByteArray(), 0));
                        return response;
                    });
}

LoginRoutes::~LoginRoutes() = default;

// Runs on the server's thread and answers at once only when it refuses. Otherwise the password
// goes to the worker, and the answer travels with it until finish() sends it.
void LoginRoutes::login(const QHttpServerRequest& request, Kind kind, const RemoteServer::Answer& answer) {
    const QHostAddress address = request.remoteAddress();
    const qint64 waitMs = m_throttle.waitMs(address, m_server.nowMs());
    // The failure of a check under way is not recorded yet, so waitMs() alone would let a second
    // try from the same address through.
    if (waitMs > 0 || m_checking.contains(address)) {
        QHttpServerResponse response = RemoteServer::error(429, QStringLiteral("wait before the next try"));
        // Retry-After is in whole seconds, rounded up: 1500 ms gives 2. A wait of 0, when only a
        // check is under way, gives 1.
        response.addHeader(QByteArrayLiteral("Retry-After"),
                           QByteArray::number(std::max<qint64>(1, (waitMs + 999) / 1000)));
        return answer(std::move(response));
    }
    bool json = false;
    const QString password = passwordOf(request, &json);
    if (!json)
        return answer(RemoteServer::error(415, QStringLiteral("the body is JSON {\"password\": ...}")));
    if (m_queued >= kMaxQueued)
        return answer(RemoteServer::error(503, QStringLiteral("too many logins at once")));
    // The count and the address are taken here and given back in finish(), both on the server's
    // thread, so they need no lock. The count includes the check that is running.
    ++m_queued;
    m_checking.insert(address);
    // The job captures copies, since the request does not last until the worker gets to it.
    m_worker.run([this, address, password, kind, answer] {
        Checked checked{address, m_check(password), kind, answer};
        {
            std::lock_guard lock(m_checkedMutex);
            m_checked.push_back(std::move(checked));
        }
        // Called from the worker, this queues the lambda to the thread this object lives in, so
        // throttle, sessions and answers are touched there only.
        QMetaObject::invokeMethod(this, [this] { finishChecked(); });
    });
}

void LoginRoutes::finishChecked() {
    std::vector<Checked> checked;
    {
        // Swapping keeps the lock short: the worker can add results while answers are sent. One
        // call may take several results, and the call queued for a later one then finds the list
        // empty.
        std::lock_guard lock(m_checkedMutex);
        checked.swap(m_checked);
    }
    for (const Checked& one : checked)
        finish(one);
}

void LoginRoutes::finish(const Checked& checked) {
    const QHostAddress& address = checked.address;
    const bool right = checked.right;
    const Kind kind = checked.kind;
    const RemoteServer::Answer& answer = checked.answer;
    // Released for right and wrong passwords alike, before either branch returns; otherwise the
    // address would be refused for good and the queue would fill up.
    --m_queued;
    m_checking.remove(address);
    // Read after the check, so the time spent hashing does not use up the wait that a wrong
    // password sets.
    const qint64 now = m_server.nowMs();
    if (!right) {
        int inRow = 0;
        const qint64 waitMs = m_throttle.recordFailure(address, now, &inRow);
        qWarning("qmt-remote: wrong password from %s (%d in a row); the next try waits %lld ms",
                 qPrintable(address.toString()), inRow, static_cast<long long>(waitMs));
        return answer(RemoteServer::error(401, QStringLiteral("wrong password")));
    }
    m_throttle.recordSuccess(address);
    const QByteArray token = m_server.sessions().issue(now);
    const qint64 seconds = m_server.sessions().lifetimeMs() / 1000;
    if (kind == Kind::Bearer)
        return answer(
            QHttpServerResponse(QJsonObject{{QStringLiteral("token"), QString::fromLatin1(token)},
                                            {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                                            {QStringLiteral("expires_in"), seconds}}));
    QHttpServerResponse response(QJsonObject{{QStringLiteral("expires_in"), seconds}});
    // The cookie's Max-Age is the session's lifetime in whole seconds, so browser and server drop
    // the session at about the same time.
    response.addHeader(QByteArrayLiteral("Set-Cookie"), cookie(token, seconds));
    answer(std::move(response));
}

// Login and logout both build their cookie here, because a browser replaces a cookie only when
// name and path match.
QByteArray LoginRoutes::cookie(const QByteArray& token, qint64 maxAgeSeconds) const {
    return QByteArray(RemoteServer::kSessionCookie) + '=' + token +
           "; Path=/; Max-Age=" + QByteArray::number(maxAgeSeconds) + "; HttpOnly; Secure; SameSite=Strict";
}
