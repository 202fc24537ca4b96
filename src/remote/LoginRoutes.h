// The login of the remote service, on its server:
//
//   POST /api/v1/login   {"password": "..."}  -> 200 {"expires_in": seconds} and the session cookie
//                        (HttpOnly, Secure, SameSite=Strict, Max-Age the session's lifetime), for the page
//   POST /api/v1/token   {"password": "..."}  -> 200 {"token": "...", "token_type": "Bearer",
//                        "expires_in": seconds}, for programs: they send "Authorization: Bearer <token>"
//   POST /api/v1/logout  revokes the request's token (cookie or bearer) and clears the cookie
//
// A wrong password answers 401 and is logged; its address then waits (LoginThrottle: 429 with
// Retry-After) before its next try. Passwords are checked one at a time on a worker thread (Argon2id
// takes its time and memory), at most kMaxQueued waiting; an address with a check under way waits for
// it. A login body is JSON ("Content-Type: application/json"), which a form of another site cannot send.
#pragma once

#include "remote/LoginThrottle.h"
#include "remote/RemoteServer.h"
#include "remote/SerialWorker.h"

#include <QObject>
#include <QSet>
#include <functional>
#include <mutex>
#include <vector>

class LoginRoutes final : public QObject {
public:
    static constexpr int kMaxQueued = 8;
    // Checks a password; called on the worker thread.
    using PasswordCheck = std::function<bool(const QString&)>;

    LoginRoutes(RemoteServer& server, const RemoteSettings& settings, PasswordCheck check);
    ~LoginRoutes() override;

private:
    enum class Kind { Cookie, Bearer };
    void login(const QHttpServerRequest& request, Kind kind, const RemoteServer::Answer& answer);
    struct Checked {
        QHostAddress address;
        bool right = false;
        Kind kind = Kind::Cookie;
        RemoteServer::Answer answer;
    };
    // The checks done on the worker, taken over on the server's thread.
    void finishChecked();
    void finish(const Checked& checked);
    QByteArray cookie(const QByteArray& token, qint64 maxAgeSeconds) const;

    RemoteServer& m_server;
    PasswordCheck m_check;
    LoginThrottle m_throttle;
    QSet<QHostAddress> m_checking;
    int m_queued = 0;
    std::mutex m_checkedMutex;
    std::vector<Checked> m_checked; // handed from the worker to the server's thread
    // Last: its jobs use what stands above, so it ends first.
    SerialWorker m_worker;
};
