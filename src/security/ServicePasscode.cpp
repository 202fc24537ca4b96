// The service passcode: its Argon2id hash in the registry (security/PasswordHash), and the count of
// wrong codes in a row behind the back-off.
#include "security/ServicePasscode.h"

#include "platform/core/LittleEndian.h"
#include "platform/core/Utf16.h"
#include "security/PasswordHash.h"
#include "security/Sodium.h"
#include "system/CESystem.h"

#include <algorithm>
#include <optional>

using platform::RegistryKey;
using platform::RegistryRoot;
using platform::RegistryStatus;

const QString ServicePasscode::kRegistryKey = QStringLiteral("Software\\KTX\\QMTDiagnostic");
const QString ServicePasscode::kValueName = QStringLiteral("ServicePasscodeHash");
const QString ServicePasscode::kFailuresName = QStringLiteral("ServicePasscodeFailures");
const QString ServicePasscode::kLastFailureName = QStringLiteral("ServicePasscodeLastFailure");

namespace {

// The hash of the default code "319405", made with the parameters below.
constexpr char kDefaultHash[] =
    "$argon2id$v=19$m=65536,t=2,p=1$qfnYsTwf1Gc5A6IlPt7NFA$N7EPjGjaoMva/mx/dci3QehzcdKV9VH7U3mHBA1FzEk";

using Outcome = ServicePasscode::Outcome;

// The stored hash: nothing when the hive cannot be read, the default's when a readable hive holds none,
// an empty one (which matches nothing) when the stored value is too long to be a hash.
std::optional<QByteArray> storedHash() {
    RegistryStatus status;
    const RegistryKey key =
        RegistryKey::open(RegistryRoot::LocalMachine, ServicePasscode::kRegistryKey, status);
    if (status == RegistryStatus::Failed)
        return std::nullopt;
    if (!key.isOpen())
        return QByteArray(kDefaultHash);
    unsigned char buffer[2 * crypto_pwhash_STRBYTES];
    std::uint32_t size = sizeof buffer;
    switch (key.read(ServicePasscode::kValueName, buffer, size)) {
    case RegistryStatus::Ok:
        return platform::decodeUtf16Le(buffer, size).toLatin1();
    case RegistryStatus::NotFound:
        return QByteArray(kDefaultHash);
    case RegistryStatus::MoreData:
        return QByteArray();
    case RegistryStatus::Failed:
        break;
    }
    return std::nullopt;
}

// A number of the key; 0 when a readable hive does not hold it, nothing when it cannot be read or is
// not a number.
std::optional<std::uint32_t> storedNumber(const RegistryKey& key, const QString& name) {
    unsigned char bytes[4];
    std::uint32_t size = sizeof bytes;
    std::uint32_t type = 0;
    const RegistryStatus status =
        key.isOpen() ? key.read(name, bytes, size, &type) : RegistryStatus::NotFound;
    if (status == RegistryStatus::NotFound)
        return 0u;
    if (status != RegistryStatus::Ok || type != platform::RegistryType::Number || size != sizeof bytes)
        return std::nullopt;
    return platform::readLe32(bytes);
}

bool storeFailures(std::uint32_t failures, qint64 when) {
    RegistryKey key = RegistryKey::create(RegistryRoot::LocalMachine, ServicePasscode::kRegistryKey);
    return key.writeNumber(ServicePasscode::kFailuresName, failures) &&
           key.writeNumber(ServicePasscode::kLastFailureName, static_cast<std::uint32_t>(when));
}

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

ServicePasscode::Outcome ServicePasscode::verify(const QString& entry) {
    if (!isWellFormed(entry))
        return Outcome::Refused;
    const security::SodiumFunctions* sodium = security::sodium();
    if (!sodium)
        return Outcome::Unreadable;
    const std::optional<QByteArray> hash = storedHash();
    if (!hash)
        return Outcome::Unreadable;
    return security::secretMatches(QString::fromLatin1(*hash), entry.toLatin1()) ? Outcome::Accepted
                                                                                 : Outcome::Refused;
}

int ServicePasscode::waitAfter(int failures) {
    if (failures < kFreeTries)
        return 0;
    const int doublings = std::min(failures - kFreeTries, 8);
    return std::min(kFirstWaitSeconds << doublings, kLongestWaitSeconds);
}

ServicePasscode::Answer ServicePasscode::attempt(const QString& entry, qint64 now) {
    RegistryStatus status;
    const RegistryKey key = RegistryKey::open(RegistryRoot::LocalMachine, kRegistryKey, status);
    if (status == RegistryStatus::Failed)
        return {Outcome::Unreadable};
    const std::optional<std::uint32_t> failures = storedNumber(key, kFailuresName);
    const std::optional<std::uint32_t> last = storedNumber(key, kLastFailureName);
    if (!failures || !last)
        return {Outcome::Unreadable};
    const int count = static_cast<int>(std::min<std::uint32_t>(*failures, 1000));
    const int wait = waitAfter(count);
    if (wait > 0) {
        // A clock set back would otherwise hold the keypad until it passes the old time again.
        qint64 since = now - static_cast<qint64>(*last);
        if (since < 0) {
            if (!storeFailures(static_cast<std::uint32_t>(count), now))
                return {Outcome::Unreadable};
            since = 0;
        }
        if (since < wait)
            return {Outcome::Waiting, static_cast<int>(wait - since)};
    }
    if (!storeFailures(static_cast<std::uint32_t>(count + 1), now))
        return {Outcome::Unreadable};
    const Outcome outcome = verify(entry);
    if (outcome == Outcome::Accepted)
        storeFailures(0, now);
    if (outcome == Outcome::Refused)
        return {Outcome::Refused, waitAfter(count + 1)};
    return {outcome};
}

bool ServicePasscode::store(const QString& code) {
    if (!isWellFormed(code))
        return false;
    const std::optional<QString> hash = security::hashSecret(code.toLatin1());
    if (!hash)
        return false;
    CESystem::SetRegistryString(platform::RegistryRoot::LocalMachine, kRegistryKey, kValueName, *hash);
    QString written;
    return CESystem::GetRegistryString(platform::RegistryRoot::LocalMachine, kRegistryKey, kValueName,
                                       written) &&
           written == *hash;
}
