// The wait a client address must keep after wrong passwords: none before the first, then `base`,
// doubled after each further wrong one in a row, at most `cap`. A right password clears its address.
// Addresses idle for longer than the cap are forgotten; at most kMaxAddresses are kept, the one idle
// longest going first. Times are a monotonic clock's milliseconds, given by the caller.
#pragma once

#include <QHash>
#include <QHostAddress>
#include <QtGlobal>

class LoginThrottle {
public:
    static constexpr int kMaxAddresses = 4096;

    LoginThrottle(qint64 baseMs, qint64 capMs) : m_baseMs(baseMs), m_capMs(capMs) {}

    // Milliseconds `address` must still wait before a password is tried; 0 when it may try now.
    qint64 waitMs(const QHostAddress& address, qint64 nowMs) const;
    // Records a wrong password; returns the wait it sets and how many wrong ones came in a row.
    qint64 recordFailure(const QHostAddress& address, qint64 nowMs, int* inRow = nullptr);
    void recordSuccess(const QHostAddress& address);

private:
    struct Entry {
        int failures = 0;
        qint64 lastMs = 0;
        qint64 allowedFromMs = 0;
    };
    void forgetIdle(qint64 nowMs);

    qint64 m_baseMs;
    qint64 m_capMs;
    QHash<QHostAddress, Entry> m_entries;
};
