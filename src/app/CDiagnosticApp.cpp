// Start-up: the language prefix from the settings file or the registry, the language library, the menu.
#include "app/CDiagnosticApp.h"

#include "app/CMainMenuDlg.h"
#include "platform/core/ResourceSource.h"
#include "service/LanguagePrefix.h"
#include "system/CESystem.h"

namespace {

const QString kRegistryKeyName = QStringLiteral("Local AppWizard-Generated Applications");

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
    return deviceLanguagePrefix();
}

void CDiagnosticApp::LoadLanguageResources(const QString& prefix) {
    CESystem::LoadLanguageDll(prefix, kLanguageLibraryBaseName, m_hLanguageDll);
}
