// CIniFile: a whole INI-style settings file in memory (UTF-16LE text), as named sections of key/value
// strings with one current section. Section names and keys match without regard to letter case
// (Unicode-aware lower-casing); values keep their case. The virtual operations are declared in their
// fixed slot order, and the class's own calls go through them, so a subclass that overrides one
// changes every path that uses it.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/SupportExport.h"

#include <QHash>
#include <QString>
#include <QStringList>

// One section: lower-cased key -> stored (escaped) value.
using CIniSection = QHash<QString, QString>;

class QMT_SUPPORT_EXPORT CIniFile {
public:
    // The largest file read: a device's settings files and its language catalogue hold a few KiB, and
    // a file a thousand times that size is damaged or not one of them. Reading costs about three times
    // the file in memory before the first screen, so a larger file is not read at all: it counts as
    // missing.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

    CIniFile();
    explicit CIniFile(bool translatePathNames);
    // Loads `path` with CIniFile's own LoadIniFile (a subclass's override is not used here).
    CIniFile(const QString& path, bool translatePathNames);

    // Virtual operations, in slot order.
    virtual ~CIniFile();
    virtual void LoadIniFile(const QString& path);
    virtual void Clear();
    virtual bool SaveFile();
    virtual bool SaveFile(const QString& path);
    virtual bool GetStringValue(const wchar_t* key, QString& value);
    virtual bool GetStringValue(const QString& key, QString& value);
    virtual QString GetStringValue(const wchar_t* key);
    virtual QString GetStringValue(const QString& key);
    virtual void SetStringValue(const QString& key, const QString& value);
    virtual bool GetDoubleValue(const wchar_t* key, double& value);
    virtual void SetDoubleValue(const wchar_t* key, double value);
    virtual bool GetBoolValue(const wchar_t* key, bool& value);
    virtual void SetBoolValue(const wchar_t* key, bool value);
    virtual bool GetIntValue(const wchar_t* key, int& value);
    virtual void SetIntValue(const wchar_t* key, int value);
    virtual bool GetLongValue(const wchar_t* key, long& value);
    virtual void SetLongValue(const wchar_t* key, long value);
    virtual bool GetRGBValue(const wchar_t* key, unsigned long& colour);
    virtual void SetRGBValue(const wchar_t* key, unsigned long colour);
    virtual bool GetCPointValue(const wchar_t* key, CPoint& point);
    virtual void SetCPointValue(const wchar_t* key, CPoint point);
    virtual bool GetCRectValue(const wchar_t* key, CRect& rect);
    virtual void SetCRectValue(const wchar_t* key, const CRect& rect);
    virtual void CurrentSection(const wchar_t* name);
    virtual void CurrentSection(const QString& name);
    virtual bool FindInValueNoCase(const QString& item, const QString& list);

    CIniFile(const CIniFile&) = delete;
    CIniFile& operator=(const CIniFile&) = delete;

    // Replaces the whole content by the parse of `text` (which is not changed).
    void LoadFromString(QString& text);
    QString LoadedFilePathName() const { return m_strLoadedFilePathName; }
    // Appends what SaveFile writes, without the byte-order mark.
    void SaveFileToString(QString& out);

    QString CurrentSection() const { return m_strCurrentSection; }
    void GetSectionNames(QStringList& names) const;
    void StringsInCurrentSection(QStringList& keys);
    int NumberOfStringsInCurrentSection();

    void DeleteValue(const QString& key);
    void DeleteValue(const wchar_t* key);
    QString FindKeyFromValue(const QString& value);

    static QString ValueSeparator() { return QStringLiteral(","); }
    static QString LanguageFilterKey() { return QStringLiteral("Language"); }

protected:
    void Init();
    static void TrimString(QString& text);
    int GetNextLine(QString& text, int pos, QString& line);
    static bool GetNextTokenInInt(QString text, QString separators, int& pos, int& value);
    CIniSection* GetCurSection();
    static void ReadTextFile(const QString& path, QString& text);

private:
    template <int N>
    bool readIntTuple(const wchar_t* key, const QString& prefixChars, int (&values)[N]);

    QString m_strCurrentSection;
    QString m_strCurrentSectionKey;
    bool m_bTranslatePathNames = false;
    QString m_strLoadedFilePathName;
    QHash<QString, CIniSection> m_mapSections;
    CIniSection* m_pCurSection = nullptr; // the current section's table once looked up
};
