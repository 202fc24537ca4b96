// Every request of the driver client against an in-process recording driver: the code, input bytes
// and output size it sends, what it makes of a successful answer, and the preset it answers when the
// request fails or no driver is there.
#include "DriverTestValues.h"
#include "printer/CDriverPrinter.h"
#include "support/RecordingDevice.h"
#include "support/TempDevice.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

using R = DriverRequest;
using Call = std::function<QString(CDriverPrinter&)>;

// The two requests that the client sends while it is being constructed. Their answers must be in
// place before a CDriverPrinter is created.
constexpr quint32 kRdwCode = 0x0018602C;
constexpr quint32 kRasterDotsCode = 0x00186038;

// One request with all that is expected of it. Results and filled outputs are compared as one
// text, their values joined by commas, so a single comparison covers both what a call returns and
// what it leaves in its arguments.
struct Case {
    R request;
    QByteArray input;  // the input bytes the client must send
    Call call;         // the operation, with the outputs it fills given other values first
    QString onSuccess; // the summary after a successful answer
    QString onFailure; // the summary after a failed answer
    QByteArray answer; // output of the successful answer; empty: the bytes 1, 2, 3, ...
    // Goes into byte 2 of the record read at construction. It matters where the client picks its
    // request by printer type, as GetSupplyName does for type 58.
    quint8 printerType;

    // The last two arguments have defaults, so a row names an answer or a type only where bytes 1,
    // 2, 3, ... or type 56 will not do.
    Case(R r, QByteArray in, Call c, QString success, QString failure, QByteArray out = {}, quint8 type = 56)
        : request(r), input(std::move(in)), call(std::move(c)), onSuccess(std::move(success)),
          onFailure(std::move(failure)), answer(std::move(out)), printerType(type) {}
};

QByteArray utf16z(const QString& s) {
    QByteArray b = utf16le(s, false);
    // The two zero bytes are one UTF-16 null character, the end of the text.
    return b.append(2, '\0');
}

// Builds a zeroed record and writes 32-bit words into it. Offsets count bytes, not words, and need
// not be multiples of four, as 3, 131 and 243 below show. Each must leave room for four bytes, or
// the record grows beyond `size`.
QByteArray record(qsizetype size, std::initializer_list<std::pair<qsizetype, quint32>> words) {
    QByteArray b(size, '\0');
    for (const auto& [offset, value] : words)
        b.replace(offset, 4, le32(value));
    return b;
}

// The fields differ from one another, so two that were swapped would show in the bytes sent.
// SetRTC has to send them raw and in this order, nine words or 36 bytes: the month stays 5 and the
// year 6, and -1 becomes FFFFFFFF hex. The date need not exist.
std::tm sampleTime() {
    std::tm t{};
    t.tm_sec = 1;
    t.tm_min = 2;
    t.tm_hour = 3;
    t.tm_mday = 4;
    t.tm_mon = 5;
    t.tm_year = 6;
    t.tm_wday = 0;
    t.tm_yday = 8;
    t.tm_isdst = -1;
    return t;
}

// The letters a to l, 12 bytes, which is what the client sends for one vertex.
QByteArray sampleVertexBytes() {
    QByteArray b;
    for (char c = 'a'; c < 'a' + 12; ++c)
        b.append(c);
    return b;
}

// Words of the default answer: bytes 1, 2, 3, ...
const QString W0 = QString::number(0x04030201u), W1 = QString::number(0x08070605u),
              W2 = QString::number(0x0C0B0A09u), W3 = QString::number(0x100F0E0Du),
              W4 = QString::number(0x14131211u);
// The text that summary() gives for a bool. They serve as a whole result or as the first part of a
// longer one, as in summary(T, W0, W1).
const QString T = QStringLiteral("true"), F = QStringLiteral("false");

// Wraps an operation without arguments as a Call. The name of an overloaded operation does not
// tell which one is meant, so PrinterDensity and its like are written as lambdas below.
template <typename Op>
Call command(Op op) {
    return [op](CDriverPrinter& p) { return summary(std::invoke(op, p)); };
}

