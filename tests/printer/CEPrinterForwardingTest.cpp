// The printer facade in front of a recording driver: what each operation asks the driver, the integer
// commands' fixed result, the printer-specific values of the driver's type, CheckForDone's questions,
// the mirrored raster line, and EjectAndCut and DrawCutMarks by printer type.
#include "DriverTestValues.h"
#include "printer/CEPrinter.h"
#include "support/RecordingDevice.h"
#include "support/TempDevice.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Request codes that the tests below give answers for or expect in a certain order. The codes of
// the plain forwarding tables stand in those tables.
constexpr quint32 kRdwCode = 0x0018602C;
constexpr quint32 kRasterDotsCode = 0x00186038;
constexpr quint32 kXYCutCapabilityCode = 0x00186748;
constexpr quint32 kIsPrintingCode = 0x0018605C;
constexpr quint32 kIsPrintPendingCode = 0x00186060;
constexpr quint32 kIsCutPendingCode = 0x00186760;
constexpr quint32 kMirrorByteCountCode = 0x00186068;
constexpr quint32 kEjectLabelCode = 0x00186250;
constexpr quint32 kStartCuttingCode = 0x0018604C;
constexpr quint32 kDrawCutMarksCode = 0x00186134;

// A driver's RDW record: type, horizontal resolution and panel count.
QByteArray rdwRecord(quint8 type, quint16 dpi = 300, quint8 panels = 1) {
    // Everything not set here stays zero. The type is in byte 2, the resolution is little-endian
    // in bytes 56 and 57 (300 gives 2C 01), and the panel count is in byte 84.
    QByteArray r(255, '\0');
    r[2] = static_cast<char>(type);
    platform::writeLe16(reinterpret_cast<quint8*>(r.data()) + 56, dpi);
    r[84] = static_cast<char>(panels);
    return r;
}

// Each test talks to the static facade while this recorder plays the driver. GoogleTest runs
// TearDown() before it destroys the fixture's members, so the recorder still exists when the
// facade is closed.
class FacadeWithDriver : public testing::Test {
protected:
    // Starts the facade in front of a driver of `type` with `rasterDots` dots per line.
    void start(quint8 type, quint32 rasterDots = 1248, quint32 xyCut = 0, quint16 dpi = 300) {
        // The answers must be set before Create(), which already asks for the raster dots, the
        // record and the cutter capability. A type changed later needs a new Create() to be seen.
        driver.answerWith(kRdwCode, rdwRecord(type, dpi));
        driver.answerWith(kRasterDotsCode, le32(rasterDots));
        driver.answerWith(kXYCutCapabilityCode, le32(xyCut));
        CEPrinter::Create();
        // Drops the requests made during initialisation, so that codes() begins with the test's
        // own calls. The answers set above stay in force, which the mirror tests rely on when they
        // set an answer and then clear.
        driver.clear();
    }
    // Several tests call Destroy() at the end of each loop pass, so this is often a second call in
    // a row. Destroy() has to accept that.
    void TearDown() override { CEPrinter::Destroy(); }

    // The codes in the order the driver received them. A raster line arrives as a write rather
    // than a control request and appears in this list as 0.
    QList<quint32> codes() const {
        QList<quint32> c;
        for (const auto& r : driver.requests())
            c.append(r.code);
        return c;
    }

    TempDevice dev;
    RecordingDevice driver;
};

// One facade call and the single request code it must cause. The call's result is thrown away
// here; results are checked in the tests further down.
struct Forwarded {
    const char* operation;
    std::function<void()> call;
    quint32 code;
};

