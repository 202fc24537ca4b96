// Feeds arbitrary bytes as a diagnostics results file to the geometry reader and checks what it gives:
// words 6 to 12 untouched, each of words 1 to 5 kept or a number of at most its 3 or 4 characters, and
// nothing from past the reader's window of 3000 bytes.
#include "FuzzDevice.h"
#include "service/ResultsFile.h"

#include <cstdint>

namespace {

QuartzSensorVariables startRecord() {
    QuartzSensorVariables r;
    for (int w = 0; w < QuartzSensorVariables::kWordCount; ++w)
        r.setWord(w, 0x5A5A0000u + static_cast<quint32>(w));
    return r;
}

bool isValueOfAtMost(quint32 word, int characters) {
    const auto value = static_cast<qint32>(word);
    return characters == 3 ? value >= -99 && value <= 999 : value >= -999 && value <= 9999;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QuartzSensorVariables before = startRecord();
    QuartzSensorVariables record = before;
    ReadResultsFileBytes(bytes, record);
    constexpr int kCharacters[] = {3, 4, 4, 3, 3};
    for (int w = 0; w < QuartzSensorVariables::kWordCount; ++w)
        fuzz::check(record.word(w) == before.word(w) ||
                    (w < 5 && isValueOfAtMost(record.word(w), kCharacters[w])));
    QuartzSensorVariables windowOnly = before;
    ReadResultsFileBytes(bytes.first(std::min(bytes.size(), kResultsFileReadBytes)), windowOnly);
    fuzz::check(windowOnly == record);
    return 0;
}
