// The search of the error log's lines: the lines whose shown text, case-folded, holds the case-folded
// text, checked against the viewer's own lines in every letter case and code page, with chunks and
// carried bytes of every size, carriage returns inside lines, a stop and a resumption, a search that
// follows the index while it still lists, and a file cut short under it.
#include "service/ErrorLogSearch.h"

#include "support/ErrorLogReference.h"
#include "support/TempDevice.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Compares the search, which works on the bytes of the log, with a plain reference that decodes
// each line, folds its case and looks for the folded text. A log is written and indexed first; a
// search is then made over that index, and scan() hands over the numbers of matching lines in
// batches, each with the running count. A search keeps its place between scans, so it can be
// stopped, resumed, or run again once the index has listed more.
const QString kLog = QStringLiteral("store/Error_Log.txt");

// The defaults; and chunks so small that every text runs across chunks, and reports after every chunk.
const ErrorLogSearch::Tuning kTunings[] = {{}, {1, 1}, {2, 1}, {3, 5}, {7, 1000}, {64, 64}};

// The numbers of the lines of `log` that the search must find: the viewer's lines, case-folded.
std::vector<qint64> expectedMatches(const QByteArray& log, const QString& text, int codePage = 1252) {
    std::vector<qint64> lines;
    const QStringList shown = referenceErrorLogLines(log, codePage);
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown[i].toCaseFolded().contains(text.toCaseFolded()))
            lines.push_back(i);
    return lines;
}

// A log of `count` lines of 0 to 90 bytes: words in both letter cases, Windows-1252 letters of both
// cases, carriage returns inside some lines, most lines ended by CR LF.
QByteArray generatedLog(int count) {
    // Octal escapes where a letter follows: "\374ber" is "über", "\237\377" is "Ÿÿ", "stra\337e" is "straße".
    static const char* const kWords[] = {"Cutter",         "cUTTER",         "head",     "HEAD",
                                         "temp\xE9rature", "TEMP\xC9RATURE", "\374ber",  "\334BER",
                                         "\237\377",       "\x8A\x9A",       "\265m",    "stra\337e",
                                         "E211",           "e211",           "cut\rter", "\x81"};
    QByteArray log;
    for (int i = 0; i < count; ++i) {
        QByteArray line;
        for (int w = 0; w < i % 6; ++w)
            line += QByteArray(kWords[(i * 7 + w * 3) % std::size(kWords)]) + ' ';
        log += line.left(i % 91);
        log += i % 4 == 0 ? "\n" : "\r\n";
    }
    return log;
}

// Holds the device and one index at a time, as a search needs its index for as long as it is used.
class ErrorLogSearchTest : public ::testing::Test {
protected:
    void writeLog(const QByteArray& bytes) const { device.writeFile(kLog, bytes); }

    // A fresh index of `log`, written as the error log and listed to its end.
    const ErrorLogIndex& indexed(const QByteArray& log) {
        writeLog(log);
        m_index = std::make_unique<ErrorLogIndex>();
        EXPECT_TRUE(m_index->open());
        EXPECT_TRUE(m_index->build());
        return *m_index;
    }

    // The lines found in an index of the whole log, as told, after checking the count that came with them.
    static std::vector<qint64> found(ErrorLogSearch& search) {
        std::vector<qint64> lines;
        EXPECT_TRUE(search.scan({}, [&](const std::vector<qint64>& added, qint64 count) {
            lines.insert(lines.end(), added.begin(), added.end());
            // The count has to include the batch it comes with: after batches of 3 and 2 lines it
            // is 5, not 3 or 2.
            EXPECT_EQ(count, static_cast<qint64>(lines.size()));
        }));
        EXPECT_EQ(search.matchCount(), static_cast<qint64>(lines.size()));
        return lines;
    }

    // Appends the lines told to `lines`.
    static ErrorLogSearch::MatchesFound collectInto(std::vector<qint64>& lines) {
        return [&lines](const std::vector<qint64>& added, qint64) {
            lines.insert(lines.end(), added.begin(), added.end());
        };
    }

    // Declared before the index, so it is destroyed after it, and the log's directory outlasts the
    // object that reads from it.
    TempDevice device;

private:
    std::unique_ptr<ErrorLogIndex> m_index;
};

