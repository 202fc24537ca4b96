// Argon2id password hashes (libsodium's crypto_pwhash_str) with this system's fixed parameters, for the
// secrets that are kept in the registry only as a hash.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace security {

// The hash of `secret`; nothing when libsodium does not load or hashing fails.
std::optional<QString> hashSecret(const QByteArray& secret);

// True when `hash` is a hash of this system's kind and parameters and `secret` matches it. Any other
// stored text accepts nothing, which also bounds the work a stored value can ask for.
bool secretMatches(const QString& hash, const QByteArray& secret);

} // namespace security
