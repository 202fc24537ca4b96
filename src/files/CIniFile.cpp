// The settings file: UTF-16LE reading, parsing, lookups, typed values and writing.
#include "files/CIniFile.h"

#include "files/CEFile.h"
#include "files/IniLines.h"
#include "platform/core/FileHandle.h"
#include "platform/core/Logging.h"
#include "platform/core/PrintFormat.h"
#include "platform/core/Utf16.h"
#include "system/CESystem.h"

#include <QByteArray>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <locale.h>

using platform::appendUtf16Le;
using platform::FileHandle;

namespace {

QString fromWide(const wchar_t* s) {
    return s ? QString::fromWCharArray(s) : QString();
}

// The scan conversion "%d": leading white space, an optional sign, decimal digits up to the first
// other character. Values beyond 32 bits keep their low 32 bits, as the C library's conversion does.
bool scanInt(QStringView text, int& value) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    const qsizetype firstDigit = i;
    unsigned long long magnitude = 0;
    // Up to a tenth of this limit another digit still fits in 64 bits. Above it the magnitude is
    // set to the limit, which is itself above a tenth of the limit, so it stays there however many
    // digits follow.
    constexpr unsigned long long kSaturated = 1ULL << 63;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        magnitude = magnitude > kSaturated / 10 ? kSaturated : magnitude * 10 + (text[i].unicode() - u'0');
        ++i;
    }
    // A sign alone or a text without leading digits fails, and `value` keeps what it had.
    if (i == firstDigit)
        return false;
    // The subtraction wraps in unsigned arithmetic, so "-1" becomes all ones and its low 32 bits
    // read as -1. "4294967297", which is 2^32 + 1, gives 1.
    const auto bits = static_cast<std::uint32_t>(negative ? 0ULL - magnitude : magnitude);
    value = static_cast<int>(bits);
    return true;
}

// The scan conversion "%f" into a single-precision number, in the C locale whatever the process's
// locale is.
bool scanFloat(QStringView text, float& value) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    // A float's text is ASCII; anything else ends it.
    QByteArray ascii;
    // The cap only limits what is set aside up front; a longer number still fits, as append grows
    // the array.
    ascii.reserve(std::min<qsizetype>(text.size() - i, 64));
    for (; i < text.size() && text[i].unicode() < 0x80 && !text[i].isSpace(); ++i)
        ascii.append(static_cast<char>(text[i].unicode()));
    // Made once, on the first call, and kept for the life of the process. In a locale with a
    // decimal comma, "1.5" would stop at the point and read as 1.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    char* end = nullptr;
    const float f = strtof_l(ascii.constData(), &end, cLocale);
    // The end pointer has not moved when no number was found, which covers an empty text too.
    // After a number, other characters are ignored: "1.5mm" gives 1.5.
    if (end == ascii.constData())
        return false;
    value = f;
    return true;
}

// The key under which a name is filed: QString::toLower's result, with plain ASCII names (nearly every
// name) lower-cased here without the Unicode tables, and shared unchanged when already lower-case.
QString foldedName(const QString& name) {
    // The scan goes on after the first capital, because a later character beyond ASCII still sends
    // the whole name to toLower.
    qsizetype upper = -1;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80)
            return name.toLower();
        if (upper < 0 && c >= u'A' && c <= u'Z')
            upper = i;
    }
    if (upper < 0)
        return name;
    // Folding ASCII keeps the length, and the loop below writes every element, so the characters
    // need no initial value.
    QString folded(name.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        out[i] = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
    }
    return folded;
}

bool holdsBreak(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
}

// `chars` is a set, not a prefix: leading characters go as long as each is one of them, in
// whatever order they come.
void removeLeading(QString& text, const QString& chars) {
    qsizetype n = 0;
    while (n < text.size() && chars.contains(text[n]))
        ++n;
    text.remove(0, n);
}

void removeTrailing(QString& text, QChar c) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == c)
        --n;
    text.truncate(n);
}

} // namespace

CIniFile::CIniFile() {
    Init();
}

CIniFile::CIniFile(bool translatePathNames) : m_bTranslatePathNames(translatePathNames) {
    Init();
}

