// The calibration history file: its line format, the reading of its newest part, the append in place
// and the whole rewrite through a temporary file.
#include "service/CalibrationHistory.h"

#include "platform/core/FileHandle.h"
#include "platform/core/ResourceSource.h"
#include "platform/core/StorageFlush.h"
#include "platform/core/Utf16.h"
#include "system/CESystem.h"

#include <QByteArray>
#include <algorithm>
#include <limits>

using platform::FileHandle;

namespace {

struct SourceName {
    CalibrationSource source;
    const char* key;
    unsigned text; // string resource
};
constexpr std::array<SourceName, 5> kSourceNames = {{
    {CalibrationSource::Printer, "printer", 1431},
    {CalibrationSource::ResultsFile, "results", 1432},
    {CalibrationSource::Defaults, "defaults", 1433},
    {CalibrationSource::Typed, "typed", 1434},
    {CalibrationSource::History, "history", 1435},
}};

const QString kTemporaryFileName = QStringLiteral("\\store\\Calibration_History.tmp");
const QString kKeptAsideFileName = QStringLiteral("\\store\\Calibration_History.bad");

// Longer than any line the format allows (about 150 characters); a longer line is skipped unread.
constexpr qsizetype kLongestLine = 200;
constexpr int kLargestDigits = 10; // 4294967295

const SourceName* sourceName(CalibrationSource source) {
    for (const SourceName& name : kSourceNames)
        if (name.source == source)
            return &name;
    return nullptr;
}

// The line's check: qChecksum of its text (ASCII by the format) as four upper-case hexadecimal digits.
QString checkOf(QStringView text) {
    return QStringLiteral("%1").arg(qChecksum(text.toLatin1()), 4, 16, QLatin1Char('0')).toUpper();
}

std::optional<quint32> parseWord(QStringView text) {
    if (text.isEmpty() || text.size() > kLargestDigits)
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return static_cast<quint32>(value);
}

std::optional<GeometryValues> parseValues(QStringView text) {
    GeometryValues values{};
    qsizetype from = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool last = i + 1 == values.size();
        const qsizetype comma = last ? text.size() : text.indexOf(u',', from);
        if (comma < 0)
            return std::nullopt;
        const auto word = parseWord(text.sliced(from, comma - from));
        if (!word)
            return std::nullopt;
        values[i] = *word;
        from = comma + 1;
    }
    return values;
}

// "yyyy-MM-ddTHH:mm:ss" followed by "Z" or an offset "+HH:MM" / "-HH:MM".
std::optional<QDateTime> parseTime(QStringView text) {
    const bool utc = text.size() == 20 && text[19] == u'Z';
    const bool offset = text.size() == 25 && (text[19] == u'+' || text[19] == u'-') && text[22] == u':';
    if ((!utc && !offset) || text[10] != u'T')
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(text.toString(), Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// The entries of UTF-16LE units (an even number of bytes), line by line; with `partialFirstLine`, the
// text before the first line break is the end of a line that began earlier, and is skipped.
QList<CalibrationHistoryEntry> parseUnits(QByteArrayView units, bool partialFirstLine) {
    QList<CalibrationHistoryEntry> entries;
    QString line;
    bool skipping = partialFirstLine;
    // A line ends at LF, at a CR LF, or at the end of the units (a last line torn within its line end).
    const auto lineEnds = [&] {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!skipping)
            if (auto entry = ParseCalibrationHistoryLine(line))
                entries.append(*entry);
        line.clear();
        skipping = false;
    };
    for (qsizetype i = 0; i + 1 < units.size(); i += 2) {
        const char16_t unit =
            static_cast<char16_t>(static_cast<quint8>(units[i]) | static_cast<quint8>(units[i + 1]) << 8);
        if (unit == u'\n')
            lineEnds();
        else if (!skipping && line.size() <= kLongestLine)
            line.append(QChar(unit));
    }
    lineEnds();
    return entries;
}

bool startsWithByteOrderMark(QByteArrayView bytes) {
    return bytes.size() >= 2 && static_cast<quint8>(bytes[0]) == 0xFF &&
           static_cast<quint8>(bytes[1]) == 0xFE;
}

// What the appender needs to know of the file.
struct HistoryFile {
    std::int64_t size = 0;
    bool ours = false; // begins with the byte-order mark
    // What the next line must begin with so that the last one ends: nothing after a line break (or
    // the mark alone), LF after a CR, CR LF after a torn line.
    QStringView lineEndBefore;
    QList<CalibrationHistoryEntry> entries;
};

// The mapped file's newest kCalibrationHistoryReadBytes; nothing when it cannot be opened or read (the
// reason in the thread's last file error, FileNotFound when it is missing).
std::optional<HistoryFile> readHistoryFile(const QString& path) {
    const FileHandle file =
        FileHandle::open(path, FileHandle::Read, FileHandle::ShareRead | FileHandle::ShareWrite,
                         FileHandle::Creation::OpenExisting);
    const std::optional<std::int64_t> size = file.isOpen() ? file.size() : std::nullopt;
    if (!size)
        return std::nullopt;
    HistoryFile history;
    history.size = *size;
    QByteArray mark(2, '\0');
    if (*size < 2 || file.readAt(0, mark.data(), 2) != 2 || !startsWithByteOrderMark(mark))
        return history;
    history.ours = true;
    // Units stand at even offsets; a final odd byte is half of a torn one.
    const std::int64_t end = *size - *size % 2;
    std::int64_t start = std::max<std::int64_t>(2, end - kCalibrationHistoryReadBytes);
    start += start % 2;
    QByteArray units(static_cast<qsizetype>(end - start), Qt::Uninitialized);
    if (file.readAt(start, units.data(), units.size()) != units.size()) {
        platform::setLastFileError(platform::FileError::IoError);
        return std::nullopt;
    }
    if (units.endsWith(QByteArrayView("\r\0", 2)))
        history.lineEndBefore = u"\n";
    else if (!units.isEmpty() && !units.endsWith(QByteArrayView("\n\0", 2)))
        history.lineEndBefore = u"\r\n";
    history.entries = parseUnits(units, start > 2);
    return history;
}

void appendLine(QByteArray& out, const QString& line) {
    platform::appendUtf16Le(out, line);
    platform::appendUtf16Le(out, u"\r\n");
}

// Writes `entries` as the whole file at `path`, through a temporary file; an unreadable file there is
// kept aside first when `keepAside` is set.
bool rewriteHistoryFile(const QString& path, const QList<CalibrationHistoryEntry>& entries, bool keepAside) {
    const QString temporary = CESystem::SystemPathName(kTemporaryFileName);
    QByteArray bytes("\xFF\xFE", 2);
    for (const CalibrationHistoryEntry& entry : entries)
        appendLine(bytes, FormatCalibrationHistoryLine(entry));
    if (!platform::writeFileThrough(temporary, bytes))
        return false;
    if (keepAside && !platform::replaceFileDurably(path, CESystem::SystemPathName(kKeptAsideFileName)))
        return false;
    return platform::replaceFileDurably(temporary, path);
}

} // namespace

