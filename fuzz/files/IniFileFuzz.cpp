// Feeds arbitrary bytes to the settings-file parser, once as text and once as a file's bytes, and
// checks that what it keeps obeys the file format (lower-case names and keys, no CR or LF in values)
// and that a save and reload gives every key back with its value, wherever the format can carry it.
#include "FuzzDevice.h"
#include "files/CIniFile.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/LittleEndian.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

namespace {

// Names and keys are lower-case and not empty, and the written text has exactly one line per header
// and per key: no stored value holds a CR or LF.
void checkInvariants(CIniFile& ini) {
    QStringList sections;
    ini.GetSectionNames(sections);
    qsizetype keyCount = 0;
    for (const QString& s : sections) {
        fuzz::check(s == s.toLower());
        ini.CurrentSection(s);
        QStringList keys;
        ini.StringsInCurrentSection(keys);
        for (const QString& k : keys)
            fuzz::check(!k.isEmpty() && k == k.toLower());
        keyCount += keys.size();
    }
    QString out;
    ini.SaveFileToString(out);
    fuzz::check(out.count(u'\n') == 1 + 2 * sections.size() + keyCount);
    fuzz::check(out.count(u'\r') == out.count(u'\n'));
}

// Whether the format carries one entry: written alone and read again, it comes back unchanged. Reading
// trims blanks and quotes off the ends of names, keys and values, and writing adds no quotes, so an
// entry that still has a quote or a blank at an end after one reading changes on the next.
bool carried(const QString& section, const QString& key, const QString& value) {
    CIniFile one;
    one.CurrentSection(section);
    one.SetStringValue(key, value);
    QString text;
    one.SaveFileToString(text);
    CIniFile back;
    back.LoadFromString(text);
    back.CurrentSection(section);
    QString read;
    return back.GetStringValue(key, read) && read == value;
}

const QString& deviceDir() {
    static const QString dir = fuzz::makeDevice({"fs"});
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // As text: every pair of bytes one code unit.
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text[static_cast<qsizetype>(i / 2)] = QChar(platform::readLe16(data + i));
    CIniFile fromText;
    fromText.LoadFromString(text);
    checkInvariants(fromText);

    // As a file's bytes, then saved and loaded again: the second load sees the same keys.
    QFile f(deviceDir() + QStringLiteral("/fs/fuzz.ini"));
    fuzz::check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    f.close();
    CIniFile fromFile(QStringLiteral("\\fuzz.ini"), false);
    checkInvariants(fromFile);
    if (!fromFile.LoadedFilePathName().isEmpty()) {
        fuzz::check(fromFile.SaveFile(QStringLiteral("\\saved.ini")));
        CIniFile again(QStringLiteral("\\saved.ini"), false);
        QStringList a;
        fromFile.GetSectionNames(a);
        for (const QString& s : a) {
            fromFile.CurrentSection(s);
            again.CurrentSection(s);
            QStringList keys;
            fromFile.StringsInCurrentSection(keys);
            for (const QString& k : keys) {
                const QString value = fromFile.GetStringValue(k);
                fuzz::check(value == again.GetStringValue(k) || !carried(s, k, value));
            }
        }
    }
    return 0;
}
