// The results file's geometry reader: value lines as the bytes of UTF-16 files give them, the 3000-byte
// window, and the reader of the device's file with its sharing and its file errors.
#include "service/ResultsFile.h"

#include "platform/core/FileHandle.h"
#include "support/TempDevice.h"
#include "system/CESystem.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The geometry reader is tested at two levels: on byte arrays through a table of cases, and on a
// file in a temporary device. Both start from a record preset with known values, so a word the
// reader leaves alone can be told from one it writes. The table covers labels, number formats and
// the 3000-byte window. The device tests add opening, sharing and error reporting, and check that
// a failed read leaves the record as it was.
constexpr qint64 kKept = -1;
using Words = std::array<qint64, 5>; // words 1 to 5 after the read; kKept: as before

// A record whose every word differs from every value the files below hold.
QuartzSensorVariables startRecord() {
    QuartzSensorVariables r;
    // Each word gets its own value, so a number stored in the wrong word shows up as well.
    for (int w = 0; w < QuartzSensorVariables::kWordCount; ++w)
        r.setWord(w, 90000 + static_cast<quint32>(w));
    return r;
}

// UTF-16LE with the byte-order mark, as the device writes the file.
QByteArray file(const QString& text) {
    return utf16le(text);
}

// Stands first in most files below so that the labels follow a line end; a label directly after
// the byte-order mark is not recognised, as one case shows.
const QString kIdentity = QStringLiteral("HXN48 Diagnostics Results :: HX48-2310-00417\r\n");

// A file of `before`, a line of free text, and `line` placed so that the low byte of its label's last
// character (the blank after "=") lies at byte `labelEnd`, followed by lines that run past the window.
QByteArray withLabelEndingAt(qsizetype labelEnd, const QString& line, const QString& before = kIdentity) {
    // Counts the characters up to and including the blank after "=": 15 for "Rocker Steps = ".
    const qsizetype labelLength = line.indexOf(QStringLiteral("= ")) + 2;
    // Characters take two bytes, so the label's first one lies 2 * 14 = 28 bytes before its last:
    // a label end of 2994 gives a start of 2966.
    const qsizetype start = labelEnd - 2 * (labelLength - 1);
    // Takes off the 2 bytes of the byte-order mark, then the text before and the CR LF that closes
    // the padding. For a start of 2966 and the 46 characters of kIdentity this leaves 1482 - 46 -
    // 2 = 1434.
    const qsizetype padding = (start - 2) / 2 - before.size() - 2;
    QString text = before + QString(padding, u'x') + QStringLiteral("\r\n") + line;
    // Adds 40 lines of 56 bytes, so that the window and not the end of the file cuts the value
    // short.
    for (int k = 0; k < 40; ++k)
        text += QStringLiteral("Free text after the values\r\n");
    QByteArray bytes = file(text);
    // Catches an odd labelEnd or a `before` too long for the position. The table calls this while
    // it is being initialised, so a throw ends the program before a test runs.
    if (bytes.mid(start, 2) != utf16le(line.first(1), false))
        throw std::logic_error("the line is not where the case wants it");
    return bytes;
}

struct Case {
    const char* name;
    QByteArray bytes;
    Words words;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// failures then show the name in place of a dump of the bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const QString kAllFive = QStringLiteral("Cut Line to Leading Edge = 118\r\n"
                                        "Leading Edge to Print Line = 1462\r\n"
                                        "Print Line to Diecut = 2203\r\n"
                                        "Diecut to Tape Out = 305\r\n"
                                        "Rocker Steps = 47\r\n");

