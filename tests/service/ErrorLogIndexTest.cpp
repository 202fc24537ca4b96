// The error log's lines as the viewer lists them, read through the index: the lines of byte strings,
// read in chunks and checkpoints of every size, a stop and a resumption, and a file that a writer
// truncates, replaces or extends while it is read or shown.
#include "service/ErrorLogIndex.h"

#include "support/ErrorLogReference.h"
#include "support/TempDevice.h"

#include <QFile>
#include <atomic>
#include <cstdio>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Feeds byte strings to the index as the error log of a temporary device and compares the listed
// lines with literal lists or with a separate reference walk. An index is opened, then built chunk
// by chunk, and its lines are fetched by number; build() can be stopped, asked again and run on
// another thread. The text of a line is read from the file when it is asked for, which is why
// later tests can change the log under a finished listing.
const QString kLog = QStringLiteral("store/Error_Log.txt");

// The defaults; and reads, checkpoints and lookups so small that every boundary falls inside a line.
const ErrorLogIndex::Tuning kTunings[] = {{}, {1, 1, 1}, {3, 2, 5}, {7, 1000, 1}};

// Goes through the public calls only, so it works on a listing that is complete, stopped or cut
// short.
QStringList listedLines(const ErrorLogIndex& index) {
    QStringList lines;
    for (qint64 i = 0; i < index.lineCount(); ++i)
        lines << index.lineText(i);
    return lines;
}

// A log of `count` lines of 0 to 60 bytes, some with carriage returns and 8-bit text, most ended by CR LF.
QByteArray generatedLog(int count) {
    QByteArray log;
    for (int i = 0; i < count; ++i) {
        const QByteArray text = QByteArray::number(i) + ": E" + QByteArray::number(i * 7919 % 1000);
        log += text.left(i % 61);
        if (i % 13 == 0)
            log += "\xB0"
                   "C\r";
        log += i % 5 == 0 ? "\n" : "\r\n";
    }
    return log;
}

// Each test gets a new device, so a log that one test truncates or replaces does not reach the
// next.
class ErrorLogIndexTest : public ::testing::Test {
protected:
    void writeLog(const QByteArray& bytes) const { device.writeFile(kLog, bytes); }

    TempDevice device;
};

TEST_F(ErrorLogIndexTest, ListsTheLinesOfTheViewer) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"lines ended by a line feed", "first\nsecond\n", {"first", "second"}},
        {"a last line without a line feed is not listed", "first\nsecond", {"first"}},
        {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
        {"carriage returns anywhere are dropped", "a\rb\n\r\n\rc\r\r\n", {"ab", "", "c"}},
        {"carriage returns alone end no line", "a\rb\r", {}},
        {"empty lines", "\n\nx\n\n", {"", "", "x", ""}},
        {"one line feed", "\n", {""}},
        {"an empty file", "", {}},
        {"bytes above 127 in Windows-1252",
         "\x80 \xE9\xFC\x81\xFF\n\x9F\n",
         {QStringLiteral("\u20AC \u00E9\u00FC\uFFFD\u00FF"), QStringLiteral("\u0178")}},
        {"a NUL byte is one character", QByteArray("a\0b\n", 4), {QString::fromUtf16(u"a\0b", 3)}},
    };
    for (const Case& c : cases) {
        writeLog(c.bytes);
        for (const ErrorLogIndex::Tuning& tuning : kTunings) {
            // A new index for each tuning over the same file: the sizes of reads, checkpoints and
            // lookups may change the cost but not one line.
            ErrorLogIndex index(tuning);
            ASSERT_TRUE(index.open()) << c.what;
            EXPECT_TRUE(index.build()) << c.what;
            EXPECT_EQ(listedLines(index), c.lines) << c.what << ", reading " << tuning.readBytes << " bytes";
            // Valid numbers run from 0 to lineCount() - 1; the one just past the end and a
            // negative one give an empty text.
            EXPECT_EQ(index.lineText(index.lineCount()), QString());
            EXPECT_EQ(index.lineText(-1), QString());
        }
    }
}

TEST_F(ErrorLogIndexTest, AMissingLogHasNoLines) {
    ErrorLogIndex index;
    EXPECT_FALSE(index.open());
    // Calling build() after a failed open() is allowed and reports failure, and the other calls
    // answer as for an empty listing.
    EXPECT_FALSE(index.build());
    EXPECT_EQ(index.lineCount(), 0);
    EXPECT_EQ(index.lineText(0), QString());
}