// Needs exactly one row for each request in the driver's table; the table test fails on a missing
// or doubled one. The order of the rows is free, and each call builds the list anew.
std::vector<Case> cases() {
    const QByteArray none;
    // One-byte inputs: both lifetime requests send a 0, while MainEditorIsUp(true) and
    // UseCurrentRibbon(true) send a 1.
    const QByteArray zero(1, '\0');
    const QByteArray one(1, '\1');
    // With the default answer the first four bytes are 1, 2, 3, 4, lowest byte first, so W0 is
    // 04030201 hex or 67305985. The two ribbon colors take only three of these bytes: 030201 hex
    // is 197121.
    return {
        {R::SetPrintSpeed, le32(3000), [](auto& p) { return summary(p.SetPrintSpeed(3000)); }, T, F},
        {R::SetCutterStepperClockTime, le32(7),
         [](auto& p) { return summary(p.SetCutterStepperClockTime(7)); }, T, F},
        {R::GetPrintSpeed, none, command(&CDriverPrinter::GetPrintSpeed), W0, "0"},
        {R::GetCutterSpeedSetting, none, command(&CDriverPrinter::GetCutterSpeedSetting), W0, "0"},
        {R::GetRasterDots, none, command(&CDriverPrinter::GetRasterDots), W0, "0"},
        {R::StartDoc, none, command(&CDriverPrinter::StartDoc), T, F},
        {R::EndDoc, none, command(&CDriverPrinter::EndDoc), T, F},
        {R::StartPage, none, command(&CDriverPrinter::StartPage), T, F},
        {R::EndPage, none, command(&CDriverPrinter::EndPage), T, F},
        {R::CancelPrinting, none, command(&CDriverPrinter::CancelPrinting), T, F},
        {R::StartCutting, none, command(&CDriverPrinter::StartCutting), T, F},
        {R::DrawCutMarks, none, command(&CDriverPrinter::DrawCutMarks), T, F},
        {R::SetMessagingWindow, le32(0x1234), [](auto& p) { return summary(p.SetMessagingWindow(0x1234)); },
         T, F},
        {R::IsPrinting, none, command(&CDriverPrinter::IsPrinting), T, F},
        {R::IsPrintPending, none, command(&CDriverPrinter::IsPrintPending), T, F},
        {R::GetMirrorByteCount, none, command(&CDriverPrinter::GetMirrorByteCount), W0, "0"},
        {R::SetRTC, le32(1) + le32(2) + le32(3) + le32(4) + le32(5) + le32(6) + le32(0) + le32(8) + le32(-1),
         [](auto& p) { return summary(p.SetRTC(sampleTime())); }, T, F},
        {R::RebootPrinter, none, command(&CDriverPrinter::RebootPrinter), T, F},
        {R::SetPrinterDensity, le64(0.75), [](auto& p) { return summary(p.PrinterDensity(0.75)); }, T, F},
        {R::GetPrinterDensity, none, [](auto& p) { return summary(p.PrinterDensity()); }, "0.25", "0.5",
         le64(0.25)},
        {R::MainEditorIsUp, one, [](auto& p) { return summary(p.MainEditorIsUp(true)); }, T, F},
        {R::GetLifetimeInfo3, zero,
         [](auto& p) {
             // The 77s must survive a failed request: this operation writes its outputs on success
             // only.
             quint32 a = 77, b = 77, c = 77;
             const bool ok = p.GetLifetimeInfo(a, b, c);
             return summary(ok, a, b, c);
         },
         summary(T, W0, W1, W2), "false,77,77,77"},
        {R::GetLifetimeInfo2, zero,
         [](auto& p) {
             // The overload with two outputs sends a request of its own, GetLifetimeInfo2, and
             // keeps the same rule: after a failure both are still 77.
             quint32 a = 77, b = 77;
             p.GetLifetimeInfo(a, b);
             return summary(a, b);
         },
         summary(W0, W1), "77,77"},
        {R::GetVersionNumber, none, command(&CDriverPrinter::GetVersionNumber), W0, "0"},
        {R::GetXYCutCapability, none, command(&CDriverPrinter::GetXYCutCapability), W0, "0"},
        {R::GetKeyboardLayout, none, command(&CDriverPrinter::GetKeyboardLayout), W0, "0"},
        {R::SetKeyboardLayout, le32(5),
         [](auto& p) { return summary(p.SetKeyboardLayout(static_cast<eKeyboardLayout_t>(5))); }, "1", "0"},
        {R::SetPlatenMotorStepSize, le32(2), [](auto& p) { return summary(p.SetPlatenMotorStepSize(2)); }, T,
         F},
        {R::SetRastersBeforePrint, le32(60), [](auto& p) { return summary(p.SetRastersBeforePrint(60)); }, T,
         F},
        {R::DoSingleCut, none, command(&CDriverPrinter::DoSingleCut), T, F},
        {R::GetMargins, none,
         [](auto& p) {
             // Unlike the lifetime values, the margins are overwritten on failure: the 9s must
             // turn into zeros.
             std::array<qint32, 4> m{9, 9, 9, 9};
             const bool ok = p.GetMargins(m);
             return summary(ok, m[0], m[1], m[2], m[3]);
         },
         summary(T, W0, W1, W2, W3), "false,0,0,0,0"},
        {R::IsRibbonSmartCellDetected, none, command(&CDriverPrinter::IsRibbonSmartCellDetected), T, F},
        {R::GetRandBNumber, none,
         [](auto& p) {
             // Another operation that leaves its outputs alone when it fails.
             quint32 r = 77, b = 77;
             const bool ok = p.GetRandBNumber(r, b);
             return summary(ok, r, b);
         },
         summary(T, W0, W1), "false,77,77"},
        {R::GetInstalledMediaPrintSpeed, none, command(&CDriverPrinter::GetInstalledMediaPrintSpeed), W0,
         "0"},
        {R::GetRDWData, none,
         [](auto& p) {
             std::array<quint8, 255> rec;
             // A filler other than zero, so the zeros expected after a failure prove that the
             // client cleared the record. On success byte 254 of the default answer is 255.
             rec.fill(0xEE);
             const bool ok = p.GetRDWData(rec);
             return summary(ok, rec[0], rec[254]);
         },
         "true,1,255", "false,0,0"},
        {R::SendPrintjobCutType, le32(3),
         [](auto& p) { return summary(p.SendPrintjobCutType(static_cast<PrintJobCutType_t>(3))); }, T, F},
        {R::AbortDoc, none, command(&CDriverPrinter::AbortDoc), T, F},
        {R::EjectLabel, none, command(&CDriverPrinter::EjectLabel), T, F},
        {R::AdvanceLines, le32(static_cast<quint32>(-5)), [](auto& p) { return summary(p.AdvanceLines(-5)); },
         T, F},
        {R::StartPrintProcess, none, command(&CDriverPrinter::StartPrintProcess), T, F},
        {R::GetMessagingWindow, none, command(&CDriverPrinter::GetMessagingWindow), W0, "0"},
        {R::IsAnyFWError, none, command(&CDriverPrinter::IsAnyFWError), T, F},
        {R::IsRibbonSwapInProgress, none, command(&CDriverPrinter::IsRibbonSwapInProgress), T, F},
        {R::GetColorToPrint, none, command(&CDriverPrinter::GetColorToPrint), "197121", "0"},
        {R::GetReportedRibbonColor, none, command(&CDriverPrinter::GetReportedRibbonColor), "197121", "0"},
        {R::UseCurrentRibbon, one, [](auto& p) { return summary(p.UseCurrentRibbon(true)); }, T, F},
        {R::CheckNewRibbonColor, none, command(&CDriverPrinter::CheckNewRibbonColor), T, F},
        {R::GetRibbonInfoOfFirstPrint, none, command(&CDriverPrinter::GetRibbonInfoOfFirstPrint), W0, "0"},
        {R::SetRibbonColor, le32(0xFF00FF), [](auto& p) { return summary(p.SetRibbonColor(0xFF00FF)); }, T,
         F},
        {R::DoMonoWrongColor, le32(4), [](auto& p) { return summary(p.DoMonoWrongColor(4)); }, T, F},
        {R::ReverseTape, none, command(&CDriverPrinter::ReverseTape), T, F},
        {R::StartCutPage, none, command(&CDriverPrinter::StartCutPage), T, F},
        {R::EndCutPage, none, command(&CDriverPrinter::EndCutPage), T, F},
        {R::CutPolyline, le32(1) + le32(2) + le32(static_cast<quint32>(-3)) + le32(4),
         [](auto& p) {
             // Points are sent as plain x, y words with no count in front, so two points make 16
             // bytes. Negative coordinates go out in two's complement: -3 is FFFFFFFD hex.
             const CPoint points[] = {{1, 2}, {-3, 4}};
             return summary(p.CutPolyline(points));
         },
         T, F},
        {R::CutPolylineSpeeds, sampleVertexBytes(),
         [](auto& p) {
             XYCutSpeedAtVertex_t v;
             const QByteArray b = sampleVertexBytes();
             // The vertex travels as it is, byte for byte, so its contents need no meaning here.
             std::copy(b.begin(), b.end(), v.bytes.begin());
             return summary(p.CutPolylineSpeeds(std::span(&v, 1)));
         },
         T, F},
        {R::SetXYCutterHeadForce, le32(static_cast<quint32>(-7)),
         [](auto& p) { return summary(p.SetXYCutterHeadForce(-7)); }, T, F},
        {R::GetXYCutterHeadForce, none, command(&CDriverPrinter::GetXYCutterHeadForce), "-2", "0",
         le32(static_cast<quint32>(-2))},
        {R::GetXYCutBladeHeight, none, command(&CDriverPrinter::GetXYCutBladeHeight), W0, "0"},
        {R::SetXYCutterOffset, le32(10) + le32(static_cast<quint32>(-20)),
         [](auto& p) {
             return summary(p.SetXYCutterOffset({10, -20}));
         },
         T, F},
        {R::XYCutMoveTo, le32(30) + le32(40), [](auto& p) { return summary(p.XYCutMoveTo(30, 40)); }, T, F},
        {R::IsCutPending, none, command(&CDriverPrinter::IsCutPending), T, F},
        {R::GetPEBDimensionsRecord, none,
         [](auto& p) {
             QuartzSensorVariables rec;
             rec.bytes.fill(0xEE);
             const bool ok = p.GetPEBDimensions(rec);
             // Words 0 and 11 are the first and last of the 48-byte record. Word 11 starts at byte
             // 44, where the default answer has 45, 46, 47, 48, which reads as 302F2E2D hex.
             return summary(ok, rec.word(0), rec.word(11));
         },
         summary(T, W0, QString::number(0x302F2E2Du)), "false,0,0"},
        {R::GetPEBDimensionsFive, none,
         [](auto& p) {
             // The form with five outputs sets them to 0 on failure, so none of the 77s may
             // remain.
             quint32 a = 77, b = 77, c = 77, d = 77, e = 77;
             const bool ok = p.GetPEBDimensions(a, b, c, d, e);
             return summary(ok, a, b, c, d, e);
         },
         summary(T, W0, W1, W2, W3, W4), "false,0,0,0,0,0"},
        {R::SetPEBDimensionsRecord,
         record(48, {{0, 100}, {4, 101}, {8, 102}, {12, 103}, {16, 104}, {44, 111}}),
         [](auto& p) {
             // Words 5 to 10 are not set here, yet the expected input has zeros there: a new
             // record has to start out zeroed. Word i lies at byte 4 * i, so word 11 is the 111 at
             // offset 44.
             QuartzSensorVariables rec;
             for (int i = 0; i < 5; ++i)
                 rec.setWord(i, 100 + i);
             rec.setWord(11, 111);
             return summary(p.SetPEBDimensions(rec));
         },
         T, F},
        {R::GetWRNPEBDimensions, none,
         [](auto& p) {
             std::array<quint32, 9> w;
             w.fill(77);
             const bool ok = p.GetWRNPEBDimensions(w);
             // The ninth word starts at byte 32, where the default answer has 33 to 36, hence
             // 24232221 hex.
             return summary(ok, w[0], w[8]);
         },
         summary(T, W0, QString::number(0x24232221u)), "false,0,0"},
        {R::GetPHResistorValue, none, command(&CDriverPrinter::GetPHResistorValue), "-9", "0",
         le32(static_cast<quint32>(-9))},
        {R::GetColorSensorPots, none,
         [](auto& p) {
             // Here and in the other sensor readings the fillers must give way to zeros when the
             // request fails.
             std::array<quint8, 4> v;
             v.fill(9);
             const bool ok = p.GetColorSensorPots(v);
             return summary(ok, v[0], v[1], v[2], v[3]);
         },
         "true,1,2,3,4", "false,0,0,0,0"},
        {R::GetThermistorTemp, none, command(&CDriverPrinter::GetThermistorTemp), "25.5", "0", le64(25.5)},
        {R::GetEpotVal, le32(3), [](auto& p) { return summary(p.GetEpotVal(3)); }, "200", "4294967295",
         QByteArray(1, '\xC8')},
        {R::GetCutterSpeed, none, command(&CDriverPrinter::GetCutterSpeed), W0, "0"},
        {R::GetWRNAnalogSensorValues, none,
         [](auto& p) {
             std::array<quint8, 4> v;
             v.fill(9);
             const bool ok = p.GetWRNAnalogSensorValues(v);
             return summary(ok, v[0], v[1], v[2], v[3]);
         },
         "true,1,2,3,4", "false,0,0,0,0"},
        {R::GetWRNXYForceValues, none,
         [](auto& p) {
             std::array<qint32, 2> v{9, 9};
             const bool ok = p.GetWRNXYForceValues(v);
             return summary(ok, v[0], v[1]);
         },
         summary(T, W0, W1), "false,0,0"},
        {R::GetWRNRegistrationMarkSensorValues, none,
         [](auto& p) {
             std::array<quint8, 3> v;
             v.fill(9);
             const bool ok = p.GetWRNRegistrationMarkSensorValues(v);
             return summary(ok, v[0], v[1], v[2]);
         },
         "true,1,2,3", "false,0,0,0"},
        {R::GetPrinterMaxPrintSpeed, none, command(&CDriverPrinter::GetPrinterMaxPrintSpeed), W0, "0"},
        {R::ReadSensors, none, command(&CDriverPrinter::ReadSensors), W0, "0"},
        {R::CalibrateSensors, le32(7),
         [](auto& p) {
             // The mask is only input: it reads 7 after success and failure alike, and the
             // driver's answer comes back as the return value.
             quint32 mask = 7;
             const quint32 result = p.CalibrateSensors(mask);
             return summary(result, mask);
         },
         summary(W0, 7), "0,7"},
        {R::GetMemCellData, none,
         [](auto& p) {
             PXAEeprom_Memcell_Data rec;
             rec.bytes.fill(0xEE);
             const bool ok = p.GetMemCellData(rec);
             // The default answer counts in single bytes and wraps after 255. Byte 271 would be
             // 272, which leaves 16.
             return summary(ok, rec.bytes[0], rec.bytes[271]);
         },
         "true,1,16", "false,0,0"},
        {R::GetUISoftwareVersion, none,
         [](auto& p) {
             // There is no result to tell of a failure; the only sign of it is that the text stays
             // as it was.
             QString text = QStringLiteral("kept");
             p.GetUISoftwareVersion(text);
             return text;
         },
         "V1.2", "kept", utf16z(QStringLiteral("V1.2"))},
        {R::GetSupplyName, none,
         [](auto& p) {
             // For type 56 the first name comes from the word at byte 131 and the second from the
             // one at byte 3, each as a Y and a signed number: 345 gives Y345 and -5 gives Y-5. A
             // failure leaves both strings alone.
             QString first = QStringLiteral("f"), second = QStringLiteral("s");
             const bool ok = p.GetSupplyName(first, second);
             return summary(ok, first, second);
         },
         "true,Y345,Y-5", "false,f,s", record(272, {{3, static_cast<quint32>(-5)}, {131, 345}})},
        {R::GetSupplyNameQrl91, none,
         [](auto& p) {
             // The same operation on a type-58 printer sends another request with a longer answer.
             // The first name now comes from the word at byte 243, and the second is a bare Y.
             QString first = QStringLiteral("f"), second = QStringLiteral("s");
             const bool ok = p.GetSupplyName(first, second);
             return summary(ok, first, second);
         },
         "true,Y345,Y", "false,f,s", record(280, {{243, 345}}), 58},
        {R::GetCutTearMediaOptions, none,
         [](auto& p) {
             // The answer 65792 is 10100 hex, with two bits set, and both flags come back false.
             // On failure the word is 0 and both flags are true; as they start out false here, the
             // client must write them even then.
             bool cut = false, tear = false;
             const quint32 word = p.GetCutTearMediaOptions(cut, tear);
             return summary(word, cut, tear);
         },
         "65792,false,false", "0,true,true", le32(0x10100)},
        {R::SendText, utf16z(QStringLiteral("Hi")),
         [](auto& p) { return summary(p.SendText(QStringLiteral("Hi"))); }, T, F},
    };
}

