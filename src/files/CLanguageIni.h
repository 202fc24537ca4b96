// CLanguageIni: the device's language catalogue "languages.ini", a settings file that lists the
// languages (untranslated name and resource prefix), their names in each other, their fonts and
// locales, and decides whether a language switch needs a restart.
#pragma once

#include "files/CIniFile.h"
#include "platform/core/SupportExport.h"

#include <QString>
#include <QStringList>

class QMT_SUPPORT_EXPORT CLanguageIni : public CIniFile {
public:
    CLanguageIni();
    ~CLanguageIni() override;
    void LoadIniFile(const QString& path) override;

    int NumLanguages() const { return m_nNumLanguages; }
    bool IsMultipleIME() const { return m_bMultipleIME; }
    QString GetUntranslatedDefaultIMELanguage() const { return m_strDefaultIMELanguage; }
    void GetUnTranslatedLanguages(QStringList& languages) const { languages = m_arrUntranslatedLanguages; }
    void GetPrefixNames(QStringList& prefixes) const { prefixes = m_arrPrefixes; }

    // Every language's name written in `language`, in catalogue order (empty names included).
    void GetTranslatedLanguages(const QString& language, QStringList& names);
    // The prefix of the language whose name, written in `language`, is `translatedName`; empty if none.
    QString GetLanguagePrefixFromTranslatedLanguage(const QString& language, const QString& translatedName);
    // The untranslated name of the language whose name, written in `language`, is `translatedName`.
    QString UnTranslatedLanguage(const QString& language, const QString& translatedName);
    // The language's own name in its own language, or the untranslated name when it has none.
    QString TranslatedLanguage(const QString& untranslated);
    // The untranslated name of the language with this prefix; empty when none matches.
    QString UntranslatedLanguage(QString prefix);

    bool GetFontsForLanguage(const QString& untranslated, QStringList& fonts);
    bool GetFontsForCurrentLocale(QStringList& fonts);
    QString GetDefaultFontForLanguage(const QString& untranslated);
    bool IsHiddenFont(QString font) const;
    // Whether switching to `newLanguage` from `currentLanguage` needs a restart; remembers the
    // language for the whole process.
    bool RebootOnLanguageSwitch(const QString& newLanguage, const QString& currentLanguage);

protected:
    int OnesBasedIndexFromUntranslatedLanguage(QString untranslated) const;
    QString GetCurrentLanguageFromLocale();

private:
    // Position of the first name equal to `translatedName` among the names written in `language`.
    qsizetype indexOfTranslatedName(const QString& language, const QString& translatedName);
    // A decimal value of the current section, as its low 16 bits; 0 when it has no digits.
    quint16 readCount(const wchar_t* key);
    // The current section's "Locale" value matches the device's default language.
    bool localeMatchesDevice();

    bool m_bMultipleIME = false;
    quint16 m_nNumLanguages = 0;
    QString m_strDefaultIMELanguage;
    QStringList m_arrUntranslatedLanguages;
    QStringList m_arrPrefixes;
    QStringList m_arrHiddenFonts;
};