// Words 1, 4 and 5 take three characters after the label, words 2 and 3 take four: 1234 gives 123
// in word 1, while 22035 gives 2203 in word 3. A second blank or a sign uses up one of them. At
// the window's edge, a label end of 2994 puts the digits of 42 at bytes 2996 and 2998, both
// inside. At 2996 only the 4 is inside, at 2998 neither digit is and the word becomes 0, and at
// 3000 the label itself is incomplete, so the word is kept.
const Case kCases[] = {
    {"all five values",
     file(kIdentity + kAllFive + QStringLiteral("Sensor calibration = passed\r\n")),
     {118, 1462, 2203, 305, 47}},
    {"values in any order between free text",
     file(kIdentity + QStringLiteral("Rocker Steps = 12\r\nnote\r\nDiecut to Tape Out = 34\r\n\r\n"
                                     "Print Line to Diecut = 56\r\nLeading Edge to Print Line = 78\r\n"
                                     "x\r\nCut Line to Leading Edge = 90\r\n")),
     {90, 78, 56, 34, 12}},
    {"42 ended by CR LF",
     file(kIdentity + QStringLiteral("Rocker Steps = 42\r\n")),
     {kKept, kKept, kKept, kKept, 42}},
    {"a line ended by LF alone",
     file(kIdentity + QStringLiteral("Rocker Steps = 42\n")),
     {kKept, kKept, kKept, kKept, 42}},
    {"123 of 1234: three characters taken",
     file(kIdentity + QStringLiteral("Cut Line to Leading Edge = 1234\r\nDiecut to Tape Out = 98765\r\n"
                                     "Rocker Steps = 5555\r\n")),
     {123, kKept, kKept, 987, 555}},
    {"four digits taken whole, a fifth cut",
     file(kIdentity +
          QStringLiteral("Leading Edge to Print Line = 1462\r\nPrint Line to Diecut = 22035\r\n")),
     {kKept, 1462, 2203, kKept, kKept}},
    {"the value ends at its first other character",
     file(kIdentity + QStringLiteral("Leading Edge to Print Line = 12x4\r\nRocker Steps = abc\r\n")),
     {kKept, 12, kKept, kKept, 0}},
    {"blanks and a sign before the digits",
     file(kIdentity + QStringLiteral("Rocker Steps =  42\r\nDiecut to Tape Out = +12\r\n"
                                     "Print Line to Diecut = -12\r\n")),
     {kKept, kKept, 0xFFFFFFF4, 12, 42}},
    {"a label at the file's end without a number",
     file(kIdentity + QStringLiteral("Rocker Steps = ")),
     {kKept, kKept, kKept, kKept, 0}},
    {"a blank before the label",
     file(kIdentity + QStringLiteral(" Rocker Steps = 42\r\n\tDiecut to Tape Out = 1\r\n")),
     {kKept, kKept, kKept, kKept, kKept}},
    {"another letter case or spacing",
     file(kIdentity + QStringLiteral("rocker steps = 42\r\nRocker steps = 42\r\nRocker Steps =42\r\n"
                                     "Rocker Steps  = 42\r\nCUT LINE TO LEADING EDGE = 1\r\n")),
     {kKept, kKept, kKept, kKept, kKept}},
    {"a character whose low byte is a label's letter",
     file(kIdentity + QStringLiteral("\u4152ocker Steps = 42\r\n")),
     {kKept, kKept, kKept, kKept, kKept}},
    {"the first line follows the byte-order mark",
     file(QStringLiteral("Rocker Steps = 42\r\nnext\r\n")),
     {kKept, kKept, kKept, kKept, kKept}},
    {"the first line without a byte-order mark",
     utf16le(QStringLiteral("Rocker Steps = 42\r\n"), false),
     {kKept, kKept, kKept, kKept, 42}},
    {"the last of repeated labels wins",
     file(kIdentity +
          QStringLiteral("Rocker Steps = 1\r\nCut Line to Leading Edge = 5\r\nRocker Steps = 2\r\n"
                         "Rocker Steps = 3\r\n")),
     {5, kKept, kKept, kKept, 3}},
    {"only the identity line", file(kIdentity), {kKept, kKept, kKept, kKept, kKept}},
    {"no bytes", QByteArray(), {kKept, kKept, kKept, kKept, kKept}},
    {"a label ending six bytes before byte 3000",
     withLabelEndingAt(2994, QStringLiteral("Rocker Steps = 42\r\n")),
     {kKept, kKept, kKept, kKept, 42}},
    {"a label ending four bytes before byte 3000",
     withLabelEndingAt(2996, QStringLiteral("Rocker Steps = 42\r\n")),
     {kKept, kKept, kKept, kKept, 4}},
    {"a label ending just before byte 3000",
     withLabelEndingAt(2998, QStringLiteral("Rocker Steps = 42\r\n")),
     {kKept, kKept, kKept, kKept, 0}},
    {"a label ending at byte 3000",
     withLabelEndingAt(3000, QStringLiteral("Rocker Steps = 42\r\n")),
     {kKept, kKept, kKept, kKept, kKept}},
    {"a repeated label past byte 3000 is not seen",
     withLabelEndingAt(3100, QStringLiteral("Rocker Steps = 22\r\n"),
                       kIdentity + QStringLiteral("Rocker Steps = 11\r\n")),
     {kKept, kKept, kKept, kKept, 11}},
};

class ResultsFileBytes : public testing::TestWithParam<Case> {};

} // namespace

