// CESystem's input-method support, fonts and the Caps Lock state.
#include "files/CLanguageIni.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Keyboard.h"
#include "system/CESystem.h"

namespace {

constexpr quint16 kLanguageChinesePrc = 0x0804;
constexpr std::uint8_t kCapsLockScanCode = 0x45;

} // namespace

// Runs from Initialize, which must already have set the root and m_bInitialized: GetProgramDir
// calls Initialize again and has to return at once with a usable path.
void CESystem::InitIMESupport() {
    m_bIMEIsSupported = false;
    CLanguageIni catalogue;
    catalogue.LoadIniFile(GetProgramDir() + QStringLiteral("\\languages.ini"));
    // A catalogue with a single input method is judged by its "ZS_" prefix, in either case; one
    // with several leaves the decision to the device's default language.
    if (!catalogue.IsMultipleIME()) {
        QStringList prefixes;
        catalogue.GetPrefixNames(prefixes);
        m_bIMEIsSupported = prefixes.contains(QStringLiteral("ZS_"), Qt::CaseInsensitive);
    } else {
        m_bIMEIsSupported = platform::currentDevice()->defaultLanguageId == kLanguageChinesePrc;
    }
}

bool CESystem::IMEIsSupported() {
    Initialize();
    return m_bIMEIsSupported;
}

QString CESystem::GetDefaultIMEFont() {
    CLanguageIni catalogue;
    catalogue.LoadIniFile(GetProgramDir() + QStringLiteral("\\languages.ini"));
    const QString language = catalogue.GetUntranslatedDefaultIMELanguage();
    return language.isEmpty() ? QString() : catalogue.GetDefaultFontForLanguage(language);
}

bool CESystem::FontsAreThick() {
    return OSIsWEC2013();
}

// Returns the state found before the call, so a caller can pass it back later to restore it.
bool CESystem::SetCapsLock(bool on) {
    const bool current = platform::keyToggled(platform::kVirtualKeyCapsLock);
    // The key toggles, so a keystroke is sent only on a difference; a press without its release
    // would leave the key held down.
    if (on != current) {
        platform::sendKeyEvent(platform::kVirtualKeyCapsLock, kCapsLockScanCode,
                               platform::kKeyEventExtendedKey);
        platform::sendKeyEvent(platform::kVirtualKeyCapsLock, kCapsLockScanCode,
                               platform::kKeyEventExtendedKey | platform::kKeyEventKeyUp);
    }
    return current;
}
