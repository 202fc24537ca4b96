// The calibration history file: its line format and the lines it skips, a line torn at every byte, a
// file in another encoding, one far beyond the bound, the bound itself, the file as the appender
// writes it byte by byte, and the demo device's history.
#include "service/CalibrationHistory.h"

#include "platform/core/FileHandle.h"
#include "support/TempDevice.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Pins the calibration history from a single line up to the whole file on the device. Numbered
// entries are formatted into lines, encoded as the device's text and written to a temporary
// device; the append and read functions then work on that file, and the outcome is compared as
// entries or byte for byte. Since the expected files are built with the formatter under test, one
// test spells a line out literally to anchor the rest.
const QString kFile = QStringLiteral("store/Calibration_History.txt");

// Puts n into the time and into all ten values, so entries of different n differ and a mixed-up
// one shows at once. For n = 5 the time is 10:00:05, the values before are 105,1405,2205,305,45
// and those after 205,1505,2305,405,55. QTime wraps at midnight, so from n = 50400 on the times
// would start again at 00:00 of the same day.
CalibrationHistoryEntry entry(int n, CalibrationSource source = CalibrationSource::Typed) {
    const auto v = static_cast<quint32>(n);
    return {QDateTime(QDate(2024, 5, 1), QTime(10, 0).addSecs(n), Qt::OffsetFromUTC, 7200),
            source,
            {100 + v, 1400 + v, 2200 + v, 300 + v, 40 + v},
            {200 + v, 1500 + v, 2300 + v, 400 + v, 50 + v}};
}

// Both ends are included: entries(1, 3) has three, and a first above last gives an empty list.
QList<CalibrationHistoryEntry> entries(int first, int last) {
    QList<CalibrationHistoryEntry> out;
    for (int n = first; n <= last; ++n)
        out << entry(n);
    return out;
}

// The file as the device keeps it: byte-order mark, each line ended by CR LF.
QByteArray historyFile(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    // The byte-order mark comes from utf16le(), which leaves it out when its second argument is
    // false. An empty list therefore gives a file of the mark alone.
    return utf16le(text);
}

QStringList lines(const QList<CalibrationHistoryEntry>& list) {
    QStringList out;
    for (const CalibrationHistoryEntry& e : list)
        out << FormatCalibrationHistoryLine(e);
    return out;
}

// googletest builds a new fixture for each test, so every test starts on a device of its own with
// no history file.
class CalibrationHistoryFileTest : public ::testing::Test {
protected:
    // The directory has to be made here because appending does not create it; the last test of
    // this fixture relies on that.
    void SetUp() override { device.makeDir(QStringLiteral("store")); }

    void write(const QByteArray& bytes) const { device.writeFile(kFile, bytes); }
    QByteArray bytes() const { return device.readFile(kFile); }
    bool exists(const QString& relative) const { return QFileInfo::exists(device.host(relative)); }

    TempDevice device;
};

} // namespace

TEST(CalibrationHistoryLine, HoldsTheTimeTheSourceAndTheTenValuesWithACheck) {
    CalibrationHistoryEntry e = entry(33, CalibrationSource::ResultsFile);
    // The largest 32-bit value, which would come back wrong if it passed through a signed int
    // anywhere.
    e.after[4] = 4294967295u;
    const QString line = FormatCalibrationHistoryLine(e);
    // The four characters of the check are cut off so that the literal can state the rest of the
    // line, up to and including the semicolon before the check.
    EXPECT_EQ(line.left(line.size() - 4),
              QStringLiteral(
                  "2024-05-01T10:00:33+02:00;results;133,1433,2233,333,73;233,1533,2333,433,4294967295;"));
    EXPECT_EQ(ParseCalibrationHistoryLine(line), e);

    // Every source comes back as itself, and a time in UTC as well.
    for (CalibrationSource s :
         {CalibrationSource::Printer, CalibrationSource::ResultsFile, CalibrationSource::Defaults,
          CalibrationSource::Typed, CalibrationSource::History}) {
        CalibrationHistoryEntry other = entry(1, s);
        // Offset zero in place of +02:00, in the last second of a year.
        other.time = QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59), Qt::UTC);
        EXPECT_EQ(ParseCalibrationHistoryLine(FormatCalibrationHistoryLine(other)), other)
            << CalibrationSourceKey(s).toStdString();
    }
}