TEST_F(ErrorLogSearchTest, FindsTheLinesThatHoldTheTextInAnyLetterCase) {
    struct Case {
        const char* what;
        QByteArray log;
        QString text;
        std::vector<qint64> lines;
    };
    // Some literals are split because a hexadecimal escape takes in every hexadecimal digit that
    // follows: in one piece, the b and e of "ber" would become part of the number. The last log
    // gives its length of 7, since it would otherwise end at its NUL byte.
    const Case cases[] = {
        {"any letter case", "Cutter jam\nno\nCUTTER\ncutter\ncUtTeR x\n", "cutter", {0, 2, 3, 4}},
        {"the text in capitals", "Cutter jam\nno\ncutter\n", "CUTTER", {0, 2}},
        {"a line counts once", "cut cut cut\ncut\n", "CUT", {0, 1}},
        {"no line holds it", "one\ntwo\n", "three", {}},
        {"an empty text: every line", "a\n\nb\n", "", {0, 1, 2}},
        {"the last line without a line feed is not listed", "x\nx", "x", {0}},
        {"at the very start and end of a line", "ab\nb a\nba\n", "a", {0, 1, 2}},
        {"the text is the whole line", "E211\r\nE2110\r\nE21\r\n", "e211", {0, 1}},
        {"longer than any line", "ab\nabc\n", "abcd", {}},
        {"a carriage return inside a line is dropped", "cut\rter\r\ncu\r\rtter\ncutt\n", "cutter", {0, 1}},
        {"a carriage return ends no line", "ab\rab\r", "ab", {}},
        {"no text holds a line feed", "a\nb\n", "a\nb", {}},
        {"no text holds a carriage return", "a\rb\n", "a\rb", {}},
        {"ü finds Ü",
         "\xDC"
         "ber\n\xFC"
         "ber\nuber\n",
         QStringLiteral("\u00FC"),
         {0, 1}},
        {"Ü finds ü", "\xFC\n\xDC\n", QStringLiteral("\u00DC"), {0, 1}},
        {"é in a word",
         "TEMP\xC9RATURE\ntemp\xE9rature\ntemperature\n",
         QStringLiteral("temp\u00E9r"),
         {0, 1}},
        {"ÿ finds Ÿ (0x9F) and ÿ (0xFF)", "\x9F\n\xFF\ny\n", QStringLiteral("\u00FF"), {0, 1}},
        {"š finds Š (0x8A)", "\x8A\n\x9A\ns\n", QStringLiteral("\u0161"), {0, 1}},
        {"Œ finds œ (0x9C)", "\x9C\n\x8C\n", QStringLiteral("\u0152"), {0, 1}},
        {"Greek μ finds the micro sign", "5 \xB5m\n5 um\n", QStringLiteral("\u03BCm"), {0}},
        {"€ finds 0x80", "120 \x80\n120 E\n", QStringLiteral("\u20AC"), {0}},
        {"capital sharp s finds ß",
         "stra\xDF"
         "e\nstrasse\n",
         QStringLiteral("STRA\u1E9E"),
         {0}},
        {"simple folding: ss is not ß",
         "stra\xDF"
         "e\n",
         "STRASSE",
         {}},
        {"U+FFFD finds the bytes Windows-1252 leaves undefined",
         "\x81\n\x8D\n?\n",
         QStringLiteral("\uFFFD"),
         {0, 1}},
        {"a character no byte holds", "abc\n", QStringLiteral("\u30A8"), {}},
        {"a character outside the basic plane", "abc\n", QStringLiteral("a\U0001F600"), {}},
        {"a NUL byte is a character", QByteArray("a\0b\nab\n", 7), QString::fromUtf16(u"a\0b", 3), {0}},
    };
    for (const Case& c : cases) {
        // Holds the table's own answer against the reference first, so a wrong row is told apart
        // from a fault in the search.
        ASSERT_EQ(expectedMatches(c.log, c.text), c.lines) << c.what;
        const ErrorLogIndex& index = indexed(c.log);
        for (const ErrorLogSearch::Tuning& tuning : kTunings) {
            // Each tuning gets a fresh search over the same index. With one byte a read, every
            // longer text has to be put together from bytes carried over from earlier chunks.
            ErrorLogSearch search(index, c.text, tuning);
            EXPECT_EQ(found(search), c.lines) << c.what << ", reading " << tuning.readBytes << " bytes";
        }
    }
}