// A device folder with a recording driver that makes the client a type-56 (or the case's type) printer
// of 1248 dots.
class RecordedPrinter : public ::testing::Test {
protected:
    // The answers are set before the client is created, because its constructor asks for them.
    // answerSuccess comes first to undo a failure left by the case before, and the final clear
    // drops the constructor's requests, so a test sees only its own.
    std::unique_ptr<CDriverPrinter> makePrinter(quint8 type) {
        QByteArray rdw(255, '\0');
        rdw[2] = static_cast<char>(type);
        driver.answerSuccess();
        driver.answerWith(kRdwCode, rdw);
        driver.answerWith(kRasterDotsCode, le32(1248));
        auto printer = std::make_unique<CDriverPrinter>();
        driver.clear();
        return printer;
    }

    // Runs each case on a fresh client. The case's answer and the failure are set only after
    // makePrinter: set earlier, they would already apply to the constructor's requests, and the
    // client would not be the printer the case needs.
    void runEveryCase(bool succeed) {
        for (const Case& c : cases()) {
            const DriverRequestRow& row = driverRequest(c.request);
            SCOPED_TRACE(row.operation);
            // Made anew for each case, since the printer type may differ and nothing that one case
            // leaves behind may reach the next.
            auto printer = makePrinter(c.printerType);
            if (!c.answer.isEmpty())
                driver.answerWith(row.code, c.answer);
            else
                driver.answerWith(row.code, defaultAnswer(row.outputSize));
            // The answer stays set in a failing run too, so a client that used the output of a
            // failed request would be caught.
            if (!succeed)
                driver.answerFailure();
            EXPECT_EQ(c.call(*printer), succeed ? c.onSuccess : c.onFailure);
            const auto sent = driver.requests();
            // Exactly one request: a repeated or additional one fails the case, and sent[0] below
            // is sure to exist.
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent[0].device, row.device() == DriverDevice::Keyboard ? "KBD1" : "PRN1");
            EXPECT_EQ(sent[0].kind, platform::FrameKind::IoControl);
            EXPECT_EQ(sent[0].code, row.code);
            EXPECT_EQ(sent[0].input.toHex(), c.input.toHex());
            EXPECT_EQ(sent[0].outputLength, row.outputSize);
            // The request table must also accept these sizes itself, so the table and the client
            // cannot drift apart unnoticed.
            EXPECT_TRUE(row.accepts(static_cast<quint32>(c.input.size()), row.outputSize));
        }
    }

    // Bytes 1, 2, 3, ... for the size the table gives. The value wraps after 255, so the 256th
    // byte is 0, and a size of 0 gives an empty answer.
    static QByteArray defaultAnswer(quint32 size) {
        QByteArray b;
        for (quint32 i = 0; i < size; ++i)
            b.append(static_cast<char>(i + 1));
        return b;
    }

    // Keep this order: members are created from top to bottom and destroyed in reverse, so the
    // device folder is there before the driver and outlasts it.
    TempDevice device;
    RecordingDevice driver;
};

