// The line splitter shared by the settings file and the text readers.
#include "files/CEFile.h"

#include <gtest/gtest.h>

TEST(LineSplitter, WalksLinesOverEveryKindOfBreak) {
    struct Case {
        const char* text;
        int pos;
        const char* line;
        int next;
    };
    // The returned position is where the next call continues: "a\r\nb" gives "a" and 3, then "b"
    // and 4, then -1. Blank lines are swallowed with the break, so "a\n\n\nb" goes on at 4, but
    // spaces within a line stay.
    const Case cases[] = {
        {"a\r\nb", 0, "a", 3},   {"a\r\nb", 3, "b", 4}, {"a\r\nb", 4, "", -1}, {"\n\r\n\rx", 0, "x", 5},
        {"a\n\n\nb", 0, "a", 4}, {"a\rb\n", 2, "b", 4}, {"", 0, "", -1},       {"\r\n\r\n", 0, "", -1},
        {"abc", 0, "abc", 3},    {"abc", 99, "", -1},   {"abc", -5, "", -1},   {" a \r", 0, " a ", 4},
    };
    for (const Case& c : cases) {
        // The stale text shows that the line is emptied whenever the result is -1, including for
        // positions outside the text such as 99 and -5.
        QString line = QStringLiteral("stale");
        EXPECT_EQ(CEFile::GetNextNonBlankLine(QString::fromLatin1(c.text), c.pos, line), c.next)
            << c.text << c.pos;
        EXPECT_EQ(line, QString::fromLatin1(c.line)) << c.text << c.pos;
    }
}
