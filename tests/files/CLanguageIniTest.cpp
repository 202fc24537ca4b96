// The language catalogue: lists, translated names, prefixes, fonts, locales and the restart decision.
#include "files/CLanguageIni.h"

#include "support/TempDevice.h"

#include <gtest/gtest.h>

namespace {

// Tests the language catalogue built on the settings store, using a small catalogue in a temporary
// device whose profile sets the default language. The AvailableLanguages section numbers the
// languages and their prefixes, and the same numbers pick the translated names in each language's
// own section. Font lists are numbered keys there, and the Locale value is matched with the device
// language. Many lookups move the current section, so some tests check where it ends up. The
// restart decision depends on a language remembered between calls, which makes the order of those
// calls matter.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

// The gaps in this data are used by the tests: HiddenFont2 and German font2 are blank although the
// counts include them, German has no lang4 or defaultfont, and no section exists for Korean or
// French. Filling one in changes expected results further down.
const char* const kCatalogue = R"ini(
[AvailableLanguages]
Count = 4
lang1 = English
prefix1 = EN_
lang2 = German
prefix2 = DE_
lang3 = Japanese
prefix3 = JA_
lang4 = SimChinese
prefix4 = ZS_
DefaultIMELanguage = SimChinese
MultipleIME = true
numhiddenfonts = 3
HiddenFont1 = Symbol
HiddenFont2 =
HiddenFont3 = Wingdings
[English]
lang1 = English
lang2 = German
lang3 = Japanese
lang4 = Simplified Chinese
Locale = 0x409
numfonts = 2
font1 = Tahoma
font2 = Arial
defaultfont = Tahoma
[German]
lang1 = Englisch
lang2 = Deutsch
lang3 = Japanisch
Locale = 0x407
numfonts = 3
font1 = Tahoma
font2 =
font3 = Verdana
[Japanese]
lang3 = Nihongo
Locale = 0x411
numfonts = 1
font1 = MS Gothic
[SimChinese]
lang4 = Zhongwen
Locale = 0x804
numfonts = 1
font1 = SimSun
defaultfont = SimSun
)ini";

// A device with the catalogue at \Boot\languages.ini and the given default language.
class Catalogue : public testing::Test {
protected:
    // The device has to exist before the file is written and loaded, because the path is resolved
    // in its folder. The raw literal has bare line feeds, so they are turned into CR LF first.
    void load(const char* language = "0x0409", const char* text = kCatalogue) {
        dev = std::make_unique<TempDevice>(s("[device]\ndefault_language = ") + s(language) + u'\n');
        QString crlf = s(text);
        crlf.replace(u'\n', s("\r\n"));
        dev->writeFile(QStringLiteral("Boot/languages.ini"), utf16le(crlf));
        ini.LoadIniFile(s("\\Boot\\languages.ini"));
    }
    // Held by pointer because the profile text, with its default language, is known only when load
    // runs. A test that makes its own device leaves this null.
    std::unique_ptr<TempDevice> dev;
    CLanguageIni ini;
};

// Exposes the protected lookups.
class OpenCatalogue : public CLanguageIni {
public:
    using CLanguageIni::GetCurrentLanguageFromLocale;
    using CLanguageIni::OnesBasedIndexFromUntranslatedLanguage;
};

} // namespace

TEST_F(Catalogue, LoadsTheListsInOrder) {
    load();
    EXPECT_EQ(ini.NumLanguages(), 4);
    EXPECT_TRUE(ini.IsMultipleIME());
    EXPECT_EQ(ini.GetUntranslatedDefaultIMELanguage(), s("SimChinese"));
    QStringList names, prefixes;
    ini.GetUnTranslatedLanguages(names);
    ini.GetPrefixNames(prefixes);
    EXPECT_EQ(names, (QStringList{s("English"), s("German"), s("Japanese"), s("SimChinese")}));
    EXPECT_EQ(prefixes, (QStringList{s("EN_"), s("DE_"), s("JA_"), s("ZS_")}));
    // Loading itself leaves the list section current, before any lookup by language has moved it.
    EXPECT_EQ(ini.CurrentSection(), s("AvailableLanguages"));
}