TEST(DriverRequestTable, OneCaseHereForEveryRowAndSeventySixCodes) {
    std::set<R> covered;
    for (const Case& c : cases())
        EXPECT_TRUE(covered.insert(c.request).second) << driverRequest(c.request).operation;
    EXPECT_EQ(covered.size(), driverRequests().size());
    // Sets, so rows that share a code count once.
    std::set<quint32> codes, keyboard;
    for (const auto& row : driverRequests()) {
        codes.insert(row.code);
        if (row.device() == DriverDevice::Keyboard)
            keyboard.insert(row.code);
    }
    EXPECT_EQ(codes.size(), 76u);
    EXPECT_EQ(keyboard, (std::set<quint32>{0x000B5F40, 0x000B5F44}));
}

TEST_F(RecordedPrinter, EveryRequestIsSentAsTheTableSaysAndReadBackOnSuccess) {
    runEveryCase(true);
}

// The presets are not all zero: GetEpotVal answers 4294967295, and some operations leave the
// caller's values as they were.
TEST_F(RecordedPrinter, EveryFailedRequestAnswersItsPresetWhateverTheDriverSentAlong) {
    runEveryCase(false);
}

TEST_F(RecordedPrinter, ConstructionReadsRasterWidthThenTheRdwRecord) {
    makePrinter(61);
    // Drops what the first client left in the record, so the two requests counted below are those
    // of the second client alone.
    driver.clear();
    QByteArray rdw(255, '\0');
    rdw[2] = 61;
    driver.answerWith(kRdwCode, rdw);
    CDriverPrinter printer;
    const auto sent = driver.requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].code, kRasterDotsCode);
    EXPECT_EQ(sent[1].code, kRdwCode);
    EXPECT_EQ(sent[1].outputLength, 255u);
    EXPECT_TRUE(printer.IsOpen());
    EXPECT_EQ(printer.GetPrinterType(), 61u);
    EXPECT_EQ(printer.GetPrinterDPI(), 300u);
}

