// Feeds arbitrary bytes as a diagnostics results file to the serial-number reader and checks what it
// gives: one line without line breaks or leading blanks, and a serial that is that line or its end.
#include "FuzzDevice.h"
#include "printer/ResultsFileSerial.h"

#include <cstdint>
#include <cstdlib>

namespace {} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto result = serialFromResultsFile(bytes);
    if (!result)
        return 0;
    const QString& line = result->firstLine;
    fuzz::check(!line.contains(u'\r') && !line.contains(u'\n'));
    fuzz::check(line.isEmpty() || (line.front() != u' ' && line.front() != u'\t'));
    fuzz::check(line.endsWith(result->serial));
    fuzz::check(result->serial == line || line.contains(QStringLiteral("::")));
    return 0;
}