TEST_F(Catalogue, SkipsEntriesWithoutNameOrPrefixButKeepsTheCount) {
    // Entry 2 has a prefix but no name and is left out of both lists, while entry 4 lies beyond
    // the count and is not read. NumLanguages still reports the 3 from the file, so it can be
    // larger than the lists and must not be used as their length.
    load("0x0409", "[AvailableLanguages]\nCount=3\nlang1=English\nprefix1=EN_\nprefix2=DE_\n"
                   "lang3=French\nprefix3=FR_\nlang4=Extra\nprefix4=EX_\n");
    EXPECT_EQ(ini.NumLanguages(), 3);
    QStringList names, prefixes;
    ini.GetUnTranslatedLanguages(names);
    ini.GetPrefixNames(prefixes);
    EXPECT_EQ(names, (QStringList{s("English"), s("French")}));
    EXPECT_EQ(prefixes, (QStringList{s("EN_"), s("FR_")}));
    EXPECT_FALSE(ini.IsMultipleIME());
    // The prefix keys are numbered by catalogue entry, the list by kept entries.
    EXPECT_EQ(ini.UntranslatedLanguage(s("en_")), s("English"));
    EXPECT_EQ(ini.UntranslatedLanguage(s("DE_")), s("French"));
    EXPECT_EQ(ini.UntranslatedLanguage(s("FR_")), QString()) << "a match past the end of the list";
    EXPECT_EQ(ini.UntranslatedLanguage(s("EX_")), QString()) << "beyond the count";
}

TEST_F(Catalogue, CountKeepsItsLow16Bits) {
    // 65537 is 0x10001 and -65535 is 0xFFFF0001 as 32 bits, so the low half of both is 1. Reading
    // stops at the first character that is not part of the number, which makes "+1xyz" 1 and "abc"
    // 0.
    for (const char* count : {"65537", "  +1xyz", "abc", "-65535"}) {
        CLanguageIni fresh;
        TempDevice countDevice;
        countDevice.writeFile(QStringLiteral("l.ini"),
                              utf16le(s("[AvailableLanguages]\r\nCount=") + s(count) +
                                      s("\r\nlang1=English\r\nprefix1=EN_\r\n")));
        fresh.LoadIniFile(s("\\l.ini"));
        EXPECT_EQ(fresh.NumLanguages(), QLatin1StringView(count) == QLatin1StringView("abc") ? 0 : 1)
            << count;
    }
}

TEST_F(Catalogue, MissingFileBehavesAsEmpty) {
    TempDevice empty;
    ini.LoadIniFile(s("\\Boot\\languages.ini"));
    EXPECT_EQ(ini.NumLanguages(), 0);
    EXPECT_FALSE(ini.IsMultipleIME());
    // The list starts with an entry to show that a failed call empties it.
    QStringList fonts{s("stale")};
    EXPECT_FALSE(ini.GetFontsForCurrentLocale(fonts));
    EXPECT_TRUE(fonts.isEmpty());
    EXPECT_EQ(ini.TranslatedLanguage(s("English")), s("English"));
    EXPECT_EQ(ini.UntranslatedLanguage(s("EN_")), QString());
}