TEST(CalibrationHistoryLine, ALineOfAnyOtherFormIsSkipped) {
    const QString good = FormatCalibrationHistoryLine(entry(5));
    // A line with its check made anew after the change, so that only the change itself is at fault.
    const auto rechecked = [&](const QString& from, const QString& to) {
        // Takes off the check with its semicolon, as the checksum covers only what stands before
        // that last semicolon.
        QString text = good.left(good.lastIndexOf(u';'));
        text.replace(from, to);
        // The check is qChecksum() over the UTF-8 bytes, written as four hexadecimal digits,
        // padded with zeros and in upper case.
        return text + u';' +
               QStringLiteral("%1").arg(qChecksum(text.toUtf8()), 4, 16, QLatin1Char('0')).toUpper();
    };
    // No x occurs in the line, so nothing is replaced and the result must equal the original. Were
    // this helper's check different from the formatter's, every case below would be refused for
    // its check and say nothing about the change it names.
    ASSERT_EQ(rechecked(QStringLiteral("x"), QStringLiteral("x")), good) << "the check as the file has it";
    // The cases lean on entry(5): the commas in ",305," keep it from matching inside 2305, and
    // ",45;" occurs only at the end of the first five values. Eleven digits are refused although
    // 00000000305 is a small number, so the length is limited as well as the value. The lower-case
    // case needs a check with a letter in it; with digits alone the line would equal the good one.
    const std::pair<const char*, QString> cases[] = {
        {"empty", QString()},
        {"a wrong check", good.left(good.size() - 1) + (good.endsWith(u'0') ? u'1' : u'0')},
        {"a lower-case check", good.left(good.size() - 4) + good.right(4).toLower()},
        {"a changed value under the old check",
         QString(good).replace(QStringLiteral("1405"), QStringLiteral("1406"))},
        {"an unknown source", rechecked(QStringLiteral(";typed;"), QStringLiteral(";guessed;"))},
        {"a source in upper case", rechecked(QStringLiteral(";typed;"), QStringLiteral(";Typed;"))},
        {"four values", rechecked(QStringLiteral(",45;"), QStringLiteral(";"))},
        {"six values", rechecked(QStringLiteral(",45;"), QStringLiteral(",45,1;"))},
        {"an empty value", rechecked(QStringLiteral(",305,"), QStringLiteral(",,"))},
        {"a signed value", rechecked(QStringLiteral(",305,"), QStringLiteral(",+305,"))},
        {"a value past 32 bits", rechecked(QStringLiteral(",305,"), QStringLiteral(",4294967296,"))},
        {"eleven digits", rechecked(QStringLiteral(",305,"), QStringLiteral(",00000000305,"))},
        {"a blank in a value", rechecked(QStringLiteral(",305,"), QStringLiteral(", 305,"))},
        {"a fifth field", rechecked(QStringLiteral(";typed;"), QStringLiteral(";typed;x;"))},
        {"a time without its offset", rechecked(QStringLiteral("+02:00"), QString())},
        {"a day that does not exist", rechecked(QStringLiteral("2024-05-01"), QStringLiteral("2024-02-30"))},
        {"a time with a blank for its T", rechecked(QStringLiteral("01T10"), QStringLiteral("01 10"))},
        {"a character beyond ASCII", rechecked(QStringLiteral("typed"), QStringLiteral("typéd"))},
        {"a line far too long", good + QString(300, u'x')},
    };
    for (const auto& [name, line] : cases)
        EXPECT_FALSE(ParseCalibrationHistoryLine(line)) << name << ": " << line.toStdString();
    // A line torn anywhere before its end is no entry.
    for (qsizetype n = 0; n < good.size(); ++n)
        EXPECT_FALSE(ParseCalibrationHistoryLine(good.left(n))) << n;
}

TEST(CalibrationHistoryLine, AFileIsReadOnlyWithItsByteOrderMark) {
    const QStringList good = lines(entries(1, 2));
    QString text = good.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    EXPECT_EQ(ParseCalibrationHistoryFile(utf16le(text)), entries(1, 2));
    EXPECT_EQ(ParseCalibrationHistoryFile(utf16le(good.join(u'\n'))), entries(1, 2))
        << "LF alone and no final break";
    // Without the mark the same text is not guessed to be UTF-16, and the UTF-8 form below is not
    // read either.
    EXPECT_TRUE(ParseCalibrationHistoryFile(utf16le(text, false)).isEmpty());
    EXPECT_TRUE(ParseCalibrationHistoryFile(text.toUtf8()).isEmpty());
    // The opposite byte order: the mark is FE FF and each character has its high byte first, so
    // the digit 2 becomes 00 32. The length is given because these bytes are no ordinary text.
    QByteArray bigEndian("\xFE\xFF", 2);
    for (QChar c : text)
        bigEndian.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    EXPECT_TRUE(ParseCalibrationHistoryFile(bigEndian).isEmpty());
}

