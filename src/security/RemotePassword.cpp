// The remote service's password over the registry and libsodium.
#include "security/RemotePassword.h"

#include "security/PasswordHash.h"
#include "system/CESystem.h"

const QString RemotePassword::kRegistryKey = QStringLiteral("Software\\KTX\\QMTDiagnostic");
const QString RemotePassword::kValueName = QStringLiteral("RemotePasswordHash");

namespace {

bool storedHash(QString& hash) {
    // An empty value counts as no password at all.
    return CESystem::GetRegistryString(platform::RegistryRoot::LocalMachine, RemotePassword::kRegistryKey,
                                       RemotePassword::kValueName, hash) &&
           !hash.isEmpty();
}

} // namespace

bool RemotePassword::isWellFormed(const QString& password) {
    // size() counts UTF-16 units, so a character outside the basic plane counts as two.
    if (password.size() < kMinLength || password.size() > kMaxLength)
        return false;
    for (QChar c : password) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool RemotePassword::isSet() {
    QString hash;
    return storedHash(hash);
}

bool RemotePassword::matches(const QString& entry) {
    QString hash;
    // The cheap tests come first: a malformed entry or a missing hash ends here without the costly
    // hashing. The entry is encoded as UTF-8 just as in store(); a different encoding would refuse
    // passwords with non-ASCII characters.
    return isWellFormed(entry) && storedHash(hash) && security::secretMatches(hash, entry.toUtf8());
}

bool RemotePassword::store(const QString& password) {
    if (!isWellFormed(password))
        return false;
    const auto hash = security::hashSecret(password.toUtf8());
    if (!hash)
        return false;
    // Success is judged by reading the value back. As each hash has its own salt, an old hash of
    // the same password left in place does not pass for the new one.
    CESystem::SetRegistryString(platform::RegistryRoot::LocalMachine, kRegistryKey, kValueName, *hash);
    QString written;
    return storedHash(written) && written == *hash;
}