// Reads the case's bytes into a preset record and compares word by word with a second preset
// record, which supplies the expected value where the case says kKept.
TEST_P(ResultsFileBytes, GiveTheFiveWords) {
    const Case& c = GetParam();
    QuartzSensorVariables record = startRecord();
    ReadResultsFileBytes(c.bytes, record);
    const QuartzSensorVariables before = startRecord();
    for (int w = 0; w < QuartzSensorVariables::kWordCount; ++w) {
        SCOPED_TRACE(w + 1);
        // Words after the fifth have no label in the file and must keep their preset values.
        const qint64 want = w < 5 ? c.words[static_cast<std::size_t>(w)] : kKept;
        // The comparison with kKept is made in 64 bits, before the cast, so -1 cannot be confused
        // with a stored word such as 0xFFFFFFF4, which is -12.
        EXPECT_EQ(record.word(w), want == kKept ? before.word(w) : static_cast<quint32>(want));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsFileBytes, testing::ValuesIn(kCases));

namespace {

const QString kHostFile = QStringLiteral("store/Diagnostics_Results.txt");

// GoogleTest builds the fixture anew for each test, so each starts with its own device and a
// preset record.
class ResultsFileOnDevice : public testing::Test {
protected:
    TempDevice dev;
    QuartzSensorVariables record = startRecord();
};

} // namespace

TEST_F(ResultsFileOnDevice, ReadsTheFirst3000BytesOfTheMappedFile) {
    // The second Rocker Steps label ends at byte 3002, outside the window, so the 47 near the
    // start has to remain.
    dev.writeFile(kHostFile,
                  withLabelEndingAt(3002, QStringLiteral("Rocker Steps = 99\r\n"), kIdentity + kAllFive));
    // Filled in beforehand to show that a successful read does not touch the caller's error
    // object.
    platform::FileException error(platform::FileError::IoError, QStringLiteral("untouched"));
    ASSERT_TRUE(ReadResultsFile(record, &error));
    EXPECT_EQ(record.word(QuartzSensorVariables::CutLineToLeadingEdge), 118u);
    EXPECT_EQ(record.word(QuartzSensorVariables::RockerSteps), 47u);
    EXPECT_EQ(record.word(5), startRecord().word(5));
    EXPECT_EQ(error.fileName(), QStringLiteral("untouched"));
}

TEST_F(ResultsFileOnDevice, AMissingFileChangesNothingAndNamesTheFileAndCause) {
    // With the directory in place only the file itself is missing, which is the cause expected
    // below.
    dev.makeDir(QStringLiteral("store"));
    platform::FileException error;
    EXPECT_FALSE(ReadResultsFile(record, &error));
    EXPECT_EQ(record, startRecord());
    EXPECT_EQ(error.cause(), platform::FileError::FileNotFound);
    EXPECT_EQ(error.fileName(), CESystem::SystemPathName(kResultsFileName));
    // The error argument may be left out; the failure is then told by the result alone.
    EXPECT_FALSE(ReadResultsFile(record));
    EXPECT_EQ(record, startRecord());
}

TEST_F(ResultsFileOnDevice, ReadsWhileAnotherHandleWritesButNotPastOneThatDeniesSharing) {
    using platform::FileHandle;
    dev.writeFile(kHostFile, file(kIdentity + kAllFive));
    const QString path = CESystem::SystemPathName(kResultsFileName);
    {
        // The reader has to share writing, or this open handle would make its own open fail. The
        // block ends the writer before the exclusive open below, which ShareNone would not allow
        // beside another handle.
        FileHandle writer =
            FileHandle::open(path, FileHandle::Write, FileHandle::ShareRead | FileHandle::ShareWrite,
                             FileHandle::Creation::OpenExisting);
        ASSERT_TRUE(writer.isOpen());
        EXPECT_TRUE(ReadResultsFile(record));
        EXPECT_EQ(record.word(QuartzSensorVariables::DiecutToTapeOut), 305u);
    }
    // The read above filled the record, so it is preset again for the check that a refused read
    // changes nothing.
    record = startRecord();
    FileHandle exclusive =
        FileHandle::open(path, FileHandle::Write, FileHandle::ShareNone, FileHandle::Creation::OpenExisting);
    ASSERT_TRUE(exclusive.isOpen());
    platform::FileException error;
    EXPECT_FALSE(ReadResultsFile(record, &error));
    EXPECT_EQ(error.cause(), platform::FileError::SharingViolation);
    EXPECT_EQ(record, startRecord());
}
