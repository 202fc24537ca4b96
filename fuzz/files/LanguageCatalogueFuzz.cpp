// Feeds arbitrary bytes to the language catalogue as its file and runs every query on what it loaded:
// the two lists stay the same length and no longer than the count, and lookups only ever answer with
// entries of those lists (or empty).
#include "FuzzDevice.h"
#include "files/CLanguageIni.h"
#include "platform/core/DeviceProfile.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

namespace {

const QString& deviceDir() {
    static const QString dir = fuzz::makeDevice({"fs"});
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QFile f(deviceDir() + QStringLiteral("/fs/languages.ini"));
    fuzz::check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    f.close();

    CLanguageIni ini;
    ini.LoadIniFile(QStringLiteral("\\languages.ini"));
    QStringList names, prefixes;
    ini.GetUnTranslatedLanguages(names);
    ini.GetPrefixNames(prefixes);
    fuzz::check(names.size() == prefixes.size() && names.size() <= ini.NumLanguages());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString found = ini.UntranslatedLanguage(prefixes[i]);
        fuzz::check(found.isEmpty() || names.contains(found));
        QStringList translated;
        ini.GetTranslatedLanguages(names[i], translated);
        fuzz::check(translated.size() == names.size());
        for (const QString& t : std::as_const(translated)) {
            const QString back = ini.UnTranslatedLanguage(names[i], t);
            fuzz::check(back.isEmpty() || names.contains(back));
            const QString prefix = ini.GetLanguagePrefixFromTranslatedLanguage(names[i], t);
            fuzz::check(prefix.isEmpty() || prefixes.contains(prefix));
        }
        ini.TranslatedLanguage(names[i]);
        QStringList fonts;
        ini.GetFontsForLanguage(names[i], fonts);
        fuzz::check(!fonts.contains(QString()));
        ini.RebootOnLanguageSwitch(names[i], names.first());
    }
    QStringList fonts;
    ini.GetFontsForCurrentLocale(fonts);
    ini.IsHiddenFont(ini.GetDefaultFontForLanguage(ini.GetUntranslatedDefaultIMELanguage()));
    return 0;
}
