// The remote service's HTTP server: Qt HttpServer's parser over GuardedServer's bounded (and, beyond
// loopback, always encrypted) connections, a table of routes matched by method and exact path (nothing
// is ever looked up in a file system by a request's path), the login check, and the security headers on
// every answer (a strict Content-Security-Policy without inline script or outside origins).
//
// Adding a route: addRoute(method, path, access, handler). `handler` runs on the server's thread and
// returns the answer; a handler with slow work uses addDeferredRoute and calls its `Answer` once, from
// any thread, when done. With Access::LoggedIn the route answers 401 (a page: a redirect to "/login")
// unless the request carries a valid session cookie or an "Authorization: Bearer" token (LoginRoutes.h
// says how a program gets one). For example
//
//     server.addRoute(QHttpServerRequest::Method::Get, QStringLiteral("/metrics"), Access::LoggedIn,
//                     [](const QHttpServerRequest&) {
//                         return QHttpServerResponse("text/plain; version=0.0.4", metricsText());
//                     });
#pragma once

#include "remote/GuardedServer.h"
#include "remote/RemoteSettings.h"
#include "remote/RequestCounts.h"
#include "remote/SessionTokens.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QPointer>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

enum class Access { Public, LoggedIn };

class RemoteServer final : public QAbstractHttpServer {
public:
    using Method = QHttpServerRequest::Method;
    using Handler = std::function<QHttpServerResponse(const QHttpServerRequest&)>;
    // Hands a deferred route's answer to the server; call it once, from any thread.
    using Answer = std::function<void(QHttpServerResponse&&)>;
    using DeferredHandler = std::function<void(const QHttpServerRequest&, Answer)>;

    static constexpr char kSessionCookie[] = "qmt_session";

    explicit RemoteServer(const RemoteSettings& settings, QObject* parent = nullptr);
    ~RemoteServer() override;

    // Listens on the settings' address and port (TLS with `tls` when given); false with the reason.
    bool start(std::optional<QSslConfiguration> tls, QString* error);
    quint16 port() const;
    bool encrypted() const { return m_encrypted; }

    void addRoute(Method method, const QString& path, Access access, Handler handler);
    void addDeferredRoute(Method method, const QString& path, Access access, DeferredHandler handler);

    SessionTokens& sessions() { return m_sessions; }
    // The answers sent so far, by handler and status.
    const RequestCounts& requestCounts() const { return m_requestCounts; }
    // Milliseconds of the server's monotonic clock.
    qint64 nowMs() const { return m_clock.elapsed(); }
    // The login token a request carries (its bearer token, else its session cookie); empty when none.
    static QByteArray tokenOf(const QHttpServerRequest& request);
    bool isLoggedIn(const QHttpServerRequest& request);

    // A JSON answer {"error": message} with `status`.
    static QHttpServerResponse error(int status, const QString& message);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Route {
        Method method;
        QString path;
        Access access;
        DeferredHandler handler;
    };
    struct Pending {
        std::shared_ptr<const QPointer<QTcpSocket>> connection;
        const QHttpServerRequest* request;
        std::shared_ptr<QHttpServerResponse> response;
    };
    // The answers handed in from other threads, sent on the server's thread.
    void sendPending();
    void send(QHttpServerResponse&& response, const QHttpServerRequest& request, QTcpSocket* socket);
    void addSecurityHeaders(QHttpServerResponse& response) const;

    RemoteSettings m_settings;
    GuardedServer* m_listener = nullptr;
    bool m_encrypted = false;
    SessionTokens m_sessions;
    RequestCounts m_requestCounts;
    QElapsedTimer m_clock;
    QList<Route> m_routes;
    std::mutex m_pendingMutex;
    std::vector<Pending> m_pending; // handed over under the lock, never through Qt's event queue alone
};
