// Reading, registering and removing entries of the name-mapping files.
#include "files/MappingFile.h"

#include "files/CEFile.h"
#include "platform/core/FileSystem.h"
#include "system/CESystem.h"

#include <QSet>
#include <QStringList>
#include <climits>

namespace {

const QString kSection = QStringLiteral("general");
const QString kIndexKey = QStringLiteral("NextFileNameIndex");

quint64& changes() {
    static quint64 count = 0;
    return count;
}

// Keys match as the settings file matches them: lower-cased.
bool isIndexKey(const QString& name) {
    return name.toLower() == kIndexKey.toLower();
}

int nextNumber(int number) {
    return number == INT_MAX ? 1 : number + 1;
}

// The extension a stored name keeps: the name's own, unless the store could not hold it either.
QString storableExtension(const QString& userName) {
    QString extension = CEFile::GetExtension(userName);
    for (QChar c : extension)
        if (c.unicode() > 0xFF)
            return QString();
    return extension;
}

// Whether the line written for the entry reads back as the same key and value: a name with "=", a
// leading ";" or "[", white space or quotes at either end, a line break or a NUL would come back
// as another key, or break the rest of the file.
bool readsBack(const QString& userName, const QString& storedName) {
    if (userName.contains(QChar(0)) || isIndexKey(userName))
        return false;
    CIniFile probe;
    QString line = userName + QStringLiteral(" = ") + storedName;
    probe.LoadFromString(line);
    QStringList keys;
    probe.StringsInCurrentSection(keys);
    QString value;
    return probe.CurrentSection() == kSection && keys.size() == 1 && probe.GetStringValue(userName, value) &&
           value == storedName;
}

// The stored names the table records, case-folded, gathered once: a long mapping file whose number
// lags behind its entries is then walked once, not once per number skipped.
QSet<QString> recordedNames(CIniFile& table) {
    QStringList keys;
    table.StringsInCurrentSection(keys);
    QSet<QString> names;
    for (const QString& key : keys)
        if (!isIndexKey(key))
            names.insert(table.GetStringValue(key).toCaseFolded());
    return names;
}

bool inUse(const QSet<QString>& recorded, const QString& dir, const QString& storedName) {
    const QString path = dir + u'\\' + storedName;
    return recorded.contains(storedName.toCaseFolded()) || CESystem::FileExists(path) ||
           CESystem::DirExists(path);
}

int entryCount(CIniFile& table) {
    QStringList keys;
    table.StringsInCurrentSection(keys);
    int count = 0;
    for (const QString& key : keys)
        count += isIndexKey(key) ? 0 : 1;
    return count;
}

} // namespace

QString MappingFile::pathFor(const QString& dir) {
    return CESystem::StripTrailingDirSep(dir) + QStringLiteral("\\QuartzDir.ini");
}

void MappingFile::load(CIniFile& table, const QString& path) {
    table.Clear();
    table.LoadIniFile(path);
    table.CurrentSection(kSection);
}

QString MappingFile::storedName(CIniFile& table, const QString& userName) {
    return isIndexKey(userName) ? QString() : table.GetStringValue(userName);
}

QString MappingFile::userName(CIniFile& table, const QString& storedName) {
    QStringList keys;
    table.StringsInCurrentSection(keys);
    for (const QString& key : keys)
        if (!isIndexKey(key) && table.GetStringValue(key).compare(storedName, Qt::CaseInsensitive) == 0)
            return key;
    return QString();
}

QString MappingFile::add(CIniFile& table, const QString& dir, const QString& userName) {
    int number = 1;
    if (!table.GetIntValue(L"NextFileNameIndex", number))
        number = 1;
    const QString extension = storableExtension(userName);
    const QSet<QString> recorded = recordedNames(table);
    QString stored;
    for (;;) {
        stored = QString::asprintf("File%06d", number);
        if (!extension.isEmpty())
            stored += u'.' + extension;
        if (!inUse(recorded, dir, stored))
            break;
        number = nextNumber(number);
    }
    if (!readsBack(userName, stored))
        return QString();
    table.SetStringValue(userName, stored);
    table.SetStringValue(kIndexKey, QString::number(nextNumber(number)));
    // A stored name recorded nowhere would hide the file from its user name: without a mapping file
    // there is no registration.
    if (!table.SaveFile(pathFor(dir)))
        return QString();
    ++changes();
    return stored;
}

bool MappingFile::remove(CIniFile& table, const QString& path, const QString& userName) {
    if (storedName(table, userName).isEmpty())
        return false;
    table.DeleteValue(userName);
    if (entryCount(table) > 0)
        table.SaveFile(path);
    else
        platform::deleteFile(path);
    ++changes();
    return true;
}

quint64 MappingFile::changeCount() {
    return changes();
}
