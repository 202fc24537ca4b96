// The code and severity at the head of an error-log message, and the bound on the codes counted.
#include "fleet/ErrorLogCodes.h"

#include <gtest/gtest.h>

using namespace fleet;

// Together the cases take a code as one capital letter and one to six ASCII digits, after optional
// leading spaces, ended by whitespace or the end of the text. X123456 is therefore a code even
// though its letter gives no known severity, while E10a and a seven-digit number give none.
TEST(ErrorLogCodes, CodeAndSeverityOfAMessage) {
    const struct {
        const char* message;
        const char* code;
        const char* severity;
    } cases[] = {
        {"E105  Ribbon broken or not loaded", "E105", "error"},
        {"W020 Print head température high (64 °C)", "W020", "warning"},
        {"I002 XY cutter re-homed", "I002", "info"},
        {"  E1 leading space", "E1", "error"},
        {"X123456 another letter", "X123456", "unknown"},
        {"E1234567 seven digits", "none", "unknown"},
        {"E alone", "none", "unknown"},
        {"e105 lower case", "none", "unknown"},
        {"E10a mixed", "none", "unknown"},
        {"E\xd9\xa3 Arabic-Indic digit", "none", "unknown"},
        {"Cutter jam", "none", "unknown"},
        {"", "none", "unknown"},
        {"E105", "E105", "error"},
        {"E105\tafter a tab", "E105", "error"},
    };
    // Decoding as UTF-8 turns the bytes d9 a3 into one character that Unicode classes as a digit,
    // so that case fails if the parser takes more than 0 to 9.
    for (const auto& c : cases) {
        EXPECT_EQ(errorLogCode(QString::fromUtf8(c.message)), (ErrorLogCode{c.code, c.severity}))
            << c.message;
    }
}

TEST(ErrorLogCodes, CountsByCodeInTheOrderFirstSeen) {
    ErrorLogCodeCounter counter;
    for (const char* message : {"W020 hot", "E105 ribbon", "W020 hot again", "text", "E105 x", "W020 y"})
        counter.add(QString::fromLatin1(message));
    // A message without a code gets its own entry, none, placed by first appearance like the
    // others.
    const QList<ErrorLogCodeCount> counts = counter.counts();
    ASSERT_EQ(counts.size(), 3);
    EXPECT_EQ(counts[0].code, "W020");
    EXPECT_EQ(counts[0].lines, 3u);
    EXPECT_EQ(counts[1].code, "E105");
    EXPECT_EQ(counts[1].lines, 2u);
    EXPECT_EQ(counts[2].code, "none");
    EXPECT_EQ(counts[2].lines, 1u);
}

TEST(ErrorLogCodes, CodesPastTheBoundCountTogether) {
    ErrorLogCodeCounter counter;
    const qsizetype extra = 50;
    // The first kMaxCodes codes fill the bound; the last 50 are new and find no room.
    for (qsizetype i = 0; i < ErrorLogCodeCounter::kMaxCodes + extra; ++i)
        counter.add(QStringLiteral("E%1 message").arg(i));
    // Added after the bound is reached: E0 goes from 1 to 2 and other stays at 50.
    counter.add(QStringLiteral("E0 a known code still counts as itself"));
    const QList<ErrorLogCodeCount> counts = counter.counts();
    ASSERT_EQ(counts.size(), ErrorLogCodeCounter::kMaxCodes + 1);
    EXPECT_EQ(counts.first().code, "E0");
    EXPECT_EQ(counts.first().lines, 2u);
    EXPECT_EQ(counts.last().code, "other");
    EXPECT_EQ(counts.last().severity, "unknown");
    EXPECT_EQ(counts.last().lines, quint64(extra));
}