TEST_F(CalibrationHistoryFileTest, TheFirstAppendMakesTheFileInTheDevicesTextAndLaterOnesAddALineEach) {
    EXPECT_TRUE(ReadCalibrationHistory().isEmpty()) << "no file: no history";
    ASSERT_TRUE(AppendCalibrationHistory(entry(1)));
    // The first append writes the mark as well as the line; the later ones must add a line without
    // a second mark.
    EXPECT_EQ(bytes(), historyFile(lines(entries(1, 1))));
    ASSERT_TRUE(AppendCalibrationHistory(entry(2)));
    ASSERT_TRUE(AppendCalibrationHistory(entry(3)));
    EXPECT_EQ(bytes(), historyFile(lines(entries(1, 3))));
    EXPECT_EQ(ReadCalibrationHistory(), entries(1, 3));
    // Neither the temporary file nor a copy set aside may remain after ordinary appends.
    EXPECT_FALSE(exists(QStringLiteral("store/Calibration_History.tmp")));
    EXPECT_FALSE(exists(QStringLiteral("store/Calibration_History.bad")));
}

TEST_F(CalibrationHistoryFileTest, ALastLineTornAtAnyByteIsSkippedAndTheNextAppendStartsAfterIt) {
    const QByteArray whole = historyFile(lines(entries(1, 3)));
    const QByteArray two = historyFile(lines(entries(1, 2)));
    // Runs from one byte into the third line to one byte short of its text. The CR LF at the end
    // takes 4 bytes in UTF-16, so whole.size() - 4 would already hold the full line, which is the
    // case further down.
    for (qsizetype size = two.size() + 1; size < whole.size() - 4; ++size) {
        write(whole.left(size));
        EXPECT_EQ(ReadCalibrationHistory(), entries(1, 2)) << size;
        ASSERT_TRUE(AppendCalibrationHistory(entry(4))) << size;
        EXPECT_EQ(ReadCalibrationHistory(), entries(1, 2) << entry(4)) << size;
        // The mark and each character take two bytes, so an even size ends between characters and
        // new text can follow it. At an odd size half a character is left, and text put straight
        // after it would be shifted by a byte; there only the entries are checked, not the bytes.
        if (size % 2 == 0) { // appended in place: the torn line is kept, on a line of its own
            EXPECT_TRUE(bytes().startsWith(whole.left(size))) << size;
        }
    }
    // Torn within its line end, the line is whole, and stays whole.
    for (qsizetype size : {whole.size() - 4, whole.size() - 2}) {
        write(whole.left(size));
        EXPECT_EQ(ReadCalibrationHistory(), entries(1, 3)) << size;
        ASSERT_TRUE(AppendCalibrationHistory(entry(4))) << size;
        EXPECT_EQ(bytes(), historyFile(lines(entries(1, 4)))) << size;
    }
}

TEST_F(CalibrationHistoryFileTest, BadLinesAmongGoodOnesAreSkippedAndKeptUntilARewrite) {
    QStringList text = lines(entries(1, 3));
    // The inserts shift one another: the result is the 5000 characters, entry 1, the line that is
    // no entry, entry 2, the empty line and entry 3.
    text.insert(1, QStringLiteral("this is no entry"));
    text.insert(3, QString());
    text.insert(0, QString(5000, u'#'));
    write(historyFile(text));
    EXPECT_EQ(ReadCalibrationHistory(), entries(1, 3));
    ASSERT_TRUE(AppendCalibrationHistory(entry(4)));
    // The bad lines still stand where they were, since an append in place adds to the end and
    // leaves the rest alone.
    EXPECT_EQ(bytes(), historyFile(text << FormatCalibrationHistoryLine(entry(4))));
}

TEST_F(CalibrationHistoryFileTest, AFileInAnotherEncodingHasNoEntriesAndIsKeptAsideAtTheNextAppend) {
    // No mark, one byte a character and no break at the end, so it differs from the device's text
    // in every respect the reader could go by.
    const QByteArray utf8 = lines(entries(1, 2)).join(QStringLiteral("\r\n")).toUtf8();
    write(utf8);
    EXPECT_TRUE(ReadCalibrationHistory().isEmpty());
    ASSERT_TRUE(AppendCalibrationHistory(entry(3)));
    // Only the new entry is in the fresh file; the two older ones are not converted but survive
    // byte for byte in the .bad file.
    EXPECT_EQ(bytes(), historyFile(lines(entries(3, 3))));
    EXPECT_EQ(device.readFile(QStringLiteral("store/Calibration_History.bad")), utf8);

    write(QByteArray()); // an empty file has nothing to keep
    ASSERT_TRUE(AppendCalibrationHistory(entry(4)));
    EXPECT_EQ(ReadCalibrationHistory(), entries(4, 4));
    // The earlier copy must still be there: setting the empty file aside would have overwritten
    // the only record of the old entries.
    EXPECT_EQ(device.readFile(QStringLiteral("store/Calibration_History.bad")), utf8);
}