TEST_F(RecordedPrinter, RasterLineIsOneWriteOfTheRasterBytes) {
    auto printer = makePrinter(56);
    // Longer than a line on purpose. 1248 dots at 8 to a byte are 156 bytes, so index 155 is the
    // last one sent and index 156 must stay behind.
    std::array<quint8, 1024> line{};
    line[0] = 0x80;
    line[155] = 0x01;
    line[156] = 0xFF; // beyond the 156 bytes of 1248 dots
    EXPECT_EQ(printer->PrintRasterLine(line.data()), 156u);
    const auto sent = driver.requests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].kind, platform::FrameKind::Write);
    EXPECT_EQ(sent[0].code, 0u);
    EXPECT_EQ(sent[0].input, QByteArray(reinterpret_cast<const char*>(line.data()), 156));
    // A failed write counts as 0 bytes, even though the line was handed over in full.
    driver.answerFailure();
    EXPECT_EQ(printer->PrintRasterLine(line.data()), 0u);
}

TEST_F(RecordedPrinter, RasterWidthBeyondTheWidestLineSendsNoLine) {
    QByteArray rdw(255, '\0');
    driver.answerWith(kRdwCode, rdw);
    // Eight dots, or one byte, more than the widest line.
    driver.answerWith(kRasterDotsCode, le32(CDriverPrinter::kMaxRasterDots + 8));
    CDriverPrinter printer;
    // The width is still answered as the driver gave it; only the printing of lines is refused.
    EXPECT_EQ(printer.GetRasterDots(), CDriverPrinter::kMaxRasterDots + 8);
    // A single byte is enough, because the line is refused before it is read.
    const quint8 line[1] = {0};
    driver.answerFailure();
    EXPECT_EQ(printer.PrintRasterLine(line), 0u);
}