// Many lambdas pass variables without a value, as only the request code is compared. Some codes
// repeat on purpose: both GetLifetimeInfo overloads share one request, three geometry reads share
// 0x001860E4, and GetSupplyName reads the same memory cell as GetMemCellData.
std::vector<Forwarded> forwardedOperations() {
    using P = CEPrinter;
    return {
        {"SetPrintSpeed", [] { P::SetPrintSpeed(5); }, 0x0018603C},
        {"SetRastersBeforePrint", [] { P::SetRastersBeforePrint(5); }, 0x00186090},
        {"SetPlatenMotorStepSize", [] { P::SetPlatenMotorStepSize(5); }, 0x001860F0},
        {"CancelPrinting", [] { P::CancelPrinting(); }, 0x00186030},
        {"SetMessagingWindow", [] { P::SetMessagingWindow(9); }, 0x00186048},
        {"DoSingleCut", [] { P::DoSingleCut(); }, 0x00186100},
        {"ReadSensors", [] { P::ReadSensors(); }, 0x00182108},
        {"CalibrateSensors",
         [] {
             quint32 mask = 7;
             P::CalibrateSensors(mask);
         },
         0x001860A4},
        {"GetThermistorTemp", [] { P::GetThermistorTemp(); }, 0x00186104},
        {"GetMemCellData", [] { P::GetMemCellData(); }, 0x0018608C},
        {"GetPEBDimensions", [] { P::GetPEBDimensions(); }, 0x001860E4},
        {"SetPEBDimensions",
         [] {
             QuartzSensorVariables r;
             P::SetPEBDimensions(r);
         },
         0x0018610C},
        {"GetKeyboardLayout", [] { P::GetKeyboardLayout(); }, 0x000B5F44},
        {"SetKeyboardLayout",
         [] {
             eKeyboardLayout_t l{2};
             P::SetKeyboardLayout(l);
         },
         0x000B5F40},
        {"GetLifetimeInfo",
         [] {
             quint32 a, b;
             P::GetLifetimeInfo(a, b);
         },
         0x00186118},
        {"GetLifetimeInfo(a, b, c)",
         [] {
             quint32 a, b, c;
             P::GetLifetimeInfo(a, b, c);
         },
         0x00186118},
        {"GetVersion", [] { P::GetVersion(); }, 0x00186088},
        {"GetUISoftwareVersion", [] { P::GetUISoftwareVersion(); }, 0x0018611C},
        {"AdvanceLines", [] { P::AdvanceLines(3); }, 0x00186054},
        {"StartPrintProcess", [] { P::StartPrintProcess(); }, 0x00186058},
        {"SendPrintjobCutType", [] { P::SendPrintjobCutType(PrintJobCutType_t{1}); }, 0x00186778},
        {"IsAnyFWError", [] { P::IsAnyFWError(); }, 0x00186258},
        {"GetMessagingWindow", [] { P::GetMessagingWindow(); }, 0x00186064},
        {"MainEditorIsUp", [] { P::MainEditorIsUp(true); }, 0x00186198},
        {"PrinterDensity(set)", [] { P::PrinterDensity(0.25); }, 0x001860E0},
        {"PrinterDensity()", [] { P::PrinterDensity(); }, 0x001860DC},
        {"GetPrintSpeed", [] { P::GetPrintSpeed(); }, 0x00186034},
        {"GetInstalledMediaPrintSpeed", [] { P::GetInstalledMediaPrintSpeed(); }, 0x00186770},
        {"GetPrinterMaxPrintSpeed", [] { P::GetPrinterMaxPrintSpeed(); }, 0x00186774},
        {"GetMargins",
         [] {
             std::array<qint32, 4> m;
             P::GetMargins(m);
         },
         0x00186138},
        {"SetRTC",
         [] {
             std::tm t{};
             P::SetRTC(t);
         },
         0x001860BC},
        {"DoMonoWrongColor", [] { P::DoMonoWrongColor(1); }, 0x00186740},
        {"IsRibbonSwapInProgress", [] { P::IsRibbonSwapInProgress(); }, 0x00186730},
        {"GetColorToPrint",
         [] {
             quint32 c;
             P::GetColorToPrint(c);
         },
         0x0018671C},
        {"GetReportedRibbonColor",
         [] {
             quint32 c;
             P::GetReportedRibbonColor(c);
         },
         0x00186728},
        {"UseCurrentRibbon", [] { P::UseCurrentRibbon(true); }, 0x00186720},
        {"CheckNewRibbonColor", [] { P::CheckNewRibbonColor(); }, 0x00186724},
        {"IsRibbonSmartCellDetected", [] { P::IsRibbonSmartCellDetected(); }, 0x00186744},
        {"GetRandBNumber",
         [] {
             quint32 r, b;
             P::GetRandBNumber(r, b);
         },
         0x0018672C},
        {"GetRibbonInfoOfFirstPrint", [] { P::GetRibbonInfoOfFirstPrint(); }, 0x0018673C},
        {"GetSupplyName",
         [] {
             QString a, b;
             P::GetSupplyName(a, b);
         },
         0x0018608C},
        {"GetCutTearMediaOptions",
         [] {
             bool c, t;
             P::GetCutTearMediaOptions(c, t);
         },
         0x00186170},
        {"GetPHResistorValue",
         [] {
             int v;
             P::GetPHResistorValue(v);
         },
         0x0018620C},
        {"GetColorSensorPots",
         [] {
             quint8 a, b, c, d;
             P::GetColorSensorPots(a, b, c, d);
         },
         0x00186278},
        {"GetEpotVal", [] { P::GetEpotVal(1); }, 0x001860A8},
        {"GetWRNAnalogSensorValues",
         [] {
             std::array<quint8, 4> v;
             P::GetWRNAnalogSensorValues(v);
         },
         0x00186218},
        {"GetWRNXYForceValues",
         [] {
             std::array<qint32, 2> v;
             P::GetWRNXYForceValues(v);
         },
         0x00186214},
        {"GetWRNRegistrationMarkSensorValues",
         [] {
             std::array<quint8, 3> v;
             P::GetWRNRegistrationMarkSensorValues(v);
         },
         0x0018621C},
        {"GetWRNPEBDimensions",
         [] {
             std::array<quint32, 9> v;
             P::GetWRNPEBDimensions(v);
         },
         0x001860E4},
        {"GetPEBDimensions(five)",
         [] {
             quint32 a, b, c, d, e;
             P::GetPEBDimensions(a, b, c, d, e);
         },
         0x001860E4},
        {"StartCutting", [] { P::StartCutting(); }, 0x0018604C},
        {"SetCutterStepperClockTime",
         [] {
             quint32 t = 4;
             P::SetCutterStepperClockTime(t);
         },
         0x00186084},
        {"GetCutterSpeed", [] { P::GetCutterSpeed(); }, 0x00186080},
        {"GetXYCutCapability", [] { P::GetXYCutCapability(); }, 0x00186748},
        {"CutPolyline",
         [] {
             P::CutPolyline({CPoint{1, 2}});
         },
         0x00186754},
        {"CutPolylineSpeeds", [] { P::CutPolylineSpeeds({XYCutSpeedAtVertex_t{}}); }, 0x0018675C},
        {"SetXYCutterHeadForce", [] { P::SetXYCutterHeadForce(3); }, 0x00186758},
        {"GetXYCutterHeadForce", [] { P::GetXYCutterHeadForce(); }, 0x00186764},
        {"GetXYCutBladeHeight", [] { P::GetXYCutBladeHeight(); }, 0x00186768},
        {"SetXYCutterOffset",
         [] {
             P::SetXYCutterOffset({1, 2});
         },
         0x00186780},
        {"XYCutMoveTo",
         [] {
             P::XYCutMoveTo(CPoint{100, -5});
         },
         0x00186784},
    };
}

