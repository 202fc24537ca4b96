// Feeds arbitrary bytes as an error log that grows in two writes, split where the input's hash says, to
// the count of new lines by code, and the counts and the bytes as label values to the metrics text. Every
// line the log viewer lists with a message is counted once, under a code of the code's form (or "none",
// "other"), within the bound on codes; the text is whole UTF-8, each of its lines a comment or a sample.
#include "FuzzDevice.h"
#include "fleet/ErrorLogGrowth.h"
#include "fleet/MetricsText.h"
#include "platform/core/CodePage.h"
#include "service/ErrorLogSummary.h"
#include "support/ErrorLogReference.h"

#include <QRegularExpression>
#include <cstdint>
#include <cstdio>

namespace {

void writeLog(const QString& path, const char* mode, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), mode);
    fuzz::check(f != nullptr);
    fuzz::check(size == 0 || std::fwrite(data, 1, size, f) == size);
    fuzz::check(std::fclose(f) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString log = fuzz::makeDevice({"fs/store"}) + QStringLiteral("/fs/store/Error_Log.txt");
    std::remove(log.toLocal8Bit().constData());
    fleet::ErrorLogGrowth growth; // no log yet: every line of the one written next is new
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 16777619u;
    const std::size_t split = size == 0 ? 0 : h % (size + 1);
    writeLog(log, "wb", data, split);
    growth.update();
    writeLog(log, "ab", data + split, size - split);
    growth.update();

    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    quint64 expected = 0;
    for (const QString& line : referenceErrorLogLines(bytes))
        expected += errorLogMessage(line).isEmpty() ? 0 : 1;
    const QList<fleet::ErrorLogCodeCount> counts = growth.counts();
    fuzz::check(counts.size() <= fleet::ErrorLogCodeCounter::kMaxCodes + 1);
    static const QRegularExpression code(QStringLiteral(R"(\A([A-Z][0-9]{1,6}|none|other)\z)"));
    quint64 counted = 0;
    for (const fleet::ErrorLogCodeCount& c : counts) {
        fuzz::check(code.match(c.code).hasMatch());
        counted += c.lines;
    }
    fuzz::check(counted == expected);

    fleet::PrinterMetrics metrics;
    const QString text = platform::decodeDeviceText(bytes);
    metrics.identity = fleet::PrinterIdentity{text, text.left(16), text.right(8)};
    metrics.errorLogLines = counts;
    const QByteArray out = fleet::metricsText(metrics);
    fuzz::check(QString::fromUtf8(out).toUtf8() == out);
    for (const QByteArray& line : out.split('\n')) {
        if (!line.isEmpty())
            fuzz::check(line.startsWith("# HELP qmt_") || line.startsWith("# TYPE qmt_") ||
                        line.startsWith("qmt_"));
    }
    return 0;
}
