// Routing, login check and security headers of the remote service.
#include "remote/RemoteServer.h"

#include <QHttpServerResponder>
#include <QJsonObject>
#include <QTcpSocket>

namespace {

// Every answer's policy: nothing from another origin, no inline script or style, no framing.
constexpr char kContentSecurityPolicy[] =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; connect-src 'self'; "
    "form-action 'self'; frame-ancestors 'none'; base-uri 'none'";

// Decides how a missing login is answered: these paths get a 401 that a program can read, the
// others a redirect to the login page. "/api" without the closing slash counts as a page.
bool isApiPath(const QString& path) {
    return path.startsWith(QLatin1StringView("/api/")) || path == QLatin1StringView("/metrics");
}

} // namespace

// Token lifetimes are kept in the unit of nowMs(), so 3600 seconds become 3600000 milliseconds.
RemoteServer::RemoteServer(const RemoteSettings& settings, QObject* parent)
    : QAbstractHttpServer(parent), m_settings(settings), m_sessions(qint64{settings.sessionSeconds} * 1000) {
    // Token expiries are set and checked against this clock, and elapsed() has no defined value
    // until it is started.
    m_clock.start();
}

RemoteServer::~RemoteServer() = default;

bool RemoteServer::start(std::optional<QSslConfiguration> tls, QString* error) {
    ConnectionLimits limits;
    limits.requestTimeoutMs = m_settings.requestTimeoutMs;
    // Kept for addSecurityHeaders(), which sends Strict-Transport-Security only when the
    // connections use TLS.
    m_encrypted = tls.has_value();
    // The server is the listener's QObject parent and deletes it, also after a failed listen.
    m_listener = new GuardedServer(m_settings.maxConnections, limits, std::move(tls), this);
    if (!m_listener->listen(m_settings.address, m_settings.port)) {
        if (error)
            *error = QStringLiteral("cannot listen on %1 port %2: %3")
                         .arg(m_settings.address.toString())
                         .arg(m_settings.port)
                         .arg(m_listener->errorString());
        return false;
    }
    // Qt accepts only a server that is already listening, so this has to follow listen().
    bind(m_listener);
    return true;
}

// Gives the port really in use: with port 0 in the settings it is the one the system chose. It is
// 0 before start() and after a failed one.
quint16 RemoteServer::port() const {
    return m_listener ? m_listener->serverPort() : 0;
}

void RemoteServer::addRoute(Method method, const QString& path, Access access, Handler handler) {
    // A plain handler is wrapped as a deferred one that answers before it returns, so
    // handleRequest() knows a single kind of route and both kinds leave through the same queue.
    addDeferredRoute(method, path, access,
                     [handler = std::move(handler)](const QHttpServerRequest& request, const Answer& answer) {
                         answer(handler(request));
                     });
}

// Routes are searched in the order added, so a second one with the same method and path would not
// be reached.
void RemoteServer::addDeferredRoute(Method method, const QString& path, Access access,
                                    DeferredHandler handler) {
    m_routes.append(Route{method, path, access, std::move(handler)});
}

// The bearer token goes first: when one is present the cookie is not looked at, even if the token
// turns out to be invalid. Any other authorization scheme falls through to the cookie.
QByteArray RemoteServer::tokenOf(const QHttpServerRequest& request) {
    const QByteArray authorization = request.value(QByteArrayLiteral("authorization")).trimmed();
    // "bearer " is 7 characters and matches in any case: "Bearer abc" gives "abc". A bare "Bearer"
    // is too short after trimming and leads on to the cookie.
    if (authorization.size() > 7 && authorization.left(7).toLower() == "bearer ")
        return authorization.mid(7).trimmed();
    const QByteArray cookies = request.value(QByteArrayLiteral("cookie"));
    for (const QByteArray& part : cookies.split(';')) {
        const QByteArray cookie = part.trimmed();
        const qsizetype eq = cookie.indexOf('=');
        // Only the first "=" splits name from value, so a value may contain more of them. From
        // "a=1; qmt_session=xyz" the second part matches and gives "xyz".
        if (eq > 0 && cookie.left(eq) == kSessionCookie)
            return cookie.mid(eq + 1);
    }
    return {};
}

// Not const, because checking an expired token removes it from the table. A request without a
// token yields an empty one, which isValid() refuses.
bool RemoteServer::isLoggedIn(const QHttpServerRequest& request) {
    return m_sessions.isValid(tokenOf(request), nowMs());
}

QHttpServerResponse RemoteServer::error(int status, const QString& message) {
    return QHttpServerResponse(QJsonObject{{QStringLiteral("error"), message}},
                               static_cast<QHttpServerResponse::StatusCode>(status));
}