CIniFile::CIniFile(const QString& path, bool translatePathNames) : m_bTranslatePathNames(translatePathNames) {
    Init();
    CIniFile::LoadIniFile(path);
}

CIniFile::~CIniFile() {
    // Virtual dispatch has ended here: this is CIniFile's own Clear.
    CIniFile::Clear();
}

void CIniFile::Init() {
    // Until a caller picks another section, values are read from and written to "general".
    CurrentSection(QStringLiteral("general"));
}

void CIniFile::ReadTextFile(const QString& path, QString& text) {
    if (path.isEmpty())
        return;
    // The size is measured through a handle of its own, whose scope ends before the file is opened
    // again for reading.
    std::int64_t size = 0;
    {
        FileHandle probe = FileHandle::open(path, FileHandle::Read, FileHandle::ShareRead,
                                            FileHandle::Creation::OpenExisting);
        if (!probe.isOpen())
            return;
        const auto measured = probe.size();
        if (!measured)
            return;
        size = *measured;
    }
    // Checked before any content is read. A file that is too large is treated like one that cannot
    // be opened: `text` stays as it was.
    if (size > kMaxFileBytes) {
        qCWarning(lcFiles, "%s: %lld bytes, more than a settings file holds (%lld): not read",
                  qPrintable(path), static_cast<long long>(size), static_cast<long long>(kMaxFileBytes));
        return;
    }
    FileHandle stream =
        FileHandle::open(path, FileHandle::Read, FileHandle::ShareRead, FileHandle::Creation::OpenExisting);
    if (!stream.isOpen())
        return;
    platform::readUtf16Text([&](void* buffer, std::int64_t count) { return stream.read(buffer, count); },
                            size, text);
}

void CIniFile::LoadIniFile(const QString& path) {
    QString text;
    ReadTextFile(path, text);
    // Returning here keeps the entries already held and the remembered path, since the table is
    // emptied only in LoadFromString. Loading a missing file therefore does not reset the object.
    if (text.isEmpty()) {
        qCDebug(lcFiles, "%s: nothing loaded (missing, unreadable or empty)", qPrintable(path));
        return;
    }
    // Remembered for the SaveFile that takes no path.
    m_strLoadedFilePathName = path;
    LoadFromString(text);
}

void CIniFile::Clear() {
    // The pointer leads into the table that is about to be emptied, so it is dropped first;
    // GetCurSection looks the section up again when next needed.
    m_pCurSection = nullptr;
    // Freeing a string is a locked decrement of its header, and locked operations do not overlap
    // their cache misses; touching a section's headers first lets those misses run in parallel.
    for (auto section = m_mapSections.begin(); section != m_mapSections.end(); ++section) {
        for (auto entry = section->cbegin(); entry != section->cend(); ++entry) {
            __builtin_prefetch(entry.key().constData());
            __builtin_prefetch(entry.value().constData());
        }
        section->clear();
    }
    m_mapSections.clear();
}

void CIniFile::TrimString(QString& text) {
    // The view looks into `text` itself. toString makes a copy before the assignment lets go of
    // the old characters, and a text with nothing to trim is not copied at all.
    const QStringView trimmed = ini::trimmed(text);
    if (trimmed.size() != text.size())
        text = trimmed.toString();
}

int CIniFile::GetNextLine(QString& text, int pos, QString& line) {
    const int next = CEFile::GetNextNonBlankLine(text, pos, line);
    if (next >= 0)
        TrimString(line);
    return next;
}

void CIniFile::LoadFromString(QString& text) {
    // The current section's name survives this, so an entry reported ahead of any section line
    // goes to the section that was current before the load. Afterwards the last section named in
    // the text is the current one, and callers have to choose theirs again.
    Clear();
    // Lines are cut as GetNextLine cuts them, but as views, so only names and values are copied. The
    // key is stored folded, so its own text is only needed for the call: one buffer serves every line
    // unless the table shares it.
    QString key;
    ini::forEachLine(
        text, [this](QStringView name) { CurrentSection(name.toString()); },
        [this, &key](QStringView name, QStringView value) {
            // After a name that was already lower-case, the table shares this string's characters.
            // Changing `key` then detaches it first, so the stored name is not overwritten by the
            // next line's.
            key.resize(name.size());
            std::copy(name.begin(), name.end(), key.begin());
            SetStringValue(key, value.toString());
        });
}

