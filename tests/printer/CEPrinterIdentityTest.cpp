// The printer's identity: the serial number from the results file (8-bit or UTF-16), the defaults by
// model, the serial's place in the driver's RDW record, versions and the configuration record.
#include "DriverTestValues.h"
#include "printer/CEPrinter.h"
#include "support/RecordingDevice.h"
#include "support/TempDevice.h"

#include <gtest/gtest.h>

namespace {

constexpr quint32 kRdwCode = 0x0018602C;
const QString kResultsFile = QStringLiteral("store/Diagnostics_Results.txt");

QByteArray rdwRecord(quint8 type, quint8 panels) {
    // Filled with 0x77 and not with zero, so that bytes left alone can be told from the zero
    // padding behind a serial.
    QByteArray r(255, '\x77');
    r[2] = static_cast<char>(type);
    r[84] = static_cast<char>(panels);
    return r;
}

// zqm is the whole first line that holds text, and serial is the part after "::". When there is no
// separator, or nothing follows it, both are the same.
struct SerialCase {
    const char* name;
    QByteArray file; // empty: no results file
    const char* serial;
    const char* zqm;
};

// A missing file and an empty one both give the model's default serial, while a file of nothing
// but blanks gives empty texts. The explicit length of 9 keeps the bytes behind the zero in the
// last row, which must then be ignored.
const SerialCase kSerialCases[] = {
    {"separator", "AB12::CD345\r\nSecond line\r\n", "CD345", "AB12::CD345"},
    {"nothing after the separator", "AB12::\r\n", "AB12::", "AB12::"},
    {"no separator", "XY99\n", "XY99", "XY99"},
    {"blanks before the first line", " \t\r\nAB12::CD345\r\nnext \r\n", "CD345", "AB12::CD345"},
    {"only blanks and line breaks", " \r\n\t \r\n", "", ""},
    {"no results file", {}, "QRL4800001", "QRL4800001"},
    {"an empty results file", QByteArray("", 0), "QRL4800001", "QRL4800001"},
    {"8-bit text in the code page", "AB::Caf\xE9\r\n", "Caf\u00E9", "AB::Caf\u00E9"},
    {"UTF-16 with byte-order mark", utf16le(QStringLiteral("AB::Caf\u00E9\r\n")), "Caf\u00E9",
     "AB::Caf\u00E9"},
    {"text after a zero byte is not read", QByteArray("AB::CD\0EF", 9), "CD", "AB::CD"},
};

class SerialFromResultsFile : public testing::TestWithParam<SerialCase> {};

void PrintTo(const SerialCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

// The serial survives Destroy() and Create(), as the next test shows. A case can therefore see its
// own file only if no earlier one in the same process has already fixed the serial.
TEST_P(SerialFromResultsFile, GivesBothSerialTexts) {
    const SerialCase& c = GetParam();
    TempDevice dev;
    dev.makeDir(QStringLiteral("store"));
    // {} is a null array and stands for no file; QByteArray("", 0) is empty but not null, so an
    // empty file is written for it. isEmpty() would merge the two cases.
    const bool noFile = c.file.isNull();
    if (!noFile)
        dev.writeFile(kResultsFile, c.file);
    CEPrinter::Create();
    EXPECT_EQ(CEPrinter::GetZQMSerialNumber(), QString::fromUtf8(c.zqm));
    EXPECT_EQ(CEPrinter::GetPrinterSN(), QString::fromUtf8(c.serial));
    CEPrinter::Destroy();
}

INSTANTIATE_TEST_SUITE_P(Cases, SerialFromResultsFile, testing::ValuesIn(kSerialCases));

TEST(PrinterSerial, IsWorkedOutOncePerProcess) {
    TempDevice dev;
    dev.writeFile(kResultsFile, "AA::BB\r\n");
    CEPrinter::Create();
    EXPECT_EQ(CEPrinter::GetPrinterSN(), QStringLiteral("BB"));
    // The file changes after the serial has been read. Even a new session must go on giving BB and
    // AA::BB and must not pick up DD.
    dev.writeFile(kResultsFile, "CC::DD\r\n");
    CEPrinter::Destroy();
    CEPrinter::Create();
    EXPECT_EQ(CEPrinter::GetPrinterSN(), QStringLiteral("BB"));
    EXPECT_EQ(CEPrinter::GetZQMSerialNumber(), QStringLiteral("AA::BB"));
    CEPrinter::Destroy();
}

namespace {

struct ModelCase {
    quint8 type;
    const char* id;
    const char* serial;
};

// Most defaults are the model name with 00001 behind it, but T4200 takes 0001 and type 62 has a
// name of its own with the default of QRL48. The serial can thus not be built from the name by one
// rule. Unknown types share the QRL48 default.
const ModelCase kModelCases[] = {
    {56, "QRL48", "QRL4800001"},   {57, "QRL46", "QRL4600001"},   {58, "QRL91", "QRL9100001"},
    {60, "QRL64", "QRL6400001"},   {61, "QRL72", "QRL7200001"},   {62, "Wisp", "QRL4800001"},
    {63, "QRL40", "QRL4000001"},   {65, "T4200", "T42000001"},    {10, "Unknown", "QRL4800001"},
    {54, "Unknown", "QRL4800001"}, {55, "Unknown", "QRL4800001"}, {59, "Unknown", "QRL4800001"},
};

void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << "type " << int(c.type);
}

class ModelIdentity : public testing::TestWithParam<ModelCase> {};

} // namespace

TEST_P(ModelIdentity, NameAndDefaultSerialWithoutAResultsFile) {
    const ModelCase& c = GetParam();
    TempDevice dev;
    RecordingDevice driver;
    // Answered before Create(), which is when the type is read. With no results file both serial
    // functions fall back to the default of that type.
    driver.answerWith(kRdwCode, rdwRecord(c.type, 1));
    CEPrinter::Create();
    EXPECT_EQ(CEPrinter::GetPrinterID(), QString::fromUtf8(c.id));
    EXPECT_EQ(CEPrinter::GetPrinterSN(), QString::fromUtf8(c.serial));
    EXPECT_EQ(CEPrinter::GetZQMSerialNumber(), QString::fromUtf8(c.serial));
    CEPrinter::Destroy();
}

INSTANTIATE_TEST_SUITE_P(Models, ModelIdentity, testing::ValuesIn(kModelCases));

TEST(PrinterIdentity, VersionsFromTheDriver) {
    TempDevice dev;
    RecordingDevice driver;
    driver.answerWith(kRdwCode, rdwRecord(56, 1));
    // The version is read as a signed number, so 0xFFFFFFFE becomes -2.
    driver.answerWith(0x00186088, le32(0xFFFFFFFE));
    // UTF-16 without a byte-order mark, ended by a two-byte zero as the driver's text is.
    driver.answerWith(0x0018611C, utf16le(QStringLiteral("UI 2.1"), false) + QByteArray(2, '\0'));
    CEPrinter::Create();
    EXPECT_EQ(CEPrinter::GetVersion(), QStringLiteral("-2"));
    EXPECT_EQ(CEPrinter::GetUISoftwareVersion(), QStringLiteral("UI 2.1"));
    // The text was read correctly just before, so an empty result now shows that it is asked for
    // on each call and not kept.
    driver.answerFailure();
    EXPECT_EQ(CEPrinter::GetUISoftwareVersion(), QString());
    CEPrinter::Destroy();
}

namespace {

struct PlacementCase {
    const char* name;
    quint8 panels;
    const char* fileSerial;
    std::size_t offset; // 0: the record is handed out unchanged
    QByteArray field;   // the 20 bytes at the offset
};

// The offset is 202 + 5 * panels: 207 for one panel, 222 for four and 232 for six. The 20-byte
// field must end within 255 bytes: 232 + 20 = 252 fits, but seven panels give 237 + 20 = 257 and
// the serial is left out. At most 19 characters are stored, so a zero always ends the field.
const PlacementCase kPlacementCases[] = {
    {"one panel", 1, "X::SER123", 207, QByteArray("SER123").leftJustified(20, '\0')},
    {"four panels", 4, "X::SER123", 222, QByteArray("SER123").leftJustified(20, '\0')},
    {"six panels, the last that fits", 6, "X::SER123", 232, QByteArray("SER123").leftJustified(20, '\0')},
    {"seven panels, past the record", 7, "X::SER123", 0, {}},
    {"panel count 255", 255, "X::SER123", 0, {}},
    {"25 characters cut to 19", 1, "X::ABCDEFGHIJKLMNOPQRSTUVWXY", 207,
     QByteArray("ABCDEFGHIJKLMNOPQRS").leftJustified(20, '\0')},
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class SerialInRecord : public testing::TestWithParam<PlacementCase> {};

} // namespace

TEST_P(SerialInRecord, IsPlacedAfterThePanels) {
    const PlacementCase& c = GetParam();
    TempDevice dev;
    dev.writeFile(kResultsFile, c.fileSerial);
    RecordingDevice driver;
    // Kept so that the record handed out can be compared with the one the driver sent.
    const QByteArray sent = rdwRecord(56, c.panels);
    driver.answerWith(kRdwCode, sent);
    CEPrinter::Create();
    std::array<quint8, 255> record{};
    EXPECT_EQ(CEPrinter::GetRDWData(record.data()), 1);
    const QByteArray bytes(reinterpret_cast<const char*>(record.data()), record.size());
    if (c.offset == 0) {
        EXPECT_EQ(bytes, sent);
    } else {
        // The bytes before and after the field must still be the driver's, so a serial written too
        // long or in the wrong place fails one of these checks.
        EXPECT_EQ(bytes.left(c.offset), sent.left(c.offset));
        EXPECT_EQ(bytes.mid(c.offset, 20), c.field);
        EXPECT_EQ(bytes.mid(c.offset + 20), sent.mid(c.offset + 20));
    }
    CEPrinter::Destroy();
}

INSTANTIATE_TEST_SUITE_P(Placements, SerialInRecord, testing::ValuesIn(kPlacementCases));

TEST(PrinterSerial, IsWorkedOutByTheRecordEvenWhenItHasNoRoomForIt) {
    TempDevice dev;
    dev.writeFile(kResultsFile, "X::FIRST\r\n");
    RecordingDevice driver;
    // Seven panels leave no room for the serial, so GetRDWData() hands the record out unchanged.
    driver.answerWith(kRdwCode, rdwRecord(56, 7));
    CEPrinter::Create();
    std::array<quint8, 255> record{};
    EXPECT_EQ(CEPrinter::GetRDWData(record.data()), 1);
    // The file is replaced after the record was read. FIRST below proves that GetRDWData() had
    // already fixed the serial for the process, although it could not place it.
    dev.writeFile(kResultsFile, "X::SECOND\r\n");
    EXPECT_EQ(CEPrinter::GetPrinterSN(), QStringLiteral("FIRST"));
    CEPrinter::Destroy();
}

TEST(PrinterIdentity, TheConfigurationRecordIsKeptAsGiven) {
    xjt_config_info info;
    info.text1 = QStringLiteral("a");
    info.value2 = 7;
    info.text9 = QStringLiteral("z");
    // Works without Create(), so the record does not depend on an open session.
    CEPrinter::SetZQMInfo(info);
    // Changing the caller's object afterwards must not reach the stored record, so the facade has
    // to keep a copy.
    info.text1 = QStringLiteral("changed");
    const xjt_config_info back = CEPrinter::GetZQMInfo();
    EXPECT_EQ(back.text1, QStringLiteral("a"));
    EXPECT_EQ(back.value2, 7);
    EXPECT_EQ(back.text9, QStringLiteral("z"));
}