TEST_F(RecordedPrinter, EmptyPolylineIsSentAndAZeroOptionWordKeepsBothFlags) {
    auto printer = makePrinter(56);
    // No points mean no input bytes, yet the request still goes out, as the first entry of `sent`
    // confirms below.
    EXPECT_TRUE(printer->CutPolyline({}));
    // A successful answer of zeros: with no bit set in the option word both flags come back true,
    // just as after a failure.
    driver.answerWith(0x00186170, QByteArray(12, '\0'));
    bool cut = false, tear = false;
    EXPECT_EQ(printer->GetCutTearMediaOptions(cut, tear), 0u);
    EXPECT_TRUE(cut && tear);
    const auto sent = driver.requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].code, 0x00186754u);
    EXPECT_TRUE(sent[0].input.isEmpty());
}

TEST_F(RecordedPrinter, FailedRdwRequestIsReportedAndLeavesZeros) {
    auto printer = makePrinter(56);
    driver.answerFailure();
    std::array<quint8, 255> rec;
    // A filler other than zero, so the zeros below can only come from the client.
    rec.fill(0x5A);
    EXPECT_FALSE(printer->GetRDWData(rec));
    EXPECT_TRUE(std::all_of(rec.begin(), rec.end(), [](quint8 b) { return b == 0; }));
}