// A plain function pointer is enough, because the facade's functions are static and a lambda
// without captures converts to one. An entry must take no arguments and return int, so
// SetRibbonColor is wrapped to fix its argument.
struct Command {
    const char* operation;
    int (*call)();
    quint32 code;
};

const Command kCommands[] = {
    {"StartDoc", CEPrinter::StartDoc, 0x00186124},
    {"StartPage", CEPrinter::StartPage, 0x0018612C},
    {"EndPage", CEPrinter::EndPage, 0x00186130},
    {"EndDoc", CEPrinter::EndDoc, 0x00186128},
    {"AbortDoc", CEPrinter::AbortDoc, 0x001861D4},
    {"ReverseTape", CEPrinter::ReverseTape, 0x00186714},
    {"SetRibbonColor", [] { return CEPrinter::SetRibbonColor(2); }, 0x00186718},
    {"StartCutPage", CEPrinter::StartCutPage, 0x0018674C},
    {"EndCutPage", CEPrinter::EndCutPage, 0x00186750},
};

} // namespace

TEST_F(FacadeWithDriver, EachOperationSendsItsOneRequest) {
    start(56);
    for (const Forwarded& op : forwardedOperations()) {
        // Clearing before each call keeps the request of the previous operation out of the list.
        driver.clear();
        op.call();
        // Comparing the whole list catches a missing request, a wrong one and an extra one alike,
        // and the operation's name tells which table row failed.
        EXPECT_EQ(codes(), QList<quint32>{op.code}) << op.operation;
    }
}

