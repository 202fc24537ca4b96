// Issuing, checking and revoking login tokens.
#include "remote/SessionTokens.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>
#include <array>

// Keeps a table from token digest to expiry time: issue() adds, isValid() looks up and removes
// what has expired, revoke() removes early. Expired entries are cleared before the limit is
// tested, so a live login gives way only when 1024 are still valid.
QByteArray SessionTokens::issue(qint64 nowMs) {
    m_expiries.removeIf([nowMs](const auto& item) { return item.value() <= nowMs; });
    if (m_expiries.size() >= kMaxTokens)
        m_expiries.erase(std::min_element(m_expiries.begin(), m_expiries.end()));
    std::array<quint32, 8> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QByteArray token = QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words))
                           .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    m_expiries.insert(digest(token), nowMs + m_lifetimeMs);
    return token;
}

bool SessionTokens::isValid(const QByteArray& token, qint64 nowMs) {
    // An issued token has 43 characters, so longer input is turned away without hashing it.
    if (token.isEmpty() || token.size() > 128)
        return false;
    const auto it = m_expiries.find(digest(token));
    if (it == m_expiries.end())
        return false;
    // The expiry itself is already too late: issued at 0 for 1000 ms, a token is valid up to 999.
    if (*it > nowMs)
        return true;
    m_expiries.erase(it);
    return false;
}

void SessionTokens::revoke(const QByteArray& token) {
    m_expiries.remove(digest(token));
}

QByteArray SessionTokens::digest(const QByteArray& token) {
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256);
}
