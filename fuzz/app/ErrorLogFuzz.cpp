// Feeds arbitrary bytes as the error log to the index and checks every listed line against the viewer's
// plain walk over the bytes: the same number of lines, each with the same text (up to the text limit),
// with the default reading and with small chunks and checkpoints chosen from the input.
#include "FuzzDevice.h"
#include "app/ErrorLogIndex.h"
#include "support/ErrorLogReference.h"

#include <cstdint>
#include <cstdio>

namespace {

void writeLog(const QString& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    fuzz::check(f != nullptr);
    fuzz::check(size == 0 || std::fwrite(data, 1, size, f) == size);
    fuzz::check(std::fclose(f) == 0);
}

// Small reads, checkpoints and lookups taken from the bytes, so that mutations move the boundaries.
ErrorLogIndex::Tuning smallTuning(const std::uint8_t* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 16777619u;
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString log = fuzz::makeDevice({"fs/store"}) + QStringLiteral("/fs/store/Error_Log.txt");
    writeLog(log, data, size);
    const QStringList expected = referenceErrorLogLines(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    checkIndex(ErrorLogIndex::Tuning{}, expected);
    checkIndex(smallTuning(data, size), expected);
    return 0;
}