TEST_F(ErrorLogSearchTest, InIso8859OneTheByte9FIsNoLetter) {
    // Code page 28591 is ISO 8859-1, where 0x9F and 0x80 are control characters and not the letter
    // and the euro sign of Windows-1252. This device takes over from the fixture's.
    TempDevice latin1(QStringLiteral("[device]\ncode_page = 28591\n"));
    latin1.writeFile(kLog, "\x9F\n\xFF\n\x80\n");
    // An index of its own, because indexed() would write the log to the fixture's device.
    ErrorLogIndex index;
    ASSERT_TRUE(index.open());
    ASSERT_TRUE(index.build());
    ErrorLogSearch ydiaeresis(index, QStringLiteral("\u0178"));
    EXPECT_EQ(found(ydiaeresis), std::vector<qint64>{1});
    ErrorLogSearch euro(index, QStringLiteral("\u20AC"));
    EXPECT_EQ(found(euro), std::vector<qint64>{});
    ErrorLogSearch control(index, QStringLiteral("\u0080"));
    EXPECT_EQ(found(control), std::vector<qint64>{2});
}

TEST_F(ErrorLogSearchTest, ALongLogMatchesTheViewersLinesAcrossChunks) {
    const QByteArray log = generatedLog(4000);
    const ErrorLogIndex& index = indexed(log);
    const QString texts[] = {"cutter",
                             "HEAD TEMP",
                             QStringLiteral("\u00DCBER"),
                             QStringLiteral("\u00FF\u0178"),
                             QStringLiteral("\u0160\u0161"),
                             QStringLiteral("\u03BC"),
                             "e211 ",
                             " ",
                             QStringLiteral("\uFFFD"),
                             QStringLiteral("stra\u00DFe cutter"),
                             "nowhere"};
    for (const QString& text : texts) {
        // Worked out once for each text, as the answer must not depend on the tuning.
        const std::vector<qint64> expected = expectedMatches(log, text);
        for (const ErrorLogSearch::Tuning& tuning :
             {ErrorLogSearch::Tuning{}, ErrorLogSearch::Tuning{100, 1000}, ErrorLogSearch::Tuning{4096, 1},
              ErrorLogSearch::Tuning{13, 1 << 20}}) {
            ErrorLogSearch search(index, text, tuning);
            EXPECT_EQ(found(search), expected) << text.toStdString() << ", reading " << tuning.readBytes;
        }
    }
    // Guards against an empty proof: if the generated log stopped holding these texts, the
    // comparisons above would pass with nothing found.
    EXPECT_FALSE(expectedMatches(log, "cutter").empty());
    EXPECT_FALSE(expectedMatches(log, QStringLiteral("\u00FF\u0178")).empty());
}

TEST_F(ErrorLogSearchTest, ATextInALineLongerThanTheChunkIsFoundWherever) {
    const QByteArray filler(5000, 'x');
    const QByteArray log = filler + "Needle" + filler + "\n" + filler + "\nneedle\n" + filler + "NEEDLE\n";
    const ErrorLogIndex& index = indexed(log);
    // The sizes place the first chunk borders around bytes 5000 to 5005: 1000 puts one just before
    // the text, 5003 splits it after "Nee", and 5006 ends a chunk with its last letter.
    for (const ErrorLogSearch::Tuning& tuning :
         {ErrorLogSearch::Tuning{1000, 1}, ErrorLogSearch::Tuning{5003, 1}, ErrorLogSearch::Tuning{5006, 1},
          ErrorLogSearch::Tuning{}}) {
        ErrorLogSearch search(index, QStringLiteral("needle"), tuning);
        EXPECT_EQ(found(search), (std::vector<qint64>{0, 2, 3})) << tuning.readBytes;
    }
}

