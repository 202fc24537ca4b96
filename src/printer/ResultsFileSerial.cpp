// Reading the serial number out of the results file's bytes.
#include "printer/ResultsFileSerial.h"

#include "platform/core/CodePage.h"
#include "platform/core/Utf16.h"

#include <algorithm>

namespace {

// Decodes the file's bytes by their first two bytes, then takes the serial from the first line
// that is not blank. Blanks are trimmed before the line is cut, so leading empty lines do not
// count as the first.
QString fileText(QByteArrayView bytes) {
    if (bytes.size() >= 2 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xFE)
        return platform::decodeUtf16Le(reinterpret_cast<const unsigned char*>(bytes.data()) + 2,
                                       bytes.size() - 2);
    const qsizetype zero = bytes.indexOf('\0');
    return platform::decodeDeviceText(zero < 0 ? bytes : bytes.first(zero));
}

bool isBlank(QChar c) {
    return c == u'\r' || c == u'\n' || c == u'\t' || c == u' ';
}

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

std::optional<ResultsFileSerial> serialFromResultsFile(QByteArrayView fileBytes) {
    const QString text = fileText(fileBytes);
    if (text.isEmpty())
        return std::nullopt;
    const auto begin = std::ranges::find_if_not(text, isBlank);
    // The backward search stops at begin, so text of blanks alone gives an empty line and a result
    // with empty strings, not nullopt.
    const auto end = std::find_if_not(text.rbegin(), std::make_reverse_iterator(begin), isBlank).base();
    const auto lineEnd = std::find_if(begin, end, isLineEnd);
    const QString line(begin, lineEnd - begin);
    ResultsFileSerial result{line, line};
    const qsizetype k = line.indexOf(QStringLiteral("::"));
    // "SN::123" gives "123"; "SN::" has nothing after the colons and stays whole.
    if (k >= 0 && k + 2 < line.size())
        result.serial = line.mid(k + 2);
    return result;
}