bool CIniFile::SaveFile() {
    return SaveFile(m_strLoadedFilePathName);
}

bool CIniFile::SaveFile(const QString& path) {
    // An existing file is emptied by this open, before the new content is put together.
    FileHandle file =
        FileHandle::open(path, FileHandle::Write, FileHandle::ShareNone, FileHandle::Creation::CreateAlways);
    if (!file.isOpen())
        return false;
    QString text;
    SaveFileToString(text);
    QByteArray bytes("\xFF\xFE", 2);
    // Two bytes for the mark and two for each UTF-16 unit: three units need 8 bytes.
    bytes.reserve(2 + text.size() * 2);
    appendUtf16Le(bytes, text);
    // The result reports whether the file could be made; the write's outcome is not examined.
    file.write(bytes.constData(), bytes.size());
    return true;
}

void CIniFile::SaveFileToString(QString& out) {
    // The text is appended to `out`; whatever the caller had in it stays in front.
    out += QStringLiteral("\r\n");
    for (auto section = m_mapSections.cbegin(); section != m_mapSections.cend(); ++section) {
        // Section names and keys are written as they are filed, that is lower-cased, whatever case
        // they were given in.
        out += QStringLiteral("\r\n[") + section.key() + QStringLiteral("]\r\n");
        // Values go out in their stored form. SetStringValue has already turned line breaks into
        // escapes, so each entry stays on one line.
        for (auto entry = section->cbegin(); entry != section->cend(); ++entry)
            out += entry.key() + QStringLiteral(" = ") + entry.value() + QStringLiteral("\r\n");
    }
}

void CIniFile::CurrentSection(const wchar_t* name) {
    CurrentSection(fromWide(name));
}

void CIniFile::CurrentSection(const QString& name) {
    m_strCurrentSection = name;
    m_strCurrentSectionKey = foldedName(name);
    // The remembered table belongs to the section before. The new one is not created here but on
    // first use, in GetCurSection.
    m_pCurSection = nullptr;
}

CIniSection* CIniFile::GetCurSection() {
    // Every insertion into the table of sections happens here, so the remembered table of the
    // current section stays valid until the section changes or the table is cleared.
    if (m_pCurSection)
        return m_pCurSection;
    // A section that does not exist is inserted even when the caller only reads. It is then empty,
    // but it is listed by GetSectionNames and written by SaveFile.
    auto it = m_mapSections.find(m_strCurrentSectionKey);
    if (it == m_mapSections.end())
        it = m_mapSections.insert(m_strCurrentSectionKey, CIniSection());
    m_pCurSection = &it.value();
    return m_pCurSection;
}

void CIniFile::GetSectionNames(QStringList& names) const {
    names = m_mapSections.keys();
}

void CIniFile::StringsInCurrentSection(QStringList& keys) {
    // The keys come back folded to lower case, as they are stored.
    keys = GetCurSection()->keys();
}

int CIniFile::NumberOfStringsInCurrentSection() {
    return static_cast<int>(GetCurSection()->size());
}

bool CIniFile::GetStringValue(const wchar_t* key, QString& value) {
    return GetStringValue(fromWide(key), value);
}

bool CIniFile::GetStringValue(const QString& key, QString& value) {
    const CIniSection* section = GetCurSection();
    const auto it = section->constFind(foldedName(key));
    const bool found = it != section->cend();
    if (found) {
        value = it.value();
        // Turns the escapes that SetStringValue stores back into line breaks; without a "\" there
        // are none. `value` is the caller's own copy, so the table keeps the escaped form.
        if (value.contains(u'\\')) {
            value.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            value.replace(QStringLiteral("\\r"), QStringLiteral("\r"));
        }
    } else {
        // A missing key empties `value`, whereas the typed getters below leave theirs unchanged
        // when they fail.
        value.clear();
    }
    // This also runs on the empty text of a missing key, so only the result tells whether the key
    // was there.
    if (m_bTranslatePathNames)
        value = CESystem::SystemPathName(value);
    return found;
}