TEST_F(ErrorLogSearchTest, StopsWhenAskedAndGoesOnFromThere) {
    const QByteArray log = generatedLog(3000);
    const ErrorLogIndex& index = indexed(log);
    // Chunks of 512 bytes, far smaller than the log, so the stop below comes well before the end.
    ErrorLogSearch search(index, QStringLiteral("cutter"), {512, 1});
    int asked = 0;
    std::vector<qint64> lines;
    const ErrorLogSearch::MatchesFound collect = collectInto(lines);
    // The sixth question is answered with yes, so five chunks are searched and scan() returns
    // false with the rest still to do.
    EXPECT_FALSE(search.scan([&] { return ++asked > 5; }, collect));
    EXPECT_EQ(asked, 6) << "asked before every chunk";
    const std::vector<qint64> expected = expectedMatches(log, QStringLiteral("cutter"));
    // Shows that the stop came in the middle, and keeps the comparison below within the expected
    // list.
    ASSERT_LT(lines.size(), expected.size());
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), expected.begin()));
    // The same vector goes on filling, so it equals the full answer only if the second scan starts
    // exactly where the first one ended.
    EXPECT_TRUE(search.scan({}, collect));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(search.matchCount(), static_cast<qint64>(expected.size()));
}

TEST_F(ErrorLogSearchTest, GoesNoFurtherThanTheIndexHasListed) {
    const QByteArray log = generatedLog(3000);
    writeLog(log + "cutter without a line feed");
    // Reads of 700 bytes with a stop at the fifth question list at most the first 2800 bytes of
    // the log.
    ErrorLogIndex index({700, 128, 8192});
    ASSERT_TRUE(index.open());
    int chunks = 0;
    EXPECT_FALSE(index.build([&] { return ++chunks > 4; }));
    const qint64 listed = index.lineCount();
    const std::vector<qint64> expected = expectedMatches(log, QStringLiteral("CUTTER"));
    ErrorLogSearch search(index, QStringLiteral("CUTTER"), {256, 1});
    std::vector<qint64> lines;
    const ErrorLogSearch::MatchesFound collect = collectInto(lines);
    // True although the index is unfinished: the scan has done all there was to do, and it can be
    // called again later.
    EXPECT_TRUE(search.scan({}, collect));
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.back(), listed) << "only lines the index lists";
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), expected.begin()));
    // Lists the rest with the same index, which the search still refers to, so the next scan finds
    // new lines to go through.
    EXPECT_TRUE(index.build());
    EXPECT_TRUE(search.scan({}, collect));
    EXPECT_EQ(lines, expected) << "the rest once listed, and the unfinished last line not at all";
}

TEST_F(ErrorLogSearchTest, ALogCutShortUnderTheSearchEndsIt) {
    const QByteArray log = generatedLog(3000);
    const ErrorLogIndex& index = indexed(log);
    ErrorLogSearch search(index, QStringLiteral("cutter"), {1024, 1});
    std::vector<qint64> lines;
    EXPECT_TRUE(search.scan({}, [&](const std::vector<qint64>& added, qint64) {
        lines.insert(lines.end(), added.begin(), added.end());
        // Runs at every report and leaves 2000 bytes, while the index still lists the lines
        // beyond. The search therefore meets the end of the file long before the end of the
        // listing.
        QFile::resize(device.host(kLog), 2000);
    }));
    const std::vector<qint64> expected = expectedMatches(log, QStringLiteral("cutter"));
    ASSERT_FALSE(lines.empty());
    // Matches past the cut are missing, yet scan() has returned true, because there is nothing
    // left to wait for.
    EXPECT_LT(lines.size(), expected.size());
    // A further scan neither takes up the lost part nor tells the earlier lines again, as the
    // unchanged count below confirms.
    EXPECT_TRUE(search.scan()) << "the search is over";
    EXPECT_EQ(search.matchCount(), static_cast<qint64>(lines.size()));
}

TEST_F(ErrorLogSearchTest, NoLogHasNoMatches) {
    ErrorLogIndex index;
    EXPECT_FALSE(index.open());
    // The index was not opened, yet a search over it may be made and scanned; found() also expects
    // that scan to report itself finished.
    ErrorLogSearch search(index, QStringLiteral("x"));
    EXPECT_EQ(found(search), std::vector<qint64>{});
}

} // namespace
