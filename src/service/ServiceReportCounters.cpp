// Reading and replacing the file of the last service reports' counters.
#include "service/ServiceReportCounters.h"

#include "files/CIniFile.h"
#include "platform/core/FileHandle.h"
#include "platform/core/StorageFlush.h"
#include "platform/core/Utf16.h"
#include "system/CESystem.h"

#include <QList>
#include <QUrl>
#include <algorithm>

using platform::FileHandle;

namespace {

const QString kSectionStart = QStringLiteral("printer");

QString encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString decoded(const QString& text) {
    return QUrl::fromPercentEncoding(text.toLatin1());
}

// A record as the file holds it, with its place in the order of recording (0: none stored).
struct StoredRecord {
    ServiceReportRecord record;
    quint64 sequence = 0;
};

std::optional<quint32> counter(CIniFile& ini, const wchar_t* key) {
    bool ok = false;
    const quint32 value = ini.GetStringValue(key).toUInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// The record of the current section; nothing when it is not a whole one.
std::optional<StoredRecord> recordOf(CIniFile& ini) {
    ServiceReportRecord r;
    r.serial = decoded(ini.GetStringValue(L"serial"));
    r.number = decoded(ini.GetStringValue(L"number"));
    r.time = QDateTime::fromString(ini.GetStringValue(L"time"), Qt::ISODate);
    const auto labels = counter(ini, L"labels");
    const auto dotLines = counter(ini, L"dotlines");
    if (r.serial.isEmpty() || !r.time.isValid() || !labels || !dotLines)
        return std::nullopt;
    r.labels = *labels;
    r.dotLines = *dotLines;
    return StoredRecord{r, ini.GetStringValue(L"sequence").toULongLong()};
}

// Every whole record of the file, in no particular order.
QList<StoredRecord> readRecords(const QString& path) {
    {
        const FileHandle probe = FileHandle::open(path, FileHandle::Read, FileHandle::ShareRead,
                                                  FileHandle::Creation::OpenExisting);
        if (!probe.isOpen() || probe.size().value_or(kServiceReportsReadBytes + 1) > kServiceReportsReadBytes)
            return {};
    }
    CIniFile ini;
    ini.LoadIniFile(path);
    QStringList sections;
    ini.GetSectionNames(sections);
    QList<StoredRecord> records;
    for (const QString& section : sections) {
        if (!section.startsWith(kSectionStart))
            continue;
        ini.CurrentSection(section);
        if (auto record = recordOf(ini))
            records.append(*record);
    }
    return records;
}

} // namespace

std::optional<ServiceReportRecord> lastServiceReport(const QString& serial) {
    for (const StoredRecord& stored : readRecords(CESystem::SystemPathName(kServiceReportsFileName))) {
        if (stored.record.serial == serial)
            return stored.record;
    }
    return std::nullopt;
}

bool recordServiceReport(const ServiceReportRecord& record) {
    const QString path = CESystem::SystemPathName(kServiceReportsFileName);
    QList<StoredRecord> others = readRecords(path);
    others.removeIf([&](const StoredRecord& s) { return s.record.serial == record.serial; });
    // The record just written first, then the others from the last recorded; those past the limit go.
    std::stable_sort(others.begin(), others.end(), [](const StoredRecord& a, const StoredRecord& b) {
        return a.sequence != b.sequence ? a.sequence > b.sequence : a.record.time > b.record.time;
    });
    QList<ServiceReportRecord> records{record};
    for (qsizetype i = 0; i < others.size() && records.size() < kServiceReportsLimit; ++i)
        records.append(others[i].record);

    CIniFile ini;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const ServiceReportRecord& r = records[i];
        ini.CurrentSection(kSectionStart + QString::number(i + 1));
        ini.SetStringValue(QStringLiteral("serial"), encoded(r.serial));
        ini.SetStringValue(QStringLiteral("number"), encoded(r.number));
        ini.SetStringValue(QStringLiteral("time"), r.time.toString(Qt::ISODate));
        ini.SetStringValue(QStringLiteral("labels"), QString::number(r.labels));
        ini.SetStringValue(QStringLiteral("dotlines"), QString::number(r.dotLines));
        // Numbered afresh on every write, so that it never grows past the limit.
        ini.SetStringValue(QStringLiteral("sequence"), QString::number(records.size() - i));
    }
    QString text;
    ini.SaveFileToString(text);
    QByteArray bytes("\xFF\xFE", 2);
    platform::appendUtf16Le(bytes, text);

    const QString temporary = path + QStringLiteral(".new");
    return platform::writeFileThrough(temporary, bytes) && platform::replaceFileDurably(temporary, path);
}