TEST_F(FacadeWithDriver, OperationsWithoutARequestSendNothing) {
    start(56);
    quint32 a, b, c, d;
    // The overload with four values is answered by the facade itself: it returns false and fills a
    // with all ones. The overload with five values does go to the driver, as the table above
    // shows.
    EXPECT_FALSE(CEPrinter::GetPEBDimensions(a, b, c, d));
    EXPECT_EQ(a, 0xFFFFFFFFu);
    EXPECT_FALSE(CEPrinter::SetPEBDimensions(a, b, c, d));
    EXPECT_TRUE(CEPrinter::PrintingJobSameAsStreamingJob());
    EXPECT_EQ(CEPrinter::CalibrateCutter(), 1);
    EXPECT_EQ(CEPrinter::SetMirrorPrint(true), 1);
    EXPECT_EQ(CEPrinter::GetPrinterDPI(), 300u);
    EXPECT_EQ(CEPrinter::IsNexoPrinter(), 0);
    EXPECT_FALSE(CEPrinter::PrinterHasDataHandlers());
    CEPrinter::LanguageChanged(QStringLiteral("DE_"));
    // start() left the list empty, so this one check covers every call above it.
    EXPECT_TRUE(codes().isEmpty());
}

TEST_F(FacadeWithDriver, IntegerCommandsReturnTheDefaultWhateverTheDriverSays) {
    start(56);
    for (bool succeed : {true, false}) {
        // The second pass makes the driver refuse every request. The commands must still send
        // their code and still return 1, so a caller cannot learn of a driver failure from the
        // return value.
        succeed ? driver.answerSuccess() : driver.answerFailure();
        for (const Command& c : kCommands) {
            driver.clear();
            EXPECT_EQ(c.call(), 1) << c.operation;
            EXPECT_EQ(codes(), QList<quint32>{c.code}) << c.operation;
        }
    }
}

TEST_F(FacadeWithDriver, TheDriversTypeGivesTheSpecificValues) {
    struct Case {
        quint8 type;
        int rasterWidth;
        ePrinterWidth width;
        int textSize, shapeSize, overprint;
        float xySize;
        quint32 usbPacket;
        int monochrome;
    };
    // start() reports 1248 raster dots for every row. The 2592 of type 58 and the 0 of type 62
    // therefore show that the raster width follows the printer type and not the driver's dot
    // count.
    const Case cases[] = {
        {61, 1248, ePrinterWidth3, 495, 375, 0, 36.0f, 512, 0},
        {60, 1248, ePrinterWidth3, 500, 250, 50, 38.0f, 512, 0},
        {58, 2592, ePrinterWidth4, 500, 250, 50, 38.0f, 64, 0},
        {65, 1248, ePrinterWidth3, 500, 250, 50, 38.0f, 64, 1},
        {62, 0, ePrinterWidth0, 500, 250, 50, 38.0f, 512, 0},
    };
    for (const Case& c : cases) {
        // The cast is needed because a quint8 would be streamed as a character and not as a
        // number.
        SCOPED_TRACE(testing::Message() << "type " << int(c.type));
        // The type is taken from the record during Create(), so each row opens a session of its
        // own and closes it at the end of the pass.
        start(c.type);
        EXPECT_EQ(CEPrinter::GetPrinterType(), eOrlanPrinterType_t{c.type});
        EXPECT_EQ(CEPrinter::GetRasterWidth(), c.rasterWidth);
        EXPECT_EQ(CEPrinter::GetPrinterWidth(), c.width);
        EXPECT_EQ(CEPrinter::GetMinCutTextSize(), c.textSize);
        EXPECT_EQ(CEPrinter::GetMinCutShapeSize(), c.shapeSize);
        EXPECT_EQ(CEPrinter::PrintToCutOverprintAmount(), c.overprint);
        EXPECT_EQ(CEPrinter::GetMaxContinuousXYSize(), c.xySize);
        EXPECT_EQ(CEPrinter::PrinterUSBPacketSize(), c.usbPacket);
        EXPECT_EQ(CEPrinter::PrinterIsMonochrome(), c.monochrome);
        CEPrinter::Destroy();
    }
}

TEST_F(FacadeWithDriver, ARecordWithoutAResolutionKeepsTheWidthClass) {
    // The last argument puts a resolution of 0 into the record. The raster width still follows
    // from the type, but the width class stays at ePrinterWidth0, while the same 1248 dots give
    // ePrinterWidth3 at 300 dpi.
    start(56, 1248, 0, 0);
    EXPECT_EQ(CEPrinter::GetRasterWidth(), 1248);
    EXPECT_EQ(CEPrinter::GetPrinterWidth(), ePrinterWidth0);
}