TEST_F(Catalogue, TranslatesNamesBetweenLanguages) {
    load();
    QStringList names;
    ini.GetTranslatedLanguages(s("German"), names);
    // A missing translation stays in the list as an empty string. Dropping it would shift later
    // names away from their catalogue numbers.
    EXPECT_EQ(names, (QStringList{s("Englisch"), s("Deutsch"), s("Japanisch"), QString()}));
    EXPECT_EQ(ini.CurrentSection(), s("German"));
    // The name is searched among the German translations: "JAPANISCH" matches lang3 there, and
    // number 3 leads to prefix3, JA_. The English spelling is not in that section and gives an
    // empty result.
    EXPECT_EQ(ini.GetLanguagePrefixFromTranslatedLanguage(s("German"), s("JAPANISCH")), s("JA_"));
    EXPECT_EQ(ini.GetLanguagePrefixFromTranslatedLanguage(s("German"), s("Japanese")), QString());
    EXPECT_EQ(ini.UnTranslatedLanguage(s("english"), s("simplified chinese")), s("SimChinese"));
    EXPECT_EQ(ini.UnTranslatedLanguage(s("English"), s("Klingon")), QString());
    // A language is named in its own words: Japanese is number 3 in the list, and lang3 of the
    // Japanese section is Nihongo.
    EXPECT_EQ(ini.TranslatedLanguage(s("japanese")), s("Nihongo"));
    EXPECT_EQ(ini.TranslatedLanguage(s("German")), s("Deutsch"));
    // A section name that no lookup uses, so any move of the current section would be noticed.
    ini.CurrentSection(s("Marker"));
    EXPECT_EQ(ini.TranslatedLanguage(s("Klingon")), s("Klingon"));
    EXPECT_EQ(ini.CurrentSection(), s("Marker")) << "a name not in the list moves no section";
    EXPECT_EQ(ini.TranslatedLanguage(s("English")), s("English"));

    OpenCatalogue open;
    open.LoadIniFile(s("\\Boot\\languages.ini"));
    EXPECT_EQ(open.OnesBasedIndexFromUntranslatedLanguage(s("SIMCHINESE")), 4);
    // Numbers start at one, which leaves zero free to mean that the language is not in the list.
    EXPECT_EQ(open.OnesBasedIndexFromUntranslatedLanguage(s("French")), 0);
}

TEST_F(Catalogue, ListsFontsAndHiddenFonts) {
    load();
    QStringList fonts;
    EXPECT_TRUE(ini.GetFontsForLanguage(s("German"), fonts));
    // The count is 3 but font2 is blank, so two fonts come back. A blank entry is skipped without
    // ending the list.
    EXPECT_EQ(fonts, (QStringList{s("Tahoma"), s("Verdana")}));
    EXPECT_FALSE(ini.GetFontsForLanguage(s("Klingon"), fonts));
    EXPECT_TRUE(fonts.isEmpty());
    EXPECT_EQ(ini.GetDefaultFontForLanguage(s("simchinese")), s("SimSun"));
    EXPECT_EQ(ini.GetDefaultFontForLanguage(s("German")), QString());
    EXPECT_TRUE(ini.IsHiddenFont(s("WINGDINGS")));
    EXPECT_TRUE(ini.IsHiddenFont(s("symbol")));
    // HiddenFont2 is blank within the count. If it were kept, the empty name would match it and
    // count as hidden.
    EXPECT_FALSE(ini.IsHiddenFont(QString()));
    EXPECT_FALSE(ini.IsHiddenFont(s("Tahoma")));
}

TEST_F(Catalogue, HidesNoFontWithoutMultipleIme) {
    QByteArray noMultiple = kCatalogue;
    // Only this one setting differs from the usual catalogue. The word "yes" does not count as
    // true, and the hidden fonts still listed in the file then have no effect.
    noMultiple.replace("MultipleIME = true", "MultipleIME = yes");
    load("0x0409", noMultiple.constData());
    EXPECT_FALSE(ini.IsMultipleIME());
    EXPECT_FALSE(ini.IsHiddenFont(s("Symbol")));
}

TEST_F(Catalogue, LoadingAgainReplacesTheHiddenFonts) {
    load();
    dev->writeFile(QStringLiteral("Boot/other.ini"),
                   utf16le(s("[AvailableLanguages]\r\nMultipleIME=false\r\nnumhiddenfonts=1\r\n"
                             "HiddenFont1=Marlett\r\n")));
    ini.LoadIniFile(s("\\Boot\\other.ini"));
    EXPECT_FALSE(ini.IsHiddenFont(s("Symbol")));
    // Marlett is listed in this catalogue, but its MultipleIME is false, so it is not reported as
    // hidden either.
    EXPECT_FALSE(ini.IsHiddenFont(s("Marlett")));
    ini.LoadIniFile(s("\\Boot\\languages.ini"));
    // Loading the first catalogue again has to bring back both the flag and the list.
    EXPECT_TRUE(ini.IsHiddenFont(s("Wingdings")));
}