TEST(DriverPrinterAlone, WithoutDriversEveryOperationAnswersItsPresetAndSendsNothing) {
    // A device folder without any driver in it, so the client finds nothing to open.
    TempDevice device;
    CDriverPrinter printer;
    EXPECT_FALSE(printer.IsOpen());
    EXPECT_EQ(printer.GetPrinterType(), 0u);
    for (const Case& c : cases()) {
        SCOPED_TRACE(driverRequest(c.request).operation);
        // Setting the keyboard layout tells the two cases apart: -1 when there is no keyboard
        // driver, 0 when the driver fails the request. The other operations answer the same in
        // both.
        EXPECT_EQ(c.call(printer), c.request == R::SetKeyboardLayout ? "-1" : c.onFailure);
    }
    // A null line is allowed here, since without a printer the line is not read.
    EXPECT_EQ(printer.PrintRasterLine(nullptr), 0u);
}

TEST(DriverPrinterAlone, WithoutKeyboardTheLayoutRequestsAreNotSent) {
    TempDevice device;
    // Only the printer's driver is present. The client counts as open with it alone, and the
    // keyboard requests answer as if no driver were there.
    RecordingDevice printerOnly({QStringLiteral("PRN1")});
    CDriverPrinter printer;
    // Forgets the constructor's requests, so the empty list at the end speaks of the layout calls
    // only.
    printerOnly.clear();
    EXPECT_TRUE(printer.IsOpen());
    EXPECT_EQ(printer.GetKeyboardLayout(), 0u);
    EXPECT_EQ(printer.SetKeyboardLayout(static_cast<eKeyboardLayout_t>(3)), -1);
    EXPECT_TRUE(printerOnly.requests().isEmpty());
}