TEST_F(FacadeWithDriver, CapabilityTestsByType) {
    struct Case {
        quint8 type;
        bool okapi, fullUi, partialOkapi, xjt, noPause, wrn, adjustableSpeed;
        int spot, full;
    };
    // In each row okapi and fullUi are opposites: types 57 and 63 have the first, the others the
    // second. Type 58 is the one with spot colour but not full colour. Types without a rule of
    // their own, such as 59, end up with the full UI and nothing else.
    const Case cases[] = {
        {10, false, true, false, true, false, false, false, 0, 0},
        {54, false, true, false, false, false, false, false, 1, 1},
        {55, false, true, false, false, false, false, false, 1, 1},
        {56, false, true, false, true, false, false, false, 0, 0},
        {57, true, false, false, true, true, false, true, 0, 0},
        {58, false, true, false, true, false, false, false, 1, 0},
        {60, false, true, false, true, true, true, true, 1, 1},
        {61, false, true, false, true, true, true, true, 1, 1},
        {62, false, true, false, false, false, true, false, 1, 1},
        {63, true, false, true, false, true, false, true, 0, 0},
        {65, false, true, false, false, false, false, false, 0, 0},
        {59, false, true, false, false, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type));
        start(c.type);
        EXPECT_EQ(CEPrinter::PrinterHasOkapiSleepSettings(), c.okapi);
        // Two functions are checked against the same column, so they must agree for every type
        // listed. The same goes for the full UI and the cut marks below.
        EXPECT_EQ(CEPrinter::AlwaysUseEnglishForSharedControlsLibraries(), c.okapi);
        EXPECT_EQ(CEPrinter::PrinterHasFullUI(), c.fullUi);
        // The types refused here, 57 and 63, are the ones for which DrawCutMarks() sends nothing
        // in the test near the end.
        EXPECT_EQ(CEPrinter::PrinterAllowsCutMarks(), c.fullUi);
        EXPECT_EQ(CEPrinter::PrinterHasPartialOkapiUI(), c.partialOkapi);
        EXPECT_EQ(CEPrinter::PrinterSupportsXJT(), c.xjt);
        EXPECT_EQ(CEPrinter::PrinterSupportsNoPausePrinting(), c.noPause);
        // Waiting at the end of a label is the exact opposite of printing without a pause.
        EXPECT_EQ(CEPrinter::PrinterNeedsWaitingAtEndOfLabel(), !c.noPause);
        EXPECT_EQ(CEPrinter::PrinterIsWrnPlatform(), c.wrn);
        EXPECT_EQ(CEPrinter::PrinterHasUserAdjustablePrintSpeed(), c.adjustableSpeed);
        EXPECT_EQ(CEPrinter::PrinterIsSpotColor(), c.spot);
        EXPECT_EQ(CEPrinter::PrinterIsFullColor(), c.full);
        CEPrinter::Destroy();
    }
}

TEST_F(FacadeWithDriver, TheXYCutterFollowsTheCapabilityReadAtInitialisation) {
    for (quint32 capability : {0u, 1u, 2u, 3u}) {
        // The capability is read once, in Create(), so every value needs a session of its own.
        start(56, 1248, capability);
        // The conditional binds more loosely than ||, so this reads as (1 or 2) ? 1 : 0. Values 0
        // and 3 both mean that there is no XY cutter.
        EXPECT_EQ(CEPrinter::PrinterHasXYCutter(), capability == 1 || capability == 2 ? 1 : 0) << capability;
        CEPrinter::Destroy();
    }
}

TEST_F(FacadeWithDriver, CheckForDoneAsksInOrderAndStopsAtTheFirstYes) {
    struct Case {
        bool printing, cutPending, printPending;
        bool done;
        QList<quint32> asked;
    };
    // Each row lets the questions get one step further. In the first row all three answers are
    // yes, yet only the first question is asked. Done needs three answers of no and then a second
    // no to the printing question.
    const Case cases[] = {
        {true, true, true, false, {kIsPrintingCode}},
        {false, true, true, false, {kIsPrintingCode, kIsCutPendingCode}},
        {false, false, true, false, {kIsPrintingCode, kIsCutPendingCode, kIsPrintPendingCode}},
        {false,
         false,
         false,
         true,
         {kIsPrintingCode, kIsCutPendingCode, kIsPrintPendingCode, kIsPrintingCode}},
    };
    start(56);
    for (const Case& c : cases) {
        driver.answerWith(kIsPrintingCode, le32(c.printing));
        driver.answerWith(kIsCutPendingCode, le32(c.cutPending));
        driver.answerWith(kIsPrintPendingCode, le32(c.printPending));
        // Cleared after the answers are set and right before the call, so the list holds the
        // questions of this one CheckForDone().
        driver.clear();
        EXPECT_EQ(CEPrinter::CheckForDone(), c.done);
        EXPECT_EQ(codes(), c.asked);
    }
}