// Runs on the server's thread. It finds the route, checks the login and then calls the handler,
// whose answer reaches the socket through m_pending. It returns true in every case, since its own
// 404 and 405 are answers too.
bool RemoteServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    if (ConnectionGuard* guard = ConnectionGuard::of(socket))
        guard->requestArrived();
    // The path as it came, still encoded: "%2F" or "%2E%2E" never turns into a separator or "..".
    const QString path = request.url().path(QUrl::FullyEncoded);
    // Points into m_routes, so no route may be added while a handler runs: appending can move the
    // elements.
    const Route* found = nullptr;
    bool pathKnown = false;
    for (const Route& route : std::as_const(m_routes)) {
        if (route.path != path)
            continue;
        // The search goes on after a path match with another method, as the same path may be
        // listed again. A path found only with other methods gives 405 instead of 404.
        pathKnown = true;
        if (route.method == request.method()) {
            found = &route;
            break;
        }
    }
    if (!found) {
        send(pathKnown ? error(405, QStringLiteral("method not allowed"))
                       : error(404, QStringLiteral("not found")),
             request, socket);
        return true;
    }
    // Checked after the route is found, so an unknown path gives 404 with or without a login.
    if (found->access == Access::LoggedIn && !isLoggedIn(request)) {
        if (isApiPath(path)) {
            QHttpServerResponse response = error(401, QStringLiteral("login required"));
            response.addHeader(QByteArrayLiteral("WWW-Authenticate"), QByteArrayLiteral("Bearer"));
            send(std::move(response), request, socket);
        } else {
            // 303 makes the browser fetch the login page with GET, whatever method the refused
            // request had.
            QHttpServerResponse response(QHttpServerResponse::StatusCode::SeeOther);
            response.addHeader(QByteArrayLiteral("Location"), QByteArrayLiteral("/login"));
            send(std::move(response), request, socket);
        }
        return true;
    }
    // The answer may come from another thread: it goes to this one through a lock of the server's own,
    // with the connection's guarded pointer in a shared block that only this thread reads (a QPointer
    // is not to be copied where its object may go away).
    const auto connection = std::make_shared<const QPointer<QTcpSocket>>(socket);
    // A bare pointer, to be followed only on the server's thread and after the connection is found
    // alive; sendPending() does both checks in that order.
    const QHttpServerRequest* pending = &request;
    found->handler(request, [this, connection, pending](QHttpServerResponse&& response) {
        auto shared = std::make_shared<QHttpServerResponse>(std::move(response));
        {
            // The lock ends before invokeMethod() below. When the handler answers on the server's
            // own thread, that call runs sendPending() directly, and it takes the same
            // non-recursive mutex.
            std::lock_guard lock(m_pendingMutex);
            m_pending.push_back({connection, pending, std::move(shared)});
        }
        // From another thread the call is queued to the server's thread, where the socket may be
        // used.
        QMetaObject::invokeMethod(this, [this] { sendPending(); });
    });
    return true;
}

// Each answer asks for one run, but a run takes everything waiting, so a later run may find the
// list empty and do nothing.
void RemoteServer::sendPending() {
    std::vector<Pending> pending;
    {
        std::lock_guard lock(m_pendingMutex);
        // Swapping keeps the lock short: threads handing in answers don't wait while the sockets
        // are written.
        pending.swap(m_pending);
    }
    // An answer whose connection has closed is dropped: neither sent nor counted.
    for (Pending& answer : pending) {
        // The request object lives as long as its connection.
        if (QTcpSocket* socket = *answer.connection)
            send(std::move(*answer.response), *answer.request, socket);
    }
}

void RemoteServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    send(error(404, QStringLiteral("not found")), request, socket);
}

void RemoteServer::addSecurityHeaders(QHttpServerResponse& response) const {
    response.setHeader(QByteArrayLiteral("Content-Security-Policy"), QByteArray(kContentSecurityPolicy));
    response.setHeader(QByteArrayLiteral("X-Content-Type-Options"), QByteArrayLiteral("nosniff"));
    response.setHeader(QByteArrayLiteral("X-Frame-Options"), QByteArrayLiteral("DENY"));
    response.setHeader(QByteArrayLiteral("Referrer-Policy"), QByteArrayLiteral("no-referrer"));
    response.setHeader(QByteArrayLiteral("Cross-Origin-Resource-Policy"), QByteArrayLiteral("same-origin"));
    // A handler that sets its own Cache-Control keeps it; without one, the answer must not be
    // stored.
    if (!response.hasHeader(QByteArrayLiteral("Cache-Control")))
        response.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
    // The age is in seconds: 365 days of 86400. Over plain HTTP the header is left out, as
    // browsers ignore it there.
    if (m_encrypted)
        response.setHeader(QByteArrayLiteral("Strict-Transport-Security"),
                           QByteArrayLiteral("max-age=31536000"));
}

// The one way out for answers, errors and redirects included. The headers must be added before
// write(), which sends them, and it has to run on the server's thread because it uses the socket.
void RemoteServer::send(QHttpServerResponse&& response, const QHttpServerRequest& request,
                        QTcpSocket* socket) {
    addSecurityHeaders(response);
    m_requestCounts.count(request.url().path(QUrl::FullyEncoded), static_cast<int>(response.statusCode()));
    response.write(makeResponder(request, socket));
    // Ends what requestArrived() began in handleRequest(), so each way of answering has to come
    // through here.
    if (ConnectionGuard* guard = ConnectionGuard::of(socket))
        guard->answered();
}
