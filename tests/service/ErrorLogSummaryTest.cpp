// The error log in the service report: the message of a line (the text after its date and time), the
// count of lines per message, and the last lines read from the end of the log by the viewer's rules.
#include "service/ErrorLogSummary.h"

#include "platform/core/FileHandle.h"
#include "service/ErrorLogIndex.h"
#include "support/TempDevice.h"

#include <gtest/gtest.h>

using platform::FileHandle;

namespace {

// Three steps of reading an error log are tested: cutting a line down to its message, counting
// equal messages, and fetching the last lines of the file. The first two work on plain strings.
// The tail tests write a log into a temporary device, open it by its device path and hand the
// reader the open handle with a length, a line count and a byte limit, so the two limits can be
// tried apart.
TEST(ErrorLogMessage, IsTheTextAfterTheDateAndTime) {
    // A stamp is taken off only when a blank or the line's end follows it. In 10:22:13E6 the text
    // touches the time, so the whole line stays, date included, although the lone date before E4
    // is removed. Runs of blanks inside a message become one, and blanks at its ends go.
    const std::pair<QString, QString> cases[] = {
        {"2026-12-01 10:22:13 E0412 Cutter jam", "E0412 Cutter jam"},
        {"2026-12-01 10:22:13  E0412   Cutter  jam  ", "E0412 Cutter jam"},
        {"2026-12-01 10:22 E17 cutter jam", "E17 cutter jam"},
        {"2026-12-01 9:05 W1 warm", "W1 warm"},
        {"2026-12-01T10:22:13.250 E1 fraction", "E1 fraction"},
        {"2026-12-01T10:22:13Z E2 in UTC", "E2 in UTC"},
        {"2026-12-01 10:22:13+01:00 E3 with its offset", "E3 with its offset"},
        {"2026-12-01 E4 a date alone", "E4 a date alone"},
        {"\t2026-12-01 10:22:13\tE5 tabs", "E5 tabs"},
        {"E0412 Cutter jam without a stamp", "E0412 Cutter jam without a stamp"},
        {"2026-12-01x10:22 not a stamp", "2026-12-01x10:22 not a stamp"},
        {"2026-12-01 10:22:13E6 stuck to the time", "2026-12-01 10:22:13E6 stuck to the time"},
        {"26-12-01 10:22 E7 short year", "26-12-01 10:22 E7 short year"},
        {"2026-12-01 10:22:13", ""},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [line, message] : cases)
        EXPECT_EQ(errorLogMessage(line), message) << line.toStdString();
}

TEST(ErrorLogMessage, LinesAreCountedPerMessageTheMostFirst) {
    const QStringList lines = {"2026-12-01 10:00:00 I001 Ready",
                               "2026-12-01 10:01:00 E0412 Cutter jam",
                               "",
                               "2026-12-01 10:02:00 E0412  Cutter jam",
                               "2026-12-01 10:03:00 W020 Head hot",
                               "2026-12-01 10:04:00 E0412 cutter jam",
                               "2026-12-01 10:05:00",
                               "2026-12-01 10:06:00 W020 Head hot",
                               "2026-12-01 10:07:00 E0412 Cutter jam"};
    // The line with two blanks after E0412 yields the same message as its neighbours, which makes
    // three. The two messages counted once stand in the order in which they first occur in the
    // input.
    const QList<ErrorLogMessageCount> expected = {
        {"E0412 Cutter jam", 3}, {"W020 Head hot", 2}, {"I001 Ready", 1}, {"E0412 cutter jam", 1}};
    EXPECT_EQ(countErrorLogMessages(lines), expected) << "blank lines and stamps alone are not counted; "
                                                         "letter case tells messages apart";
    EXPECT_TRUE(countErrorLogMessages({}).isEmpty());
}

class ErrorLogTailTest : public ::testing::Test {
protected:
    // The last `count` lines of `log`, reading at most `maxBytes`.
    QStringList tail(const QByteArray& log, int count, qint64 maxBytes = 1 << 20) {
        // The log is written anew on each call, so one test can try several contents and limits.
        device.writeFile(QStringLiteral("store/Error_Log.txt"), log);
        const FileHandle file = FileHandle::open(QStringLiteral("\\store\\Error_Log.txt"), FileHandle::Read,
                                                 FileHandle::ShareRead, FileHandle::Creation::OpenExisting);
        EXPECT_TRUE(file.isOpen());
        return lastErrorLogLines(file, log.size(), count, maxBytes);
    }
    TempDevice device;
};

TEST_F(ErrorLogTailTest, TheLastLinesAsTheViewerListsThem) {
    // The lone CR inside "three" is dropped and does not end a line. The text after the last line
    // feed is left out whatever the count, so asking for 9 gives the five finished lines.
    const QByteArray log = "one\r\ntwo\n\nthr\ree\r\nfour\nhalf-written";
    struct Case {
        int count;
        QStringList lines;
    };
    const Case cases[] = {
        {2,
         {"thr"
          "ee",
          "four"}},
        {4, {"two", "", "three", "four"}},
        {9, {"one", "two", "", "three", "four"}},
        {0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tail(log, c.count), c.lines) << c.count;
    EXPECT_EQ(tail("no line feed at all", 5), QStringList());
    EXPECT_EQ(tail("", 5), QStringList());
    // A single line feed ends one empty line, whereas the empty log has no line at all.
    EXPECT_EQ(tail("\n", 5), QStringList{""});
}

TEST_F(ErrorLogTailTest, EightBitTextAndLongLinesAsTheViewerHasThem) {
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells
    // the two apart.
    QByteArray log = "\xE4\xFC \x80 \xB5m\n";
    // The 100 characters past the limit are cut off and must not come back as a line of their own.
    log += QByteArray(ErrorLogIndex::kLineTextLimit + 100, 'x') + "\n";
    const QStringList lines = tail(log, 2);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString::fromUtf16(u"äü € µm"));
    EXPECT_EQ(lines[1], QString(ErrorLogIndex::kLineTextLimit, u'x'));
}

TEST_F(ErrorLogTailTest, OnlyTheLastBytesAreReadAndALineThatBeginsBeforeThemIsLeftOut) {
    const QByteArray log = "first line\nsecond\nthird\n"; // "third\n" is the last 6 bytes
    // Six bytes start exactly at "third", which counts as whole because a line feed stands just
    // before it. Seven start on that line feed, which must not add an empty line. Thirteen are 7
    // for "second" and 6 for "third".
    EXPECT_EQ(tail(log, 5, 6), QStringList{"third"});
    EXPECT_EQ(tail(log, 5, 7), QStringList{"third"}) << "\"d\\n\" of second is no whole line";
    EXPECT_EQ(tail(log, 5, 13), (QStringList{"second", "third"}));
    EXPECT_EQ(tail(log, 5, log.size()), (QStringList{"first line", "second", "third"}));
}

TEST_F(ErrorLogTailTest, ALogShorterThanItsLengthGivesWhatItHolds) {
    device.writeFile(QStringLiteral("store/Error_Log.txt"), "a\nb\n");
    const FileHandle file = FileHandle::open(QStringLiteral("\\store\\Error_Log.txt"), FileHandle::Read,
                                             FileHandle::ShareRead, FileHandle::Creation::OpenExisting);
    // The caller claims 1000 bytes where the file holds 4, so the reader has to go by what it
    // really gets.
    EXPECT_EQ(lastErrorLogLines(file, 1000, 5, 1 << 20), (QStringList{"a", "b"}));
}

} // namespace