// The page was pending at the first question and printing by the last: not done.
TEST_F(FacadeWithDriver, CheckForDoneIsNotFooledByAPrintThatBeginsBetweenItsQuestions) {
    start(56);
    int printingAsked = 0;
    // Set after start(), so that initialisation still gets the fixed answers and is not counted.
    driver.setResponder([&](const RecordingDevice::Request& r) -> std::optional<QByteArray> {
        // The counter goes up only for the printing question, because && stops at a different
        // code. The first such question gets no and the second gets yes; the two pending questions
        // get no.
        const bool printing = r.code == kIsPrintingCode && ++printingAsked > 1;
        return RecordingDevice::reply(true, 4, le32(printing));
    });
    driver.clear();
    EXPECT_FALSE(CEPrinter::CheckForDone());
    EXPECT_EQ(codes(),
              (QList<quint32>{kIsPrintingCode, kIsCutPendingCode, kIsPrintPendingCode, kIsPrintingCode}));
}

TEST_F(FacadeWithDriver, RasterLinesAreMirroredOnlyWhenBothFlagsAreSet) {
    start(56);
    // Only the first three bytes of the line take part in the mirroring.
    driver.answerWith(kMirrorByteCountCode, le32(3));
    std::array<quint8, 156> line{};
    line[0] = 0x01;
    line[1] = 0x80;
    line[2] = 0x0F;
    line[3] = 0x55;
    const QByteArray plain(reinterpret_cast<const char*>(line.data()), line.size());
    // The byte order and the bits within each byte are both reversed over the counted bytes: 01 80
    // 0F becomes F0 01 80. The 0x55 in byte 3 lies past the count and is dropped, so the rest of
    // the line is zero.
    QByteArray mirrored(156, '\0');
    mirrored[0] = '\xF0';
    mirrored[1] = '\x01';
    mirrored[2] = '\x80';

    struct Case {
        bool flag, mirror;
        QByteArray sent;
        QList<quint32> asked;
    };
    // The count is asked for only when both flags are set. In the other two rows the single 0 is
    // the raster line itself.
    const Case cases[] = {
        {false, true, plain, {0}},
        {true, false, plain, {0}},
        {true, true, mirrored, {kMirrorByteCountCode, 0}},
    };
    for (const Case& c : cases) {
        // Setting the flag also discards the stored count, which is why the last row is certain to
        // show the count request.
        CEPrinter::SetMirrorPrint(c.flag);
        driver.clear();
        EXPECT_EQ(CEPrinter::PrintRasterLine(line.data(), c.mirror), 156);
        const auto requests = driver.requests();
        // last() must not be called on an empty list, so the test stops here if nothing was sent.
        ASSERT_FALSE(requests.isEmpty());
        EXPECT_EQ(requests.last().kind, platform::FrameKind::Write);
        EXPECT_EQ(requests.last().input, c.sent);
        EXPECT_EQ(codes(), c.asked);
    }
}