TEST_F(ErrorLogIndexTest, ALongLogMatchesTheViewersWalkAcrossChunksAndCheckpoints) {
    const QByteArray log = generatedLog(5000);
    writeLog(log);
    for (const ErrorLogIndex::Tuning& tuning :
         {ErrorLogIndex::Tuning{}, ErrorLogIndex::Tuning{4096, 128, 512},
          ErrorLogIndex::Tuning{1000, 3, 100000}}) {
        ErrorLogIndex index(tuning);
        ASSERT_TRUE(index.open());
        EXPECT_TRUE(index.build());
        // The reference works on the bytes in memory and knows nothing of chunks, so a line lost
        // or doubled at a boundary shows as a difference.
        EXPECT_EQ(listedLines(index), referenceErrorLogLines(log)) << "reading " << tuning.readBytes;
    }
}

TEST_F(ErrorLogIndexTest, TheTextOfALongLineIsCutAtTheLimit) {
    const QByteArray longLine = QByteArray(ErrorLogIndex::kLineTextLimit + 10, 'x');
    QByteArray withReturns;
    // Puts a return before each y, so the line takes twice the limit in bytes while showing
    // exactly the limit in characters. The z added when the log is written is one character too
    // many and must be cut off.
    for (int i = 0; i < ErrorLogIndex::kLineTextLimit; ++i)
        withReturns += "\ry";
    writeLog(longLine + "\n" + withReturns + "z\nnext\n");
    ErrorLogIndex index;
    ASSERT_TRUE(index.open());
    ASSERT_TRUE(index.build());
    // Cutting applies to the text alone: a long line still counts once, and the line after it
    // keeps its number and its place.
    ASSERT_EQ(index.lineCount(), 3);
    EXPECT_EQ(index.lineText(0), QString(ErrorLogIndex::kLineTextLimit, u'x'));
    EXPECT_EQ(index.lineText(1), QString(ErrorLogIndex::kLineTextLimit, u'y')) << "returns are not counted";
    EXPECT_EQ(index.lineText(2), "next");
}

TEST_F(ErrorLogIndexTest, StopsWhenAskedAndGoesOnFromThere) {
    const QByteArray log = generatedLog(2000);
    writeLog(log);
    ErrorLogIndex index({256, 128, 8192});
    ASSERT_TRUE(index.open());
    int asked = 0;
    QList<qint64> counts;
    // The fourth question is the first to be answered with yes, so three chunks are read and
    // reported, and build() returns false for a listing that is not finished.
    EXPECT_FALSE(index.build([&] { return ++asked > 3; }, [&](qint64 lines) { counts << lines; }));
    EXPECT_EQ(asked, 4) << "asked before every chunk";
    ASSERT_EQ(counts.size(), 3);
    EXPECT_LT(counts[0], counts[1]);
    EXPECT_EQ(index.lineCount(), counts.last());
    // What is listed at the stop must be a true beginning of the full list, with no half line at
    // its end.
    EXPECT_EQ(listedLines(index), referenceErrorLogLines(log).first(counts.last()));

    // An empty stop function means run to the end. The same index continues, so a chunk read twice
    // would show as extra lines below.
    EXPECT_TRUE(index.build({}, [&](qint64 lines) { counts << lines; }));
    EXPECT_EQ(counts.last(), index.lineCount());
    EXPECT_EQ(listedLines(index), referenceErrorLogLines(log));
}

TEST_F(ErrorLogIndexTest, LinesAreReadWhileTheWorkerIndexes) {
    const QByteArray log = generatedLog(20000);
    writeLog(log);
    const QStringList expected = referenceErrorLogLines(log);
    ErrorLogIndex index({512, 16, 256});
    ASSERT_TRUE(index.open());
    std::atomic<bool> done{false};
    // From here to join() no ASSERT may return early, as destroying a thread that is still
    // joinable ends the program.
    std::thread worker([&] {
        index.build();
        done = true;
    });
    int mismatches = 0;
    while (!done) {
        const qint64 n = index.lineCount();
        // The newest line is the sharpest test: its number is already visible while the worker
        // goes on, so everything needed to read it must be in place before the count rises.
        if (n > 0 && index.lineText(n - 1) != expected[n - 1])
            ++mismatches;
    }
    worker.join();
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(listedLines(index), expected);
}

