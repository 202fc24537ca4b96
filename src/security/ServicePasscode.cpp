// The service passcode: hashing and verification with libsodium's crypto_pwhash_str.
#include "security/ServicePasscode.h"

#include "security/Sodium.h"
#include "system/CESystem.h"

// Checks and stores a six-digit code by way of its password hash in the device registry. Both
// matches and store reject a malformed code first, then get libsodium from security::sodium() and
// fail without it. They share the registry location and the hashing limits, so a hash written by
// store passes the parameter check in matches.
const QString ServicePasscode::kRegistryKey = QStringLiteral("Software\\KTX\\QMTDiagnostic");
const QString ServicePasscode::kValueName = QStringLiteral("ServicePasscodeHash");

namespace {

// The hash of the default code "319405", made with the parameters below.
constexpr char kDefaultHash[] =
    "$argon2id$v=19$m=65536,t=2,p=1$qfnYsTwf1Gc5A6IlPt7NFA$N7EPjGjaoMva/mx/dci3QehzcdKV9VH7U3mHBA1FzEk";
// Changing either limit makes matches refuse hashes made under the old ones, kDefaultHash
// included.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

} // namespace

bool ServicePasscode::isWellFormed(const QString& code) {
    if (code.size() != 6)
        return false;
    // Compares with "0" and "9" because QChar::isDigit would also take digits of other scripts,
    // which toLatin1 could not carry over.
    for (QChar c : code) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool ServicePasscode::matches(const QString& entry) {
    if (!isWellFormed(entry))
        return false;
    const security::SodiumFunctions* sodium = security::sodium();
    if (!sodium)
        return false;
    QString stored;
    // The default hash applies only when the read fails; a stored value that is no usable hash is
    // refused below and does not fall back to it.
    const QByteArray hash =
        CESystem::GetRegistryString(platform::RegistryRoot::LocalMachine, kRegistryKey, kValueName, stored)
            ? stored.toLatin1()
            : QByteArray(kDefaultHash);
    // Only hashes made with this system's parameters are tried, which also bounds the work a stored
    // value can ask for.
    if (hash.size() >= crypto_pwhash_STRBYTES ||
        sodium->pwhashStrNeedsRehash(hash.constData(), kOpsLimit, kMemLimit) != 0)
        return false;
    const QByteArray code = entry.toLatin1();
    // The salt and parameters come from the hash string itself; 0 means a match.
    return sodium->pwhashStrVerify(hash.constData(), code.constData(),
                                   static_cast<unsigned long long>(code.size())) == 0;
}

bool ServicePasscode::store(const QString& code) {
    if (!isWellFormed(code))
        return false;
    const security::SodiumFunctions* sodium = security::sodium();
    if (!sodium)
        return false;
    char hash[crypto_pwhash_STRBYTES];
    const QByteArray bytes = code.toLatin1();
    if (sodium->pwhashStr(hash, bytes.constData(), static_cast<unsigned long long>(bytes.size()), kOpsLimit,
                          kMemLimit) != 0)
        return false;
    CESystem::SetRegistryString(platform::RegistryRoot::LocalMachine, kRegistryKey, kValueName,
                                QString::fromLatin1(hash));
    // Success is judged by reading the value back, so a write that did not take effect gives
    // false. The comparison needs this very string, as hashing the same code again would use a new
    // salt.
    QString written;
    return CESystem::GetRegistryString(platform::RegistryRoot::LocalMachine, kRegistryKey, kValueName,
                                       written) &&
           written == QString::fromLatin1(hash);
}
