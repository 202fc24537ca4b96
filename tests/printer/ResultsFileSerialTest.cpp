// The serial-number reader on the results file's bytes: separators, blanks, encodings, empty texts.
#include "printer/ResultsFileSerial.h"

#include "support/TempDevice.h"

#include <gtest/gtest.h>

// Runs raw file bytes through the reader and checks the first line and the serial in it: the text
// after the first "::", or the whole line when nothing follows.
TEST(ResultsFileSerial, FirstLineAndSerial) {
    struct Case {
        QByteArray bytes;
        // nullptr means that no result is expected at all; "" means a result with empty text.
        const char* serial;
        const char* firstLine;
    };
    // Blanks go at the ends of the whole text, but stay before an inner line feed. The explicit
    // lengths keep the bytes behind a NUL in the input.
    const Case cases[] = {
        {"AB12::CD345\r\nrest", "CD345", "AB12::CD345"},
        {"AB12::", "AB12::", "AB12::"},
        {"::X", "X", "::X"},
        {"A::B::C\n", "B::C", "A::B::C"},
        {"\r\n \tAB::CD  \r\n", "CD", "AB::CD"},
        {"AB::CD \t\nEF", "CD \t", "AB::CD \t"},
        {" \r\n\t", "", ""},
        {QByteArray("AB\0CD", 5), "AB", "AB"},
        {"\xFF\xFE", nullptr, nullptr},
        {utf16le(QStringLiteral("\u20AC::\u00E9\r\n")), "\u00E9", "\u20AC::\u00E9"},
        {"\x80::\xE9", "\u00E9", "\u20AC::\u00E9"}, // Windows-1252
        {"", nullptr, nullptr},
        {QByteArray("\0AB", 3), nullptr, nullptr},
    };
    TempDevice dev; // the device's code page
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().constData());
        const auto result = serialFromResultsFile(c.bytes);
        ASSERT_EQ(result.has_value(), c.serial != nullptr);
        if (!result)
            continue;
        EXPECT_EQ(result->serial, QString::fromUtf8(c.serial));
        EXPECT_EQ(result->firstLine, QString::fromUtf8(c.firstLine));
    }
}
