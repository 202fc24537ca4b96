// Feeds arbitrary bytes as the error log to the index and checks every listed line against the viewer's
// plain walk over the bytes: the same number of lines, each with the same text (up to the text limit),
// with the default reading and with small chunks and checkpoints chosen from the input. The service
// report's last lines, read from the end within a window chosen from the input, are the walk's last
// lines; their messages are counted whole, and each line escaped for the report's page reads back as
// XML text.
#include "FuzzDevice.h"
#include "service/ErrorLogIndex.h"
#include "service/ErrorLogSummary.h"
#include "service/ServiceReportHtml.h"
#include "support/ErrorLogReference.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdint>
#include <cstdio>

namespace {

void writeLog(const QString& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    fuzz::check(f != nullptr);
    fuzz::check(size == 0 || std::fwrite(data, 1, size, f) == size);
    fuzz::check(std::fclose(f) == 0);
}

std::uint32_t inputHash(const std::uint8_t* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 16777619u;
    return h;
}

// Small reads, checkpoints and lookups taken from the bytes' hash, so that mutations move the boundaries.
ErrorLogIndex::Tuning smallTuning(std::uint32_t h) {
    return {1 + h % 64, 1 + (h >> 6) % 16, 1 + (h >> 10) % 256};
}

void checkIndex(const ErrorLogIndex::Tuning& tuning, const QStringList& expected) {
    ErrorLogIndex index(tuning);
    fuzz::check(index.open());
    fuzz::check(index.build());
    fuzz::check(index.lineCount() == expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        fuzz::check(index.lineText(i) == expected[i].left(ErrorLogIndex::kLineTextLimit));
    fuzz::check(index.lineText(expected.size()).isEmpty());
}

// The number of last lines and the window taken from the bytes' hash.
void checkSummary(std::uint32_t h, const QStringList& expected) {
    const platform::FileHandle file = platform::FileHandle::open(
        kErrorLogFileName, platform::FileHandle::Read, platform::FileHandle::ShareRead,
        platform::FileHandle::Creation::OpenExisting);
    fuzz::check(file.isOpen());
    const qint64 length = file.size().value_or(-1);
    const int count = static_cast<int>((h >> 18) % 300);
    const qint64 window = 1 + static_cast<qint64>(h >> 3) % (length + 2);
    const QStringList tail = lastErrorLogLines(file, length, count, window);
    // A suffix of the listed lines, none longer than the window, and all of them when the window holds the
    // whole log.
    fuzz::check(tail.size() <= count && tail.size() <= expected.size());
    const QStringList last = expected.mid(expected.size() - tail.size());
    for (qsizetype i = 0; i < tail.size(); ++i)
        fuzz::check(tail[i] == last[i].left(ErrorLogIndex::kLineTextLimit));
    if (window >= length)
        fuzz::check(tail.size() == std::min<qsizetype>(count, expected.size()));
    qsizetype counted = 0;
    for (const ErrorLogMessageCount& message : countErrorLogMessages(tail)) {
        fuzz::check(message.lines > 0 && !message.message.isEmpty() &&
                    message.message == message.message.simplified());
        counted += message.lines;
    }
    fuzz::check(counted <= tail.size());
    for (const QString& line : tail) {
        // As the report's page holds it, the line reads back as XML.
        QByteArray item;
        QXmlStreamWriter writer(&item);
        writer.writeTextElement(QStringLiteral("li"), xmlCharacters(line));
        QXmlStreamReader xml(item);
        xml.readNextStartElement();
        xml.readElementText();
        fuzz::check(!xml.hasError() && !writer.hasError());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString log = fuzz::makeDevice({"fs/store"}) + QStringLiteral("/fs/store/Error_Log.txt");
    writeLog(log, data, size);
    const QStringList expected = referenceErrorLogLines(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    checkIndex(ErrorLogIndex::Tuning{}, expected);
    const std::uint32_t h = inputHash(data, size);
    checkIndex(smallTuning(h), expected);
    checkSummary(h, expected);
    return 0;
}
