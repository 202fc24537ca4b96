// Finding the device's language prefix.
#include "service/LanguagePrefix.h"

#include "files/CIniFile.h"
#include "platform/core/Registry.h"
#include "platform/core/Utf16.h"

namespace {

const QString kSettingsFile = QStringLiteral("\\store\\systemsettings.ini");
const QString kPrefixKey = QStringLiteral("languageprefix");
const QString kLocalSetupKey = QStringLiteral("Software\\KTX\\SysSetup\\LocalSetup");
const QString kPrefixValue = QStringLiteral("LanguagePrefix");
const QString kDefaultPrefix = QStringLiteral("EN_");

// 256 UTF-16 units: at most 255 characters and the terminator.
constexpr std::uint32_t kPrefixBufferBytes = 512;

} // namespace

QString deviceLanguagePrefix() {
    CIniFile settings;
    settings.LoadIniFile(kSettingsFile);
    QString prefix = settings.GetStringValue(kPrefixKey);
    if (!prefix.isEmpty())
        return prefix;

    platform::RegistryKey key =
        platform::RegistryKey::open(platform::RegistryRoot::LocalMachine, kLocalSetupKey);
    if (!key.isOpen())
        return kDefaultPrefix;
    unsigned char buffer[kPrefixBufferBytes] = {};
    std::uint32_t size = sizeof buffer;
    const platform::RegistryStatus status = key.read(kPrefixValue, buffer, size);
    key.close();
    if (status != platform::RegistryStatus::Ok)
        return kDefaultPrefix;
    // The buffer starts zeroed, so a final odd byte reads as a unit whose high byte is zero.
    return platform::decodeUtf16Le(buffer, size);
}
