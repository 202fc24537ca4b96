// Hashing and verifying secrets with libsodium's crypto_pwhash_str (Argon2id, interactive limits).
#include "security/PasswordHash.h"

#include "security/Sodium.h"

namespace security {
namespace {

// Hashing and checking share these limits. Changing either one makes secretMatches refuse the
// hashes stored before, so those secrets would have to be set again.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

} // namespace

std::optional<QString> hashSecret(const QByteArray& secret) {
    const SodiumFunctions* functions = sodium();
    if (!functions)
        return std::nullopt;
    char hash[crypto_pwhash_STRBYTES];
    // Each call draws a new random salt, so two hashes of one secret differ and can be compared
    // only through secretMatches.
    if (functions->pwhashStr(hash, secret.constData(), static_cast<unsigned long long>(secret.size()),
                             kOpsLimit, kMemLimit) != 0)
        return std::nullopt;
    return QString::fromLatin1(hash);
}

bool secretMatches(const QString& hash, const QByteArray& secret) {
    const SodiumFunctions* functions = sodium();
    if (!functions)
        return false;
    const QByteArray stored = hash.toLatin1();
    // crypto_pwhash_STRBYTES counts the closing zero, so a valid text is shorter. This test stands
    // before the verification because that takes its cost from the stored text.
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES ||
        functions->pwhashStrNeedsRehash(stored.constData(), kOpsLimit, kMemLimit) != 0)
        return false;
    return functions->pwhashStrVerify(stored.constData(), secret.constData(),
                                      static_cast<unsigned long long>(secret.size())) == 0;
}

} // namespace security