QString CalibrationSourceKey(CalibrationSource source) {
    const SourceName* name = sourceName(source);
    return name ? QString::fromLatin1(name->key) : QString();
}

QString CalibrationSourceText(CalibrationSource source) {
    const SourceName* name = sourceName(source);
    return name ? platform::stringResource(name->text) : QString();
}

QString GeometryValuesText(const GeometryValues& values, QChar separator) {
    QStringList words;
    for (quint32 v : values)
        words << QString::number(v);
    return words.join(separator);
}

QString FormatCalibrationHistoryLine(const CalibrationHistoryEntry& entry) {
    const QDateTime time = entry.time.toOffsetFromUtc(entry.time.offsetFromUtc());
    const QString text = time.toString(Qt::ISODate) + u';' + CalibrationSourceKey(entry.source) + u';' +
                         GeometryValuesText(entry.before, u',') + u';' +
                         GeometryValuesText(entry.after, u',');
    return text + u';' + checkOf(text);
}

std::optional<CalibrationHistoryEntry> ParseCalibrationHistoryLine(QStringView line) {
    if (line.size() > kLongestLine)
        return std::nullopt;
    const qsizetype checkAt = line.lastIndexOf(u';');
    if (checkAt < 0 || line.size() - checkAt != 5)
        return std::nullopt;
    const QStringView text = line.first(checkAt);
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return std::nullopt;
    if (line.sliced(checkAt + 1) != checkOf(text))
        return std::nullopt;
    const QList<QStringView> fields = text.split(u';');
    if (fields.size() != 4)
        return std::nullopt;
    CalibrationHistoryEntry entry;
    const auto time = parseTime(fields[0]);
    const auto name = std::find_if(kSourceNames.begin(), kSourceNames.end(),
                                   [&](const SourceName& n) { return fields[1] == QLatin1String(n.key); });
    const auto before = parseValues(fields[2]);
    const auto after = parseValues(fields[3]);
    if (!time || name == kSourceNames.end() || !before || !after)
        return std::nullopt;
    return CalibrationHistoryEntry{*time, name->source, *before, *after};
}

QList<CalibrationHistoryEntry> ParseCalibrationHistoryFile(QByteArrayView fileBytes) {
    if (!startsWithByteOrderMark(fileBytes))
        return {};
    return parseUnits(fileBytes.sliced(2), false);
}

QList<CalibrationHistoryEntry> ReadCalibrationHistory() {
    const std::optional<HistoryFile> file =
        readHistoryFile(CESystem::SystemPathName(kCalibrationHistoryFileName));
    if (!file)
        return {};
    return file->entries.mid(std::max<qsizetype>(0, file->entries.size() - kCalibrationHistoryLimit));
}

bool AppendCalibrationHistory(const CalibrationHistoryEntry& entry) {
    const QString path = CESystem::SystemPathName(kCalibrationHistoryFileName);
    const std::optional<HistoryFile> file = readHistoryFile(path);
    // A file that is there but cannot be read is left as it is: its entries would be lost.
    if (!file && platform::lastFileError() != platform::FileError::FileNotFound)
        return false;
    QByteArray line;
    appendLine(line, FormatCalibrationHistoryLine(entry));
    const bool inPlace = file && file->ours && file->size % 2 == 0 &&
                         file->entries.size() < kCalibrationHistoryLimit &&
                         file->size + line.size() + 4 <= kCalibrationHistoryReadBytes;
    if (inPlace) {
        QByteArray bytes;
        platform::appendUtf16Le(bytes, file->lineEndBefore); // a torn line stays a line of its own
        bytes += line;
        FileHandle out = FileHandle::open(path, FileHandle::Write, FileHandle::ShareRead,
                                          FileHandle::Creation::OpenExisting);
        const bool written = out.isOpen() && out.seek(0, FileHandle::Origin::End) == file->size &&
                             out.write(bytes.constData(), bytes.size()) == bytes.size();
        out.close();
        return written && platform::flushToStorage(path);
    }
    QList<CalibrationHistoryEntry> kept = file ? file->entries : QList<CalibrationHistoryEntry>();
    kept = kept.mid(std::max<qsizetype>(0, kept.size() - (kCalibrationHistoryLimit - 1)));
    kept.append(entry);
    return rewriteHistoryFile(path, kept, file && !file->ours && file->size > 0);
}