TEST_F(ErrorLogIndexTest, AGrowingLogIsNotReadPastItsLengthAtOpening) {
    // Eleven bytes at opening, the last three a line without its line feed. What is appended would
    // make it "three", but the listing ends at byte 11, where "thr" has no line feed and does not
    // count.
    writeLog("one\ntwo\nthr");
    ErrorLogIndex index({2, 1, 1});
    ASSERT_TRUE(index.open());
    QFile file(device.host(kLog));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("ee\nfour\n");
    file.close();
    EXPECT_TRUE(index.build());
    EXPECT_EQ(listedLines(index), (QStringList{"one", "two"}));
}

TEST_F(ErrorLogIndexTest, ALogTruncatedOrReplacedWhileReadGivesNoCrash) {
    const QByteArray log = generatedLog(3000);
    const QStringList expected = referenceErrorLogLines(log);

    // Truncated after the first chunk: the listing ends where the file now ends.
    writeLog(log);
    ErrorLogIndex truncated({1024, 8, 128});
    ASSERT_TRUE(truncated.open());
    // The report comes after a chunk, so the file shrinks to 100 bytes while later chunks are
    // still to be read. The run that meets the early end returns false; asked again below, build()
    // returns true and adds nothing.
    EXPECT_FALSE(truncated.build({}, [&](qint64) { QFile::resize(device.host(kLog), 100); }));
    const qint64 listed = truncated.lineCount();
    EXPECT_GT(listed, 0);
    EXPECT_LT(listed, expected.size());
    EXPECT_EQ(listedLines(truncated).first(3), expected.first(3)) << "the lines still in the file";
    // The last listed line lay beyond byte 100, so it keeps its number but has no text any more.
    EXPECT_EQ(truncated.lineText(listed - 1), QString()) << "a line whose bytes are gone";
    EXPECT_TRUE(truncated.build()) << "the listing is over";
    EXPECT_EQ(truncated.lineCount(), listed);

    // Replaced by a new file of the same name: the open file is read to its end.
    writeLog(log);
    ErrorLogIndex replaced({1024, 8, 128});
    ASSERT_TRUE(replaced.open());
    EXPECT_TRUE(replaced.build({}, [&](qint64) {
        const QString fresh = device.host(QStringLiteral("store/new.txt"));
        QFile f(fresh);
        if (f.open(QIODevice::WriteOnly) && f.write("new\n") == 4) {
            f.close();
            // rename() puts the new file in place of an existing one, which QFile::rename()
            // refuses to do. The index still holds the old file open, and that one keeps its
            // content although its name now leads elsewhere.
            std::rename(fresh.toLocal8Bit().constData(), device.host(kLog).toLocal8Bit().constData());
        }
    }));
    EXPECT_EQ(listedLines(replaced), expected);
}

TEST_F(ErrorLogIndexTest, ALogChangedWhileShownGivesNoCrash) {
    const QByteArray log = generatedLog(3000);
    writeLog(log);
    ErrorLogIndex index({4096, 128, 8192});
    ASSERT_TRUE(index.open());
    ASSERT_TRUE(index.build());
    const qint64 count = index.lineCount();

    // The listing is complete by now, so only the texts are affected: each sampled line has lost
    // its bytes, and the count stays.
    ASSERT_TRUE(QFile::resize(device.host(kLog), 0));
    for (qint64 i = 0; i < count; i += 97)
        EXPECT_EQ(index.lineText(i), QString()) << i;

    // Written again without line feeds: whatever a text holds now, it is bounded.
    QFile file(device.host(kLog));
    // Opening for writing empties the same file and fills it to its old length, so the positions
    // the index remembers are valid again but no line feed follows them.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(log.size(), 'w'));
    file.close();
    EXPECT_EQ(index.lineCount(), count);
    for (qint64 i = 0; i < count; ++i) {
        const QString text = index.lineText(i);
        EXPECT_LE(text.size(), ErrorLogIndex::kLineTextLimit) << i;
        // Compares with as many w as the text has, because only the bound and the content are
        // fixed here, not the length.
        EXPECT_EQ(text, QString(text.size(), u'w')) << i;
    }
}

} // namespace