TEST_F(CalibrationHistoryFileTest, AHugeFileIsReadFromItsEndAndRewrittenWithinTheBound) {
    // Far more than the reader takes, then valid entries at the end.
    QStringList text(8000, QString(100, u'#'));
    // Each filler line takes 102 characters with its CR LF, or 204 bytes, so 8000 of them make
    // about 1.6 million bytes before the valid entries begin.
    text << lines(entries(1, 20));
    write(historyFile(text));
    // Keeps the test honest if the reading bound is raised: a file that fits within it would pass
    // without reaching the case meant here.
    ASSERT_GT(bytes().size(), 4 * kCalibrationHistoryReadBytes);
    EXPECT_EQ(ReadCalibrationHistory(), entries(1, 20));
    ASSERT_TRUE(AppendCalibrationHistory(entry(21)));
    // The filler is gone, unlike the bad lines of a small file, because this append rewrites the
    // file from the entries it could read.
    EXPECT_EQ(bytes(), historyFile(lines(entries(1, 21))));
    EXPECT_FALSE(exists(QStringLiteral("store/Calibration_History.bad"))) << "the file was the device's text";
}

TEST_F(CalibrationHistoryFileTest, PastTheLimitTheOldestEntriesGo) {
    const int limit = kCalibrationHistoryLimit;
    // One short of the limit, so the first append below is the last that fits and the second must
    // push entry(1) out.
    write(historyFile(lines(entries(1, limit - 1))));
    ASSERT_TRUE(AppendCalibrationHistory(entry(limit)));
    EXPECT_EQ(bytes(), historyFile(lines(entries(1, limit)))) << "up to the limit, in place";
    ASSERT_TRUE(AppendCalibrationHistory(entry(limit + 1)));
    EXPECT_EQ(bytes(), historyFile(lines(entries(2, limit + 1))));
    EXPECT_FALSE(exists(QStringLiteral("store/Calibration_History.tmp")));

    // A file that holds more than the limit (written elsewhere) shows its newest only.
    write(historyFile(lines(entries(1, limit + 100))));
    // limit + 100 entries less the newest limit of them leaves 100 out, so the oldest one shown is
    // 101.
    EXPECT_EQ(ReadCalibrationHistory(), entries(101, limit + 100));
    ASSERT_TRUE(AppendCalibrationHistory(entry(limit + 101)));
    EXPECT_EQ(ReadCalibrationHistory(), entries(102, limit + 101));
}

TEST_F(CalibrationHistoryFileTest, AFileThatCannotBeReadOrWrittenIsLeftAsItIs) {
    write(historyFile(lines(entries(1, 2))));
    {
        // Another handle that forbids writing: the append fails and changes nothing.
        const platform::FileHandle held = platform::FileHandle::open(
            QStringLiteral("\\store\\Calibration_History.txt"), platform::FileHandle::Read,
            platform::FileHandle::ShareRead, platform::FileHandle::Creation::OpenExisting);
        // The handle shares reading only and closes at the end of the block; without it open, the
        // append below would succeed.
        ASSERT_TRUE(held.isOpen());
        EXPECT_FALSE(AppendCalibrationHistory(entry(3)));
    }
    EXPECT_EQ(bytes(), historyFile(lines(entries(1, 2))));

    // Takes over from the fixture's device, whose history holds two entries, so the empty reading
    // below shows that the bare one is in use.
    TempDevice bare; // no "\store" to write into
    EXPECT_FALSE(AppendCalibrationHistory(entry(1)));
    EXPECT_TRUE(ReadCalibrationHistory().isEmpty());
}

TEST(CalibrationHistoryDemo, TheDemosHistoryEndsWithTheStandInsRecord) {
    // As scripts/demo writes it onto the device: UTF-16LE with the byte-order mark, CR LF.
    QFile demo(QStringLiteral(QMT_DEMO_DIR "/fs/store/Calibration_History.txt"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    // The demo's source is UTF-8 with LF alone, so it is brought into the device's form before
    // parsing. A file that already had CR LF would get its returns doubled.
    const QString text = QString::fromUtf8(demo.readAll()).replace(u'\n', QStringLiteral("\r\n"));
    const QList<CalibrationHistoryEntry> demoEntries = ParseCalibrationHistoryFile(utf16le(text));
    ASSERT_EQ(demoEntries.size(), 2);
    EXPECT_EQ(demoEntries[0].source, CalibrationSource::ResultsFile);
    // The records form a chain: the second calibration starts from the values the first one left.
    EXPECT_EQ(demoEntries[1].before, demoEntries[0].after);
    QFile state(QStringLiteral(QMT_DEMO_DIR "/engine/state.ini"));
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    // The engine's state has to hold the values of the last record. The comma added at the end
    // closes the final number, so that 73 cannot be found in 731.
    EXPECT_TRUE(state.readAll().contains(GeometryValuesText(demoEntries[1].after, u',').toUtf8() + ','));
}
