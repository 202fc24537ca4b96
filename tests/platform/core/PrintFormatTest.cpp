// Texts formatted as the C library formats them: the sign of negative zero, ties of the exact binary
// value, the field width, and results longer than any fixed buffer.
#include "platform/core/PrintFormat.h"

#include <gtest/gtest.h>

using platform::printFormat;

TEST(PrintFormat, TwoDecimalsAsTheCLibraryWritesThem) {
    struct Case {
        double value;
        const char* shown; // "%4.2f"
    };
    const Case cases[] = {
        {-0.0, "-0.00"}, // the sign of negative zero is kept
        {0.125, "0.12"}, // an exact binary tie rounds to even
        {0.375, "0.38"}, // and up when even is above
        {2.675, "2.67"}, // 2.67499999... in binary
        {-0.001, "-0.00"}, {0.0, "0.00"}, {5.0, "5.00"}, {-12.25, "-12.25"}, {1000.0, "1000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printFormat("%4.2f", c.value), QString::fromLatin1(c.shown)) << c.value;
}

TEST(PrintFormat, WidthUnitsAndOtherConversions) {
    EXPECT_EQ(printFormat("%6.2f", 1.5), QStringLiteral("  1.50"));
    EXPECT_EQ(printFormat("%4.2f\u00B0C", -0.0), QStringLiteral("-0.00°C"));
    EXPECT_EQ(printFormat("%4.2f\u00B0C", 0.125), QStringLiteral("0.12°C"));
    EXPECT_EQ(printFormat("%f", 0.1f), QStringLiteral("0.100000"));
    EXPECT_EQ(printFormat("File%06d", 42), QStringLiteral("File000042"));
    EXPECT_EQ(printFormat("%s", ""), QString());
}

TEST(PrintFormat, ALongResultIsWhole) {
    const QString shown = printFormat("%.2f", 1e300);
    EXPECT_EQ(shown.size(), 301 + 3);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("1000000000000000052504760255204420248704468")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral(".00")));
}