TEST(DriverPrinterAlone, DefaultsOfTheInterfaceThatTheClientKeeps) {
    TempDevice device;
    CDriverPrinter printer;
    // Through the base class, so the calls are looked up among the functions that CGenericPrinter
    // declares, whatever overloads the client adds.
    CGenericPrinter& p = printer;
    quint32 a = 0, b = 0, c = 0, d = 0;
    EXPECT_FALSE(p.GetPEBDimensions(a, b, c, d));
    // These outputs are filled with all ones on failure, while the client's form with five outputs
    // leaves zeros.
    EXPECT_EQ(summary(a, b, c, d), "4294967295,4294967295,4294967295,4294967295");
    // Back to zero, so the next check sees what the second call writes and not what is left of the
    // first.
    a = b = c = d = 0;
    EXPECT_FALSE(p.GetFactoryPEBDimensions(a, b, c, d));
    // The four values combined give all ones only if each of them is all ones.
    EXPECT_EQ(a & b & c & d, 0xFFFFFFFFu);
    EXPECT_FALSE(p.SetPEBDimensions(1, 2, 3, 4));
    QString text;
    p.GetVersionText(text);
    EXPECT_EQ(text, "0.0");
    EXPECT_FALSE(p.HasVersionText());
    EXPECT_EQ(p.IsNexoPrinter(), 0);
    EXPECT_FALSE(p.PrinterHasDataHandlers());
    EXPECT_FALSE(p.PrinterHasPrintQueue());
    EXPECT_TRUE(p.PrintingJobSameAsStreamingJob());
    EXPECT_FALSE(p.EnableCancelCurrentPrintJob());
    EXPECT_FALSE(p.PrintJobIsInErrorState());
    EXPECT_EQ(p.GetLeadingEdgeSensorIntensity(), 0u);
    EXPECT_EQ(p.GetEdgeNotchSensorIntensity(), 0u);
    // The resolution does not depend on a driver: it is 300 here as it is for the type-61 printer
    // above.
    EXPECT_EQ(p.GetPrinterDPI(), 300u);
}

} // namespace