// The mirror byte count is asked at the first mirrored line of a page and after the flag is set again;
// a count that changes between pages is followed.
TEST_F(FacadeWithDriver, TheMirrorCountIsAskedOncePerPage) {
    start(56);
    std::array<quint8, 156> line{};
    line[0] = 0x01;
    line[1] = 0x80;
    CEPrinter::SetMirrorPrint(true);
    // Changes the driver's answer and empties the list, so the next comparison starts from
    // nothing.
    const auto mirrorCountIs = [this](quint32 count) {
        driver.answerWith(kMirrorByteCountCode, le32(count));
        driver.clear();
    };
    // The first two bytes are enough to tell the counts apart: a count of 2 gives 01 80 and a
    // count of 1 gives 80 00.
    const auto head = [this] { return driver.requests().last().input.left(2); };

    mirrorCountIs(2);
    CEPrinter::PrintRasterLine(line.data(), true);
    CEPrinter::PrintRasterLine(line.data(), true);
    // Two lines but one question: the second line uses the count kept from the first.
    EXPECT_EQ(codes(), (QList<quint32>{kMirrorByteCountCode, 0, 0}));
    // 01 80 mirrored over two bytes happens to give 01 80 again, since each byte reversed is the
    // other one. It still proves the count, as one mirrored byte would leave 80 00.
    EXPECT_EQ(head(), QByteArray("\x01\x80", 2));

    // StartPage and StartDoc must each make the next mirrored line ask again. Their own requests
    // are cleared before the line is printed, so they do not appear in the comparison.
    for (const auto& [what, newPage] :
         {std::pair{"page", &CEPrinter::StartPage}, {"document", &CEPrinter::StartDoc}}) {
        SCOPED_TRACE(what);
        mirrorCountIs(1);
        newPage();
        driver.clear();
        CEPrinter::PrintRasterLine(line.data(), true);
        EXPECT_EQ(codes(), (QList<quint32>{kMirrorByteCountCode, 0}));
        // The length is given explicitly because the text holds a zero byte, at which the
        // constructor would otherwise stop.
        EXPECT_EQ(head(), QByteArray("\x80\x00", 2)); // only byte 0, bits reversed
        // The driver now says 2 while the facade still holds 1, so the next line shows whether the
        // stored count or the driver's is used.
        mirrorCountIs(2);
    }

    CEPrinter::PrintRasterLine(line.data(), true);
    CEPrinter::SetMirrorPrint(true);
    CEPrinter::PrintRasterLine(line.data(), true);
    // The first line asks nothing and uses the stored count. After SetMirrorPrint() the next line
    // asks again, and its 01 80 below shows that the new count of 2 was used.
    EXPECT_EQ(codes(), (QList<quint32>{0, kMirrorByteCountCode, 0}));
    EXPECT_EQ(head(), QByteArray("\x01\x80", 2));
}

TEST_F(FacadeWithDriver, AMirrorCountBeyondTheLineIsClampedToIt) {
    start(56);
    // Far more than the 156 bytes the caller passes. Without the clamp the reversal would start
    // reading well behind the line.
    driver.answerWith(kMirrorByteCountCode, le32(100000));
    std::array<quint8, 156> line{};
    line[0] = 0x01;
    line[155] = 0x03;
    CEPrinter::SetMirrorPrint(true);
    driver.clear();
    EXPECT_EQ(CEPrinter::PrintRasterLine(line.data(), true), 156);
    const QByteArray sent = driver.requests().last().input;
    ASSERT_EQ(sent.size(), 156);
    // With the count clamped to 156 the last byte goes first: 0x03 reversed is 0xC0. The first
    // byte goes last, and 0x01 becomes 0x80.
    EXPECT_EQ(quint8(sent[0]), 0xC0);
    EXPECT_EQ(quint8(sent[155]), 0x80);
}

TEST_F(FacadeWithDriver, ADriverLineWiderThanTheFacadesNeverReadsPastTheCallersLine) {
    // 2400 dots make 300 bytes, while type 56 has 1248 dots and so 156 bytes.
    start(56, 2400); // the driver's 300 bytes against the facade's 156
    std::array<quint8, 156> line;
    // A fill other than zero lets the check tell the caller's bytes from the padding.
    line.fill(0xAB);
    // The result is the length of the caller's line and not the 300 bytes that were sent.
    EXPECT_EQ(CEPrinter::PrintRasterLine(line.data(), false), 156);
    const QByteArray sent = driver.requests().last().input;
    ASSERT_EQ(sent.size(), 300);
    EXPECT_EQ(sent.left(156), QByteArray(156, '\xAB'));
    // The remaining 300 - 156 = 144 bytes are zero, so nothing from behind the caller's buffer
    // reaches the driver.
    EXPECT_EQ(sent.mid(156), QByteArray(144, '\0'));
}