QString CIniFile::GetStringValue(const wchar_t* key) {
    return GetStringValue(fromWide(key));
}

QString CIniFile::GetStringValue(const QString& key) {
    QString value;
    // The result is dropped, so a caller cannot tell a missing key from one whose value is empty.
    GetStringValue(key, value);
    return value;
}

void CIniFile::SetStringValue(const QString& key, const QString& value) {
    if (!holdsBreak(value)) {
        GetCurSection()->emplace(foldedName(key), value);
        return;
    }
    QString stored = value;
    // A raw break would end the entry's line in the saved file and turn the rest of the value into
    // a line of its own. A line feed becomes the two characters "\" and "n", a carriage return "\"
    // and "r".
    stored.replace(u'\n', QStringLiteral("\\n"));
    stored.replace(u'\r', QStringLiteral("\\r"));
    GetCurSection()->emplace(foldedName(key), std::move(stored));
}

void CIniFile::DeleteValue(const QString& key) {
    GetCurSection()->remove(foldedName(key));
}

void CIniFile::DeleteValue(const wchar_t* key) {
    DeleteValue(fromWide(key));
}

QString CIniFile::FindKeyFromValue(const QString& value) {
    // The comparison is with the stored text, before escapes are undone or path names translated.
    // The key returned is in its folded form, and an empty string means that no value matched.
    const CIniSection* section = GetCurSection();
    for (auto it = section->cbegin(); it != section->cend(); ++it)
        if (it.value().compare(value, Qt::CaseInsensitive) == 0)
            return it.key();
    return QString();
}