TEST_F(Catalogue, FontsForTheLocaleFallBackToEnglish) {
    struct Case {
        const char* language;
        const char* found;
        QStringList fonts;
    };
    // Locale 0x0411 matches the Japanese section and uses its fonts, while 0x0413 matches none and
    // falls back to the English ones. Locale 0x0804 does find SimChinese, yet the English fonts
    // are expected and not SimSun, so the language found does not alone decide the list.
    const Case cases[] = {
        {"0x0411", "Japanese", {s("MS Gothic")}},
        {"0x0407", "German", {s("Tahoma"), s("Verdana")}},
        {"0x0804", "SimChinese", {s("Tahoma"), s("Arial")}},
        {"0x0413", "", {s("Tahoma"), s("Arial")}},
    };
    for (const Case& c : cases) {
        // Destroys the last device before the next is made. Assigning directly would build the new
        // one first and run the old one's destructor after it.
        dev.reset();
        OpenCatalogue open;
        dev = std::make_unique<TempDevice>(s("[device]\ndefault_language = ") + s(c.language) + u'\n');
        QString crlf = s(kCatalogue);
        crlf.replace(u'\n', s("\r\n"));
        dev->writeFile(QStringLiteral("Boot/languages.ini"), utf16le(crlf));
        open.LoadIniFile(s("\\Boot\\languages.ini"));
        EXPECT_EQ(open.GetCurrentLanguageFromLocale(), s(c.found)) << c.language;
        QStringList fonts;
        EXPECT_TRUE(open.GetFontsForCurrentLocale(fonts)) << c.language;
        EXPECT_EQ(fonts, c.fonts) << c.language;
    }
}

TEST_F(Catalogue, RestartDecisionRemembersTheLanguageForTheProcess) {
    // The calls below must stay in this order, since each answer depends on what the earlier ones
    // remembered. The second argument matters only on the first call, which is why later ones pass
    // a dummy name.
    load("0x0409");
    EXPECT_FALSE(ini.RebootOnLanguageSwitch(s("French"), s("English")));
    EXPECT_TRUE(ini.RebootOnLanguageSwitch(s("Japanese"), s("ignored")))
        << "locale 0x411 is not the device's";
    // The next call still counts as leaving an East Asian language, so this call must not make
    // English the remembered one.
    EXPECT_FALSE(ini.RebootOnLanguageSwitch(s("english"), s("ignored")));
    CLanguageIni other; // the remembered language is shared by every object
    EXPECT_TRUE(other.RebootOnLanguageSwitch(s("French"), s("ignored"))) << "leaving an East Asian language";
    EXPECT_FALSE(other.RebootOnLanguageSwitch(s("FRENCH"), s("ignored")));
    // Without a section there is no Locale value that could match the device, so Korean needs a
    // restart on any device using this catalogue.
    EXPECT_TRUE(ini.RebootOnLanguageSwitch(s("Korean"), s("ignored"))) << "no Korean section: no locale";
}

TEST_F(Catalogue, RestartIsNotNeededForAnEastAsianLanguageInItsOwnLocale) {
    // The device language now equals the Locale value of the Japanese section, so switching to
    // Japanese needs no restart, unlike on the 0x0409 device.
    load("0x0411");
    EXPECT_FALSE(ini.RebootOnLanguageSwitch(s("German"), s("German"))) << "first call: the language in use";
    EXPECT_FALSE(ini.RebootOnLanguageSwitch(s("JAPANESE"), s("German")));
    // The locale is read from the language's own section, which stays current afterwards under the
    // spelling the caller passed.
    EXPECT_EQ(ini.CurrentSection(), s("JAPANESE"));
    // Leaving Japanese needs a restart even though switching to it did not. The second argument no
    // longer counts here, because a language is already remembered.
    EXPECT_TRUE(ini.RebootOnLanguageSwitch(s("German"), s("Japanese")));
}
