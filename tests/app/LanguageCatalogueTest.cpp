// The language catalogue the build puts beside the application, read where the device reads it (the
// program folder): every language library the build makes, with its names, fonts and locale; the fonts
// are installed; the input-method answers follow from it.
#include "files/CLanguageIni.h"
#include "platform/core/Library.h"
#include "support/ScreenHarness.h"
#include "support/TempDevice.h"
#include "system/CESystem.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

namespace {

struct Language {
    const char* prefix;
    const char* untranslated;
    const char* ownName; // the language's name in itself
    const char* locale;
    const char* font;
};

const Language kLanguages[] = {
    {"EN_", "English", "English", "0x409", "DejaVu Sans"},
    {"DE_", "German", "Deutsch", "0x407", "DejaVu Sans"},
    {"JA_", "Japanese", "日本語", "0x411", "IPAexGothic"},
};

// A device with its program folder, the application's folder as the program's installed files.
class LanguageCatalogue : public ::testing::Test {
protected:
    explicit LanguageCatalogue(const QString& profile = {}) : device(profile) {
        device.makeDir(QStringLiteral("Boot"));
        platform::setLibraryFolder(ScreenHarness::appLibraryFolder());
    }
    ~LanguageCatalogue() override { platform::setLibraryFolder({}); }

    static void load(CLanguageIni& catalogue) {
        catalogue.LoadIniFile(CESystem::GetProgramDir() + QStringLiteral("\\languages.ini"));
    }

    ScreenHarness harness; // the Qt application, for the font database
    TempDevice device;
};

} // namespace

TEST_F(LanguageCatalogue, ListsEveryLanguageLibraryWithItsNamesFontsAndLocale) {
    CLanguageIni catalogue;
    load(catalogue);
    QStringList prefixes;
    catalogue.GetPrefixNames(prefixes);
    QStringList built = QStringLiteral(QMT_LANGUAGES).split(u',');
    std::sort(built.begin(), built.end());
    QStringList listed = prefixes;
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, built) << "one entry for each language library";
    EXPECT_EQ(catalogue.NumLanguages(), prefixes.size());
    EXPECT_FALSE(catalogue.IsMultipleIME());

    QStringList ownNames;
    for (const Language& l : kLanguages)
        ownNames << QString::fromUtf8(l.ownName);
    for (const Language& l : kLanguages) {
        const QString name = QString::fromUtf8(l.untranslated);
        catalogue.CurrentSection(QStringLiteral("AvailableLanguages")); // where the prefixes are read
        EXPECT_EQ(catalogue.UntranslatedLanguage(l.prefix), name);
        EXPECT_EQ(catalogue.TranslatedLanguage(name), QString::fromUtf8(l.ownName));
        EXPECT_EQ(catalogue.GetLanguagePrefixFromTranslatedLanguage(name, QString::fromUtf8(l.ownName)),
                  l.prefix);
        QStringList names;
        catalogue.GetTranslatedLanguages(name, names);
        EXPECT_EQ(names.size(), prefixes.size()) << l.prefix;
        EXPECT_FALSE(names.contains(QString())) << l.prefix;
        catalogue.CurrentSection(name);
        EXPECT_EQ(catalogue.GetStringValue(QStringLiteral("Locale")), l.locale);
        EXPECT_EQ(catalogue.GetDefaultFontForLanguage(name), l.font);
        QStringList fonts;
        EXPECT_TRUE(catalogue.GetFontsForLanguage(name, fonts)) << l.prefix;
        EXPECT_TRUE(fonts.contains(l.font)) << l.prefix;
        for (const QString& font : fonts)
            EXPECT_TRUE(QFontDatabase::hasFamily(font)) << font.toStdString() << " is not installed";
    }
}

namespace {

struct LocaleCase {
    const char* language; // the device's default language
    const char* font;     // the fonts for its locale
    bool japaneseReboots; // a switch from English to Japanese needs a restart
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.language;
}

class CatalogueOnDevice : public LanguageCatalogue, public ::testing::WithParamInterface<LocaleCase> {
protected:
    CatalogueOnDevice()
        : LanguageCatalogue(QStringLiteral("[device]\ndefault_language = %1\n").arg(GetParam().language)) {}
};

} // namespace

TEST_P(CatalogueOnDevice, GivesTheFontsOfTheDevicesLocale) {
    CLanguageIni catalogue;
    load(catalogue);
    QStringList fonts;
    EXPECT_TRUE(catalogue.GetFontsForCurrentLocale(fonts));
    EXPECT_EQ(fonts, QStringList{QString::fromUtf8(GetParam().font)});
    EXPECT_EQ(catalogue.RebootOnLanguageSwitch(QStringLiteral("Japanese"), QStringLiteral("English")),
              GetParam().japaneseReboots);
}

INSTANTIATE_TEST_SUITE_P(Locales, CatalogueOnDevice,
                         ::testing::Values(LocaleCase{"0x0411", "IPAexGothic", false},
                                           LocaleCase{"0x0407", "DejaVu Sans", true},
                                           LocaleCase{"0x0804", "DejaVu Sans", true}),
                         [](const ::testing::TestParamInfo<LocaleCase>& suite) {
                             return std::string(suite.param.language);
                         });

// Japanese is the input-method language, so its font is the input-method font; input methods count as
// supported only with a "ZS_" language or, with several input methods, on a Chinese device.
TEST_F(LanguageCatalogue, InputMethodsFollowIt) {
    EXPECT_EQ(CESystem::GetDefaultIMEFont(), QStringLiteral("IPAexGothic"));
    EXPECT_FALSE(CESystem::IMEIsSupported());
}
