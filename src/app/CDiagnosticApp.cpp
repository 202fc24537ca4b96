// Start-up: the language prefix from the settings file or the registry, the language library, the menu.
#include "app/CDiagnosticApp.h"

#include "app/CMainMenuDlg.h"
#include "files/CIniFile.h"
#include "platform/core/Registry.h"
#include "platform/core/ResourceSource.h"
#include "platform/core/Utf16.h"
#include "system/CESystem.h"

namespace {

const QString kSettingsFile = QStringLiteral("\\store\\systemsettings.ini");
const QString kPrefixKey = QStringLiteral("languageprefix");
const QString kLocalSetupKey = QStringLiteral("Software\\KTX\\SysSetup\\LocalSetup");
const QString kPrefixValue = QStringLiteral("LanguagePrefix");
const QString kDefaultPrefix = QStringLiteral("EN_");
const QString kLibraryBaseName = QStringLiteral("QMTDiagnostic.dll");
const QString kRegistryKeyName = QStringLiteral("Local AppWizard-Generated Applications");

// 256 UTF-16 units: at most 255 characters and the terminator.
constexpr std::uint32_t kPrefixBufferBytes = 512;

} // namespace

CDiagnosticApp::CDiagnosticApp() = default;

CDiagnosticApp::~CDiagnosticApp() {
    // The process ends here; the library goes last, once nothing can read from it any more.
    if (platform::resourceSource() == m_hLanguageDll)
        platform::setResourceSource(nullptr);
    platform::releaseLibrary(m_hLanguageDll);
}

bool CDiagnosticApp::initInstance() {
    setRegistryKey(kRegistryKeyName);
    LoadLanguageResources(GetLanguagePrefix());
    {
        CMainMenuDlg menu;
        setMainWindow(&menu);
        menu.runModal();
        setMainWindow(nullptr);
    }
    return false;
}

QString CDiagnosticApp::GetLanguagePrefix() {
    CIniFile settings;
    settings.LoadIniFile(kSettingsFile);
    const QString prefix = settings.GetStringValue(kPrefixKey);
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

void CDiagnosticApp::LoadLanguageResources(const QString& prefix) {
    CESystem::LoadLanguageDll(prefix, kLibraryBaseName, m_hLanguageDll);
}
