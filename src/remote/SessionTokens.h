// The logins of the remote service: random tokens (32 bytes from the system's random source, in URL-safe
// Base64), each valid until it expires or is revoked. A browser carries its token in a cookie, a program
// as a bearer token; both are the same kind. Only each token's SHA-256 is kept, so the table cannot be
// used to log in. At most kMaxTokens are valid at once; a new one beyond takes the place of the one that
// expires first. Times are a monotonic clock's milliseconds, given by the caller.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QtGlobal>

class SessionTokens {
public:
    static constexpr int kMaxTokens = 1024;

    explicit SessionTokens(qint64 lifetimeMs) : m_lifetimeMs(lifetimeMs) {}

    qint64 lifetimeMs() const { return m_lifetimeMs; }
    // A new token, valid from `nowMs` for the lifetime.
    QByteArray issue(qint64 nowMs);
    // True while `token` is valid at `nowMs`.
    bool isValid(const QByteArray& token, qint64 nowMs);
    void revoke(const QByteArray& token);
    int count() const { return static_cast<int>(m_expiries.size()); }

private:
    static QByteArray digest(const QByteArray& token);

    qint64 m_lifetimeMs;
    QHash<QByteArray, qint64> m_expiries; // SHA-256 of the token -> when it expires
};
