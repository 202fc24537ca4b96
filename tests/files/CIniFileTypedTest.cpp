// Typed values of the settings file: what the setters write and what the getters accept.
#include "files/CIniFile.h"

#include <gtest/gtest.h>

namespace {
QString text(const char* s) {
    return QString::fromUtf8(s);
}
} // namespace

TEST(CIniFileTyped, SettersWriteTheirFormats) {
    CIniFile ini;
    ini.SetBoolValue(L"t", true);
    ini.SetBoolValue(L"f", false);
    ini.SetIntValue(L"i", -42);
    ini.SetLongValue(L"l", 123456789);
    // Doubles are written with six decimals and without an exponent, so 1e10 below comes out in
    // full digits.
    ini.SetDoubleValue(L"d", 0.1);
    ini.SetDoubleValue(L"big", 1e10);
    // Red is in the lowest byte, green in the next and blue in the third, so the text lists 17, 34
    // and 51 in that order. The top byte is set here to show that it does not reach the text.
    ini.SetRGBValue(L"c", 17 | (34 << 8) | (51 << 16) | 0xFF000000UL);
    ini.SetCPointValue(L"p", CPoint{-3, 4});
    ini.SetCRectValue(L"r", CRect{1, 2, 30, 40});
    const struct {
        const wchar_t* key;
        const char* text;
    } expected[] = {
        {L"t", "true"},          {L"f", "false"},        {L"i", "-42"},
        {L"l", "123456789"},     {L"d", "0.100000"},     {L"big", "10000000000.000000"},
        {L"c", "RGB(17,34,51)"}, {L"p", "CPoint(-3,4)"}, {L"r", "CRect(1,2,30,40)"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(ini.GetStringValue(e.key), text(e.text));
}

TEST(CIniFileTyped, BoolReading) {
    struct Case {
        const char* text;
        bool ok;
        bool value;
    };
    // Only the two words count, in any letter case and with nothing after them. Numbers and other
    // words such as "yes" are refused.
    const Case cases[] = {{"true", true, true},   {"TRUE", true, true},  {"False", true, false},
                          {"1", false, false},    {"yes", false, false}, {"", false, false},
                          {"truex", false, false}};
    for (const Case& c : cases) {
        CIniFile ini;
        ini.SetStringValue(text("k"), text(c.text));
        // Starting from the opposite of the expected value means that a successful read must
        // really have written it.
        bool v = !c.value;
        const bool before = v;
        EXPECT_EQ(ini.GetBoolValue(L"k", v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : before) << c.text << ": untouched on failure";
    }
}

TEST(CIniFileTyped, IntAndLongReadLikeTheScanConversion) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Leading blanks and a sign are accepted, and reading stops at the first character that does
    // not fit: "12abc" gives 12, "0x10" gives 0 and "1.9" gives 1. Without a single digit the read
    // fails. 4294967297 is 2^32 + 1, of which the low 32 bits are kept, leaving 1.
    const Case cases[] = {
        {"42", true, 42},        {"  -7", true, -7}, {"+5", true, 5},
        {"12abc", true, 12},     {"abc", false, 0},  {"-", false, 0},
        {"", false, 0},          {"0x10", true, 0},  {"2147483647", true, 2147483647},
        {"4294967297", true, 1}, {"1.9", true, 1},
    };
    for (const Case& c : cases) {
        CIniFile ini;
        ini.SetStringValue(text("k"), text(c.text));
        // No case expects 99, so finding it afterwards proves that a failed read wrote nothing.
        int v = 99;
        EXPECT_EQ(ini.GetIntValue(L"k", v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 99) << c.text;
        // The long getter is held to the same table, so it too gives 1 for 4294967297, even where
        // a long has 64 bits.
        long l = 99;
        EXPECT_EQ(ini.GetLongValue(L"k", l), c.ok) << c.text;
        EXPECT_EQ(l, c.ok ? c.value : 99) << c.text;
    }
    int v = 5;
    CIniFile ini;
    EXPECT_FALSE(ini.GetIntValue(L"missing", v));
    EXPECT_EQ(v, 5);
}

TEST(CIniFileTyped, DoubleHasSinglePrecision) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // The value of the first case is the single-precision number nearest to 0.35, widened to
    // double. A comma is not a decimal point, so "3,5" stops after the 3.
    const Case cases[] = {
        {"0.35", true, 0.3499999940395355},
        {" 2.5e1", true, 25.0},
        {"-1", true, -1.0},
        {"3,5", true, 3.0},
        {"x1", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        CIniFile ini;
        ini.SetStringValue(text("k"), text(c.text));
        double v = 7;
        EXPECT_EQ(ini.GetDoubleValue(L"k", v), c.ok) << c.text;
        if (c.ok) {
            // The comparison allows only a few units in the last place of a double, far less than
            // the gap between 0.35 and its single-precision form.
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        } else {
            EXPECT_EQ(v, 7) << c.text;
        }
    }
    CIniFile ini;
    ini.SetStringValue(text("k"), text("0.35"));
    double v = 0;
    ASSERT_TRUE(ini.GetDoubleValue(L"k", v));
    EXPECT_NE(v, 0.35) << "not read at double precision";
}

TEST(CIniFileTyped, CompositeValuesWithOptionalPrefixes) {
    const unsigned long colour = 17 | (34 << 8) | (51 << 16);
    struct Case {
        const char* text;
        bool ok;
        unsigned long colour;
    };
    // The prefix may be missing or in another case, and blanks around the numbers do not matter.
    // Each part keeps its low eight bits, so 300 becomes 300 - 256 = 44. An empty place between
    // commas is skipped, which is why "1,,2,3" still gives three numbers, and a fourth number is
    // ignored. Fewer than three numbers, or a part that is not a number, fails.
    const Case rgb[] = {
        {"RGB(17,34,51)", true, colour},
        {"rgb(17,34,51)", true, colour},
        {"17,34,51", true, colour},
        {"RGB( 17, 34, 51 )", true, colour},
        {"RGB(300,0,0)", true, 44},
        {"RGB(1,2)", false, 0},
        {"RGB(1,,2,3)", true, 1 | (2 << 8) | (3 << 16)},
        {"RGB(1,2,3,4)", true, 1 | (2 << 8) | (3 << 16)},
        {"RGB(a,2,3)", false, 0},
        {"RGB()", false, 0},
        {"", false, 0},
    };
    for (const Case& c : rgb) {
        CIniFile ini;
        ini.SetStringValue(text("k"), text(c.text));
        // The start value matches none of the expected colours, so a failed read that changed it
        // would be noticed.
        unsigned long v = 12345;
        EXPECT_EQ(ini.GetRGBValue(L"k", v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.colour : 12345UL) << c.text;
    }

    CIniFile ini;
    CPoint p{9, 9};
    ini.SetStringValue(text("p"), text("CPoint(-3,4)"));
    EXPECT_TRUE(ini.GetCPointValue(L"p", p));
    EXPECT_EQ(p, (CPoint{-3, 4}));
    // The prefix is also accepted without its leading C.
    ini.SetStringValue(text("p"), text("point(5,6)"));
    EXPECT_TRUE(ini.GetCPointValue(L"p", p));
    EXPECT_EQ(p, (CPoint{5, 6}));
    ini.SetStringValue(text("p"), text("CPoint(5)"));
    EXPECT_FALSE(ini.GetCPointValue(L"p", p));
    // The point from the previous read is still whole: the 5 that could be read was not stored by
    // itself.
    EXPECT_EQ(p, (CPoint{5, 6}));

    CRect r{};
    ini.SetStringValue(text("r"), text("crect(1,2,30,40)"));
    EXPECT_TRUE(ini.GetCRectValue(L"r", r));
    EXPECT_EQ(r, (CRect{1, 2, 30, 40}));
    // Three numbers are one short of a rectangle, so the read fails and the earlier one stays.
    ini.SetStringValue(text("r"), text("1,2,3"));
    EXPECT_FALSE(ini.GetCRectValue(L"r", r));
    EXPECT_EQ(r, (CRect{1, 2, 30, 40}));
}

TEST(CIniFileTyped, ValuesRoundTripThroughTheirSetters) {
    CIniFile ini;
    const CRect rect{-1, -2, 300, 400};
    ini.SetCRectValue(L"r", rect);
    CRect r{};
    ASSERT_TRUE(ini.GetCRectValue(L"r", r));
    EXPECT_EQ(r, rect);
    // The lowest 32-bit value is written as a subtraction because 2147483648 alone does not fit a
    // 32-bit long.
    ini.SetLongValue(L"l", -2147483647L - 1);
    long l = 0;
    ASSERT_TRUE(ini.GetLongValue(L"l", l));
    EXPECT_EQ(l, -2147483647L - 1);
    ini.SetDoubleValue(L"d", 1.0 / 3.0);
    double d = 0;
    ASSERT_TRUE(ini.GetDoubleValue(L"d", d));
    // The text holds only 0.333333, and reading it back in single precision adds a smaller error,
    // so the result is compared within a tolerance.
    EXPECT_NEAR(d, 0.333333, 1e-6);
}