bool CIniFile::FindInValueNoCase(const QString& item, const QString& list) {
    const QString wanted = item.trimmed();
    // Elements are compared whole, without the white space around them and regardless of case:
    // with a comma as separator, " GREEN" is found in "Red, green" but not in "red,greenish".
    for (QStringView element : QStringView(list).split(ValueSeparator(), Qt::SkipEmptyParts))
        if (element.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The kept interface takes its texts by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool CIniFile::GetNextTokenInInt(QString text, QString separators, int& pos, int& value) {
    const qsizetype size = text.size();
    qsizetype p = pos;
    // A negative position is the end mark left by an earlier call, so a loop may keep calling
    // without starting over.
    if (p < 0)
        return false;
    // Separators in a row count as one, so an empty place between two of them is passed over, not
    // read as zero.
    while (p < size && separators.contains(text[p]))
        ++p;
    if (p >= size) {
        pos = -1;
        return false;
    }
    qsizetype end = p;
    while (end < size && !separators.contains(text[end]))
        ++end;
    const QStringView token = QStringView(text).mid(p, end - p);
    // With a comma as separator, "10,20" gives 10 and position 3, then 20 and position 5; the
    // third call sets -1 and fails. The position moves before the number is read, so a token that
    // is no number is passed over although the call returns false.
    pos = static_cast<int>(end < size ? end + 1 : end);
    return !token.isEmpty() && scanInt(token, value);
}

bool CIniFile::GetDoubleValue(const wchar_t* key, double& value) {
    const QString text = GetStringValue(key);
    float f = 0;
    if (text.isEmpty() || !scanFloat(text, f))
        return false;
    // The number has only single precision: "0.1" comes back as about 0.1000000015.
    value = f;
    return true;
}

void CIniFile::SetDoubleValue(const wchar_t* key, double value) {
    // Narrowed to single precision to match what GetDoubleValue can read, then written with six
    // decimals: 0.1 is stored as "0.100000".
    SetStringValue(fromWide(key),
                   platform::printFormat("%f", static_cast<double>(static_cast<float>(value))));
}

bool CIniFile::GetBoolValue(const wchar_t* key, bool& value) {
    const QString text = GetStringValue(key);
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    // Only the two words count, in any letter case. For other texts, such as "1" or "yes", `value`
    // stays as it was, so a default set beforehand survives.
    return false;
}

void CIniFile::SetBoolValue(const wchar_t* key, bool value) {
    SetStringValue(fromWide(key), value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool CIniFile::GetIntValue(const wchar_t* key, int& value) {
    const QString text = GetStringValue(key);
    // Only the leading number matters, so "12px" gives 12. On failure `value` keeps what the
    // caller put there.
    return !text.isEmpty() && scanInt(text, value);
}

void CIniFile::SetIntValue(const wchar_t* key, int value) {
    SetStringValue(fromWide(key), QString::number(value));
}

bool CIniFile::GetLongValue(const wchar_t* key, long& value) {
    // Read through GetIntValue, so the result stays within 32 bits even where long is wider.
    int v = 0;
    if (!GetIntValue(key, v))
        return false;
    value = v;
    return true;
}

// Only the low 32 bits are stored: where long is wider, 4294967295 is written as -1 and read back
// as -1.
void CIniFile::SetLongValue(const wchar_t* key, long value) {
    // long is 32 bits wide on the device.
    SetIntValue(key, static_cast<int>(static_cast<std::uint32_t>(value)));
}

// Reads N numbers from texts like those the setters below write. "RGB(10,20,30)" is lower-cased,
// loses its leading letters and parenthesis and then the closing one, and leaves "10,20,30" for
// the token reader. The bare numbers are accepted too, and numbers after the Nth are ignored.
template <int N>
bool CIniFile::readIntTuple(const wchar_t* key, const QString& prefixChars, int (&values)[N]) {
    QString text = GetStringValue(key).toLower();
    if (text.isEmpty())
        return false;
    removeLeading(text, prefixChars);
    removeTrailing(text, u')');
    int pos = 0;
    // Collected here first, so that a text with too few numbers leaves the caller's array
    // untouched.
    int read[N] = {};
    for (int i = 0; i < N; ++i)
        if (!GetNextTokenInInt(text, ValueSeparator(), pos, read[i]))
            return false;
    std::copy(std::begin(read), std::end(read), std::begin(values));
    return true;
}

bool CIniFile::GetRGBValue(const wchar_t* key, unsigned long& colour) {
    int rgb[3];
    if (!readIntTuple(key, QStringLiteral("rgb("), rgb))
        return false;
    // Red takes the lowest byte, green the next, blue the third: "RGB(255,128,0)" gives 0x0080FF.
    // The masks keep a number beyond 255 out of its neighbour's byte, so 300 counts as 44.
    colour = (static_cast<unsigned long>(rgb[0]) & 0xFF) |
             ((static_cast<unsigned long>(rgb[1]) & 0xFF) << 8) |
             ((static_cast<unsigned long>(rgb[2]) & 0xFF) << 16);
    return true;
}

void CIniFile::SetRGBValue(const wchar_t* key, unsigned long colour) {
    // Takes the bytes apart in the order GetRGBValue joins them; bits above the third byte are not
    // stored.
    SetStringValue(fromWide(key), QString::asprintf("RGB(%d,%d,%d)", static_cast<int>(colour & 0xFF),
                                                    static_cast<int>((colour >> 8) & 0xFF),
                                                    static_cast<int>((colour >> 16) & 0xFF)));
}

bool CIniFile::GetCPointValue(const wchar_t* key, CPoint& point) {
    int xy[2];
    if (!readIntTuple(key, QStringLiteral("cpoint("), xy))
        return false;
    point = CPoint{xy[0], xy[1]};
    return true;
}

void CIniFile::SetCPointValue(const wchar_t* key, CPoint point) {
    // The capitals do no harm on reading, as readIntTuple lower-cases the text before it strips
    // the prefix.
    SetStringValue(fromWide(key), QString::asprintf("CPoint(%d,%d)", point.x, point.y));
}

bool CIniFile::GetCRectValue(const wchar_t* key, CRect& rect) {
    int ltrb[4];
    if (!readIntTuple(key, QStringLiteral("crect("), ltrb))
        return false;
    rect = CRect{ltrb[0], ltrb[1], ltrb[2], ltrb[3]};
    return true;
}

void CIniFile::SetCRectValue(const wchar_t* key, const CRect& rect) {
    // The order left, top, right, bottom has to match the one in which GetCRectValue fills its
    // rectangle, since the stored text does not name its numbers.
    SetStringValue(fromWide(key),
                   QString::asprintf("CRect(%d,%d,%d,%d)", rect.left, rect.top, rect.right, rect.bottom));
}
