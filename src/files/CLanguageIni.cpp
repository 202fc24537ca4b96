// The language catalogue: loading its lists and answering from its language sections.
#include "files/CLanguageIni.h"

#include "platform/core/DeviceProfile.h"

namespace {

// Answers questions about languages, their fonts and restarts from the sections that CIniFile
// holds in memory. LoadIniFile has to run first, since it builds the lists of languages, prefixes
// and hidden fonts that the other methods search. Lookups that need a language's own section
// select it through CurrentSection and leave it selected, so the current section is shared state
// between calls. Position in the lists links the sections: it becomes the number in keys such as
// "lang2".
const QString kAvailableLanguages = QStringLiteral("AvailableLanguages");

// Numbers are appended without padding and callers start at 1, so "font" and 1 give "font1".
QString numbered(const char* stem, qsizetype i) {
    return QLatin1StringView(stem) + QString::number(i);
}

bool equalsNoCase(const QString& a, QLatin1StringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// These are untranslated names. A language missing from this list is treated by
// RebootOnLanguageSwitch as needing no locale of its own.
bool isEastAsian(const QString& language) {
    return equalsNoCase(language, QLatin1StringView("Japanese")) ||
           equalsNoCase(language, QLatin1StringView("Korean")) ||
           equalsNoCase(language, QLatin1StringView("TradChinese")) ||
           equalsNoCase(language, QLatin1StringView("SimChinese"));
}

// The device's default language in the catalogue's "Locale" form, "0x%X".
QString deviceLocaleText() {
    // Only the digits are upper-cased, the "0x" stays lower-case, and nothing is padded: 1033
    // gives "0x409".
    return QStringLiteral("0x") + QString::number(platform::currentDevice()->defaultLanguageId, 16).toUpper();
}

// The language remembered by RebootOnLanguageSwitch for the whole process.
QString& rememberedLanguage() {
    static QString language;
    return language;
}

} // namespace

CLanguageIni::CLanguageIni() = default;

CLanguageIni::~CLanguageIni() = default;

// The mask wraps instead of clamping: 65537 reads as 1 and -1 as 65535.
quint16 CLanguageIni::readCount(const wchar_t* key) {
    int count = 0;
    GetIntValue(key, count);
    return static_cast<quint16>(static_cast<unsigned>(count) & 0xFFFF);
}

void CLanguageIni::LoadIniFile(const QString& path) {
    CIniFile::LoadIniFile(path);
    // The reads below work on the current section, so it must be selected after the load and
    // before the first of them.
    CurrentSection(kAvailableLanguages);
    bool multiple = false;
    m_bMultipleIME = GetBoolValue(L"MultipleIME", multiple) && multiple;
    m_nNumLanguages = readCount(L"Count");
    m_strDefaultIMELanguage = GetStringValue(L"DefaultIMELanguage");
    m_arrUntranslatedLanguages.clear();
    m_arrPrefixes.clear();
    // A catalogue loaded again must not keep the hidden fonts of the one before.
    m_arrHiddenFonts.clear();
    for (int i = 1; i <= m_nNumLanguages; ++i) {
        const QString name = GetStringValue(numbered("lang", i));
        if (name.isEmpty())
            continue;
        const QString prefix = GetStringValue(numbered("prefix", i));
        // Name and prefix are stored only as a pair, which keeps both lists the same length with
        // one index meaning the same language in each.
        if (prefix.isEmpty())
            continue;
        m_arrUntranslatedLanguages.append(name);
        m_arrPrefixes.append(prefix);
    }
    // Without MultipleIME the list stays empty, and IsHiddenFont then answers false for every
    // font.
    if (m_bMultipleIME) {
        const int hidden = readCount(L"numhiddenfonts");
        for (int i = 1; i <= hidden; ++i) {
            const QString font = GetStringValue(numbered("HiddenFont", i));
            if (!font.isEmpty())
                m_arrHiddenFonts.append(font);
        }
    }
}

void CLanguageIni::GetTranslatedLanguages(const QString& language, QStringList& names) {
    CurrentSection(language);
    names.clear();
    // A missing name still takes its place, because indexOfTranslatedName returns a position in
    // this result that its callers apply to the member lists.
    for (qsizetype i = 1; i <= m_arrUntranslatedLanguages.size(); ++i)
        names.append(GetStringValue(numbered("lang", i)));
}

qsizetype CLanguageIni::indexOfTranslatedName(const QString& language, const QString& translatedName) {
    QStringList names;
    GetTranslatedLanguages(language, names);
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].compare(translatedName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString CLanguageIni::GetLanguagePrefixFromTranslatedLanguage(const QString& language,
                                                              const QString& translatedName) {
    const qsizetype i = indexOfTranslatedName(language, translatedName);
    return i < 0 ? QString() : m_arrPrefixes.value(i);
}

QString CLanguageIni::UnTranslatedLanguage(const QString& language, const QString& translatedName) {
    const qsizetype i = indexOfTranslatedName(language, translatedName);
    return i < 0 ? QString() : m_arrUntranslatedLanguages.value(i);
}

QString CLanguageIni::TranslatedLanguage(const QString& untranslated) {
    // The position is that of the language itself: if German is second in the list, its own name
    // is "lang2" in section German. An unlisted name comes back unchanged, with the current
    // section untouched.
    const int p = OnesBasedIndexFromUntranslatedLanguage(untranslated);
    if (p == 0)
        return untranslated;
    CurrentSection(untranslated);
    const QString own = GetStringValue(numbered("lang", p));
    return own.isEmpty() ? untranslated : own;
}

// The kept interface takes the name by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
int CLanguageIni::OnesBasedIndexFromUntranslatedLanguage(QString untranslated) const {
    for (qsizetype i = 0; i < m_arrUntranslatedLanguages.size(); ++i)
        if (m_arrUntranslatedLanguages[i].compare(untranslated, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i + 1);
    // Zero is free to mean "not found" because positions start at 1, like the numbered keys.
    return 0;
}

// The kept interface takes the prefix by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
QString CLanguageIni::UntranslatedLanguage(QString prefix) {
    for (int i = 1; i <= m_nNumLanguages; ++i) {
        if (GetStringValue(numbered("prefix", i)).compare(prefix, Qt::CaseInsensitive) == 0)
            // Entries left out of the list shift positions: a match past its end names no language.
            return m_arrUntranslatedLanguages.value(i - 1);
    }
    return QString();
}

bool CLanguageIni::localeMatchesDevice() {
    // The caller must have selected the language's section. The comparison is between texts, not
    // numbers, so "0X409" matches "0x409" but "0x0409" does not.
    const QString locale = GetStringValue(L"Locale");
    return !locale.isEmpty() && locale.compare(deviceLocaleText(), Qt::CaseInsensitive) == 0;
}

QString CLanguageIni::GetCurrentLanguageFromLocale() {
    // The first listed language that matches wins, and its section stays current.
    for (const QString& language : std::as_const(m_arrUntranslatedLanguages)) {
        CurrentSection(language);
        if (localeMatchesDevice())
            return language;
    }
    return QString();
}

bool CLanguageIni::GetFontsForLanguage(const QString& untranslated, QStringList& fonts) {
    CurrentSection(untranslated);
    const int count = readCount(L"numfonts");
    fonts.clear();
    // Gaps are passed over: with numfonts 3 and no "font2", two fonts are delivered and the result
    // is true.
    for (int i = 1; i <= count; ++i) {
        const QString font = GetStringValue(numbered("font", i));
        if (!font.isEmpty())
            fonts.append(font);
    }
    return !fonts.isEmpty();
}

bool CLanguageIni::GetFontsForCurrentLocale(QStringList& fonts) {
    const QString language = GetCurrentLanguageFromLocale();
    // Simplified Chinese shares the English font list with devices whose locale matches no
    // language.
    if (!language.isEmpty() && !equalsNoCase(language, QLatin1StringView("SimChinese")))
        return GetFontsForLanguage(language, fonts);
    return GetFontsForLanguage(QStringLiteral("English"), fonts);
}

QString CLanguageIni::GetDefaultFontForLanguage(const QString& untranslated) {
    CurrentSection(untranslated);
    return GetStringValue(L"defaultfont");
}

// The kept interface takes the font by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool CLanguageIni::IsHiddenFont(QString font) const {
    return m_arrHiddenFonts.contains(font, Qt::CaseInsensitive);
}

bool CLanguageIni::RebootOnLanguageSwitch(const QString& newLanguage, const QString& currentLanguage) {
    // This is a reference to the static itself, so assignments below last across calls and across
    // CLanguageIni objects.
    QString& remembered = rememberedLanguage();
    // currentLanguage counts only until something is remembered; later calls ignore it.
    if (remembered.isEmpty())
        remembered = currentLanguage;
    // Returning here leaves the remembered language as it was. After Japanese, a switch to English
    // gives false, and a following switch to German is still judged against Japanese and gives
    // true.
    if (newLanguage.compare(remembered, Qt::CaseInsensitive) == 0 ||
        equalsNoCase(newLanguage, QLatin1StringView("English")))
        return false;
    bool restart = false;
    // Going to an East Asian language depends on the device's locale, whatever was used before;
    // going to another one needs a restart only when leaving an East Asian language.
    if (isEastAsian(newLanguage)) {
        CurrentSection(newLanguage);
        restart = !localeMatchesDevice();
    } else {
        restart = isEastAsian(remembered);
    }
    // Stored even when the answer is true, so asking again for the same language gives false.
    remembered = newLanguage;
    return restart;
}