TEST_F(FacadeWithDriver, EjectAndCutByType) {
    struct Case {
        quint8 type;
        bool printing, ejectSucceeds;
        QList<quint32> asked;
    };
    // Type 56 first asks whether it is printing and does nothing more if so; type 60 goes straight
    // to the eject. For both, cutting is a fallback, sent only when the eject request fails.
    const Case cases[] = {
        {56, true, true, {kIsPrintingCode}},
        {56, false, true, {kIsPrintingCode, kEjectLabelCode}},
        {56, false, false, {kIsPrintingCode, kEjectLabelCode, kStartCuttingCode}},
        {60, true, true, {kEjectLabelCode}},
        {60, true, false, {kEjectLabelCode, kStartCuttingCode}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " printing " << c.printing);
        start(c.type);
        driver.setResponder([&c](const RecordingDevice::Request& r) -> std::optional<QByteArray> {
            if (r.code == kIsPrintingCode)
                return RecordingDevice::reply(true, 4, le32(c.printing));
            // Every request other than the eject succeeds, so the row's ejectSucceeds alone
            // decides whether the fallback is taken.
            return RecordingDevice::reply(r.code != kEjectLabelCode || c.ejectSucceeds, 0, {});
        });
        // The result is 1 on every path, even when nothing was ejected because the printer was
        // busy.
        EXPECT_EQ(CEPrinter::EjectAndCut(), 1);
        EXPECT_EQ(codes(), c.asked);
        // The responder refers to this row and answers requests it does not know with no data. It
        // is removed here so that the next start() gets its record and capability from the fixed
        // answers.
        driver.setResponder(nullptr);
        CEPrinter::Destroy();
    }
}

TEST_F(FacadeWithDriver, DrawCutMarksByType) {
    for (quint8 type : {56, 57, 60, 63}) {
        start(type);
        EXPECT_EQ(CEPrinter::DrawCutMarks(), 1);
        const bool allowed = type != 57 && type != 63;
        // Types 57 and 63 send nothing, although the call returns 1 for them as well.
        EXPECT_EQ(codes(), allowed ? QList<quint32>{kDrawCutMarksCode} : QList<quint32>{}) << int(type);
        CEPrinter::Destroy();
    }
}

TEST_F(FacadeWithDriver, InitialisationReadsTheRecordAndTheCapability) {
    // Calls Create() directly instead of start(), which would clear the very requests this test
    // looks at.
    driver.answerWith(kRdwCode, rdwRecord(60));
    CEPrinter::Create();
    // The record is asked for twice, after the raster dots and before the capability. A change to
    // what Create() reads, or to the order, has to be repeated here.
    EXPECT_EQ(codes(), (QList<quint32>{kRasterDotsCode, kRdwCode, kRdwCode, kXYCutCapabilityCode}));
    EXPECT_EQ(CEPrinter::StartDoc(), 1);
}

TEST_F(FacadeWithDriver, AFailedRequestGivesTheClientsPresetThroughTheFacade) {
    start(56);
    // Set after start(), so the session itself opens normally and only the calls below fail.
    driver.answerFailure();
    EXPECT_EQ(CEPrinter::PrinterDensity(), 0.5);
    EXPECT_EQ(CEPrinter::GetEpotVal(1), 0xFFFFFFFFu);
    EXPECT_FALSE(CEPrinter::IsRibbonSmartCellDetected());
    // A failed question counts as no, so all of CheckForDone()'s questions pass and it reports
    // done. A loop waiting for the end of a print therefore ends when the driver stops answering.
    EXPECT_TRUE(CEPrinter::CheckForDone());
    QString first = QStringLiteral("old"), second = QStringLiteral("old");
    CEPrinter::GetSupplyName(first, second);
    // Both old texts are replaced by empty ones, which leaves just the comma between them.
    EXPECT_EQ(summary(first, second), QStringLiteral(","));
    quint32 a = 1, b = 2;
    CEPrinter::GetLifetimeInfo(a, b);
    // Unlike the supply name, the caller's lifetime values are left as they were. The resistor
    // value below is different again and is set to 0.
    EXPECT_EQ(summary(a, b), QStringLiteral("1,2"));
    int resistor = 9;
    CEPrinter::GetPHResistorValue(resistor);
    EXPECT_EQ(resistor, 0);
}

TEST_F(FacadeWithDriver, TheSupplyNameComesFromTheMemoryCell) {
    start(56);
    QByteArray cell(272, '\0');
    // The two numbers appear in the result in the opposite order to their place in the cell: the
    // first name comes from offset 131 and the second from offset 3, each with a Y in front.
    cell.replace(3, 4, le32(1042));
    cell.replace(131, 4, le32(7));
    driver.answerWith(0x0018608C, cell);
    QString first, second;
    CEPrinter::GetSupplyName(first, second);
    EXPECT_EQ(summary(first, second), QStringLiteral("Y7,Y1042"));
}
