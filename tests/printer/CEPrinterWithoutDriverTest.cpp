// The printer facade without a print-engine driver: every fallback, the values of type 56 and the
// emulated record, the lifecycle, and what the facade answers before Create.
#include "DriverTestValues.h"
#include "platform/core/ForcedReset.h"
#include "platform/core/Registry.h"
#include "platform/core/WaitCursor.h"
#include "printer/CEPrinter.h"
#include "support/RecordingDevice.h"
#include "support/TempDevice.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A row pairs one facade call with the text its results should give. Calls of different signatures
// fit one table because each lambda turns its return value and outputs into text through summary,
// which joins several values with commas. One loop can then compare them all as strings.
struct Fallback {
    const char* operation;
    std::function<QString()> call; // the operation, its outputs given other values first
    QString expected;
};

// Builds the text summary gives for n zero values: zeros(4) is "0,0,0,0".
QString zeros(int n) {
    QStringList z;
    for (int i = 0; i < n; ++i)
        z.append(QStringLiteral("0"));
    return z.join(u',');
}

// Fallbacks come in three kinds: a fixed answer, outputs overwritten with fixed values, and
// outputs left as the caller set them. The start values differ from what an overwriting call
// stores, so a row can tell the last two kinds apart. When adding a row, choose start values that
// keep this difference.
std::vector<Fallback> fallbacks() {
    using P = CEPrinter;
    const QString one = QStringLiteral("1"), t = QStringLiteral("true"), f = QStringLiteral("false");
    // This is 4294967295, the unsigned decimal text of 32 set bits, which some calls store when a
    // value can't be read.
    const QString nines = QString::number(0xFFFFFFFFu);
    return {
        {"GetPrinterType", [] { return summary(P::GetPrinterType()); }, QStringLiteral("56")},
        {"GetRasterWidth", [] { return summary(P::GetRasterWidth()); }, QStringLiteral("1248")},
        {"GetPrinterWidth", [] { return summary(P::GetPrinterWidth()); }, QStringLiteral("3")},
        {"GetPrinterDPI", [] { return summary(P::GetPrinterDPI()); }, QStringLiteral("300")},
        {"CheckForDone", [] { return summary(P::CheckForDone()); }, t},
        {"ReadSensors", [] { return summary(P::ReadSensors()); }, QStringLiteral("0")},
        {"GetLifetimeInfo(a, b)",
         [] {
             // Both outputs are overwritten, so neither 1 nor 2 may survive. The overload with
             // three outputs gives the same first two values and adds 100.
             quint32 a = 1, b = 2;
             P::GetLifetimeInfo(a, b);
             return summary(a, b);
         },
         QStringLiteral("10,20000")},
        {"StartDoc", [] { return summary(P::StartDoc()); }, one},
        {"StartPage", [] { return summary(P::StartPage()); }, one},
        {"EndPage", [] { return summary(P::EndPage()); }, one},
        {"EndDoc", [] { return summary(P::EndDoc()); }, one},
        {"SetMirrorPrint", [] { return summary(P::SetMirrorPrint(true)); }, one},
        {"CalibrateSensors",
         [] {
             // The mask comes back as 5 while the call returns 0: the fallback leaves the caller's
             // mask alone.
             quint32 mask = 5;
             const quint32 r = P::CalibrateSensors(mask);
             return summary(r, mask);
         },
         QStringLiteral("0,5")},
        {"GetThermistorTemp", [] { return summary(P::GetThermistorTemp()); }, QStringLiteral("0")},
        {"GetMemCellData", [] { return summary(P::GetMemCellData() == PXAEeprom_Memcell_Data{}); }, t},
        {"GetPEBDimensions()", [] { return summary(P::GetPEBDimensions() == QuartzSensorVariables{}); }, t},
        {"GetKeyboardLayout", [] { return summary(P::GetKeyboardLayout()); }, QStringLiteral("0")},
        {"PrintRasterLine",
         [] {
             // The return value is the line length in bytes: 1248 dots at 8 dots a byte make 156.
             // The buffer has that length because the call takes a pointer without a size.
             const std::array<quint8, 156> line{};
             return summary(P::PrintRasterLine(line.data(), false));
         },
         QStringLiteral("156")},
        {"GetPrinterID", [] { return P::GetPrinterID(); }, QStringLiteral("QRL48")},
        {"GetVersion", [] { return P::GetVersion(); }, QStringLiteral("0")},
        {"GetUISoftwareVersion", [] { return P::GetUISoftwareVersion(); },
         QStringLiteral("No version available")},
        {"IsNexoPrinter", [] { return summary(P::IsNexoPrinter()); }, QStringLiteral("0")},
        {"AbortDoc", [] { return summary(P::AbortDoc()); }, one},
        {"ReverseTape", [] { return summary(P::ReverseTape()); }, one},
        {"SetRibbonColor", [] { return summary(P::SetRibbonColor(3)); }, one},
        {"CalibrateCutter", [] { return summary(P::CalibrateCutter()); }, one},
        {"StartCutPage", [] { return summary(P::StartCutPage()); }, one},
        {"EndCutPage", [] { return summary(P::EndCutPage()); }, one},
        {"EjectAndCut", [] { return summary(P::EjectAndCut()); }, one},
        {"DrawCutMarks", [] { return summary(P::DrawCutMarks()); }, one},
        {"PrinterHasPrintQueue", [] { return summary(P::PrinterHasPrintQueue()); }, f},
        {"PrintJobIsInErrorState", [] { return summary(P::PrintJobIsInErrorState()); }, f},
        {"PrintingJobSameAsStreamingJob", [] { return summary(P::PrintingJobSameAsStreamingJob()); }, f},
        {"EnableCancelCurrentPrintJob", [] { return summary(P::EnableCancelCurrentPrintJob()); }, f},
        {"IsAnyFWError", [] { return summary(P::IsAnyFWError()); }, f},
        {"GetMessagingWindow", [] { return summary(P::GetMessagingWindow()); }, QStringLiteral("0")},
        {"PrinterDensity()", [] { return summary(P::PrinterDensity()); }, QStringLiteral("0.1")},
        {"GetPrintSpeed", [] { return summary(P::GetPrintSpeed()); }, QStringLiteral("0")},
        {"GetInstalledMediaPrintSpeed", [] { return summary(P::GetInstalledMediaPrintSpeed()); },
         QStringLiteral("0")},
        {"GetPrinterMaxPrintSpeed", [] { return summary(P::GetPrinterMaxPrintSpeed()); },
         QStringLiteral("0")},
        {"GetMargins",
         [] {
             std::array<qint32, 4> m{1, 2, 3, 4};
             P::GetMargins(m);
             return summary(m[0], m[1], m[2], m[3]);
         },
         zeros(4)},
        {"GetLifetimeInfo(a, b, c)",
         [] {
             quint32 a = 1, b = 2, c = 3;
             P::GetLifetimeInfo(a, b, c);
             return summary(a, b, c);
         },
         QStringLiteral("10,20000,100")},
        {"UnitOfMeasure", [] { return P::UnitOfMeasure(); }, QString()},
        {"PrinterHasDataHandlers", [] { return summary(P::PrinterHasDataHandlers()); }, f},
        {"DoMonoWrongColor", [] { return summary(P::DoMonoWrongColor(2)); }, f},
        {"IsRibbonSwapInProgress", [] { return summary(P::IsRibbonSwapInProgress()); }, f},
        {"GetColorToPrint",
         [] {
             // The output is not written without a driver, so callers must give it a sensible
             // value beforehand. GetReportedRibbonColor behaves the same way.
             quint32 c = 7;
             P::GetColorToPrint(c);
             return summary(c);
         },
         QStringLiteral("7")},
        {"GetReportedRibbonColor",
         [] {
             quint32 c = 8;
             P::GetReportedRibbonColor(c);
             return summary(c);
         },
         QStringLiteral("8")},
        {"CheckNewRibbonColor", [] { return summary(P::CheckNewRibbonColor()); }, f},
        {"IsRibbonSmartCellDetected", [] { return summary(P::IsRibbonSmartCellDetected()); }, t},
        {"GetRandBNumber",
         [] {
             // The false result goes with untouched outputs here, whereas GetPEBDimensions with
             // four outputs also returns false but overwrites them.
             quint32 r = 3, b = 4;
             const bool ok = P::GetRandBNumber(r, b);
             return summary(ok, r, b);
         },
         QStringLiteral("false,3,4")},
        {"GetRibbonInfoOfFirstPrint", [] { return summary(P::GetRibbonInfoOfFirstPrint()); },
         QStringLiteral("0")},
        {"GetSupplyName",
         [] {
             QString first = QStringLiteral("a"), second = QStringLiteral("b");
             P::GetSupplyName(first, second);
             return summary(first, second);
         },
         QStringLiteral("a,b")},
        {"GetCutTearMediaOptions",
         [] {
             // Both flags start as false because the fallback sets them to true; starting with
             // true would hide a call that writes nothing.
             bool cut = false, tear = false;
             P::GetCutTearMediaOptions(cut, tear);
             return summary(cut, tear);
         },
         QStringLiteral("true,true")},
        {"GetLeadingEdgeSensorIntensity", [] { return summary(P::GetLeadingEdgeSensorIntensity()); },
         QStringLiteral("0")},
        {"GetEdgeNotchSensorIntensity", [] { return summary(P::GetEdgeNotchSensorIntensity()); },
         QStringLiteral("0")},
        {"GetPHResistorValue",
         [] {
             int v = 9;
             P::GetPHResistorValue(v);
             return summary(v);
         },
         QStringLiteral("0")},
        {"GetColorSensorPots",
         [] {
             quint8 a = 1, b = 2, c = 3, d = 4;
             P::GetColorSensorPots(a, b, c, d);
             return summary(a, b, c, d);
         },
         zeros(4)},
        {"GetEpotVal", [] { return summary(P::GetEpotVal(2)); }, nines},
        {"GetWRNAnalogSensorValues",
         [] {
             std::array<quint8, 4> v{1, 2, 3, 4};
             P::GetWRNAnalogSensorValues(v);
             return summary(v[0], v[1], v[2], v[3]);
         },
         zeros(4)},
        {"GetWRNXYForceValues",
         [] {
             std::array<qint32, 2> v{1, 2};
             P::GetWRNXYForceValues(v);
             return summary(v[0], v[1]);
         },
         zeros(2)},
        {"GetWRNRegistrationMarkSensorValues",
         [] {
             std::array<quint8, 3> v{1, 2, 3};
             P::GetWRNRegistrationMarkSensorValues(v);
             return summary(v[0], v[1], v[2]);
         },
         zeros(3)},
        {"GetWRNPEBDimensions",
         [] {
             // The nine values are compared as a whole with a zeroed array, so the expected text
             // is a single "true" and not a list of nine.
             std::array<quint32, 9> v{1, 2, 3, 4, 5, 6, 7, 8, 9};
             P::GetWRNPEBDimensions(v);
             return summary(v == std::array<quint32, 9>{});
         },
         t},
        {"GetPEBDimensions(five)",
         [] {
             // This overload clears its outputs to zero and reports no result. The one with four
             // outputs stores 4294967295 in each and returns false, so the two fallbacks are not
             // interchangeable.
             quint32 a = 1, b = 2, c = 3, d = 4, e = 5;
             P::GetPEBDimensions(a, b, c, d, e);
             return summary(a, b, c, d, e);
         },
         zeros(5)},
        {"GetPEBDimensions(four)",
         [] {
             quint32 a = 1, b = 2, c = 3, d = 4;
             const bool ok = P::GetPEBDimensions(a, b, c, d);
             return summary(ok, a, b, c, d);
         },
         QStringList{f, nines, nines, nines, nines}.join(u',')},
        {"GetFactoryPEBDimensions",
         [] {
             quint32 a = 1, b = 2, c = 3, d = 4;
             const bool ok = P::GetFactoryPEBDimensions(a, b, c, d);
             return summary(ok, a, b, c, d);
         },
         QStringList{f, nines, nines, nines, nines}.join(u',')},
        {"SetPEBDimensions(four)",
         [] {
             quint32 a = 1, b = 2, c = 3, d = 4;
             return summary(P::SetPEBDimensions(a, b, c, d));
         },
         f},
        {"GetCutterSpeed", [] { return summary(P::GetCutterSpeed()); }, QStringLiteral("0")},
        {"GetXYCutCapability", [] { return summary(P::GetXYCutCapability()); }, QStringLiteral("0")},
        {"GetXYCutterHeadForce", [] { return summary(P::GetXYCutterHeadForce()); }, QStringLiteral("0")},
        {"GetXYCutBladeHeight", [] { return summary(P::GetXYCutBladeHeight()); }, QStringLiteral("0")},
        {"PrinterHasXYCutter", [] { return summary(P::PrinterHasXYCutter()); }, QStringLiteral("0")},
    };
}

// GoogleTest builds the member dev before SetUp and destroys it after TearDown, so the temporary
// device is there for the whole life of the printer object. Tests may call Destroy themselves,
// since a further call in TearDown does nothing.
class FacadeWithoutDriver : public testing::Test {
protected:
    void SetUp() override { CEPrinter::Create(); }
    void TearDown() override { CEPrinter::Destroy(); }

    TempDevice dev;
};

} // namespace

TEST_F(FacadeWithoutDriver, EveryOperationAnswersItsFallback) {
    // All rows run in table order on one printer object, so a row that changed its state would
    // affect those after it. EXPECT_EQ lets the loop go on after a mismatch, and the operation's
    // name tells which row failed.
    for (const Fallback& row : fallbacks())
        EXPECT_EQ(row.call(), row.expected) << row.operation;
}

TEST_F(FacadeWithoutDriver, TypeFiftySixValuesAndCapabilities) {
    // Both limits, 0.5 and 120, are exact in binary floating point, so plain equality is enough.
    EXPECT_EQ(CEPrinter::GetMinLabelLength(), 0.5f);
    EXPECT_EQ(CEPrinter::GetMaxLabelLength(), 120.0f);
    EXPECT_EQ(CEPrinter::GetCleanPrintheadReminderInches(), 3600);
    EXPECT_EQ(CEPrinter::GetMinCutTextSize(), 500);
    EXPECT_TRUE(CEPrinter::DisplayCutterCleaningMessage());
    EXPECT_EQ(CEPrinter::PrinterIsMonochrome(), 1);
    EXPECT_EQ(CEPrinter::PrinterIsSpotColor(), 0);
    EXPECT_EQ(CEPrinter::PrinterUSBPacketSize(), 64u);
    EXPECT_TRUE(CEPrinter::PrinterHasFullUI());
    EXPECT_TRUE(CEPrinter::PrinterSupportsXJT());
    EXPECT_TRUE(CEPrinter::PrinterNeedsWaitingAtEndOfLabel());
    EXPECT_FALSE(CEPrinter::PrinterIsWrnPlatform());
    EXPECT_FALSE(CEPrinter::PrinterHasOkapiSleepSettings());
}

TEST_F(FacadeWithoutDriver, GetRDWDataHandsOutTheEmulatedRecord) {
    std::array<quint8, 255> record;
    // The filler shows which bytes are really written: the zero expected at byte 207 can't be a
    // leftover of the buffer.
    record.fill(0xEE);
    EXPECT_EQ(CEPrinter::GetRDWData(record.data()), 1);
    EXPECT_EQ(record[2], 56);
    EXPECT_EQ(record[56], 44);
    EXPECT_EQ(record[57], 1);
    EXPECT_EQ(record[84], 1);
    EXPECT_EQ(record[89], 33);
    // For one panel the serial would start at byte 207, so a zero there means that none was
    // placed.
    EXPECT_EQ(record[207], 0) << "the emulated record gets no serial";
}

TEST_F(FacadeWithoutDriver, TheEmulatedSupplyRebuildsTheRecordAndStartsAtZeroWithEachObject) {
    EXPECT_EQ(CEPrinter::CurrentDummySupply(), eDummySupply0);
    // Choosing a supply affects the next record handed out: byte 84 goes from one panel to four
    // without a new Create.
    CEPrinter::CurrentDummySupply(eDummySupply9);
    EXPECT_EQ(CEPrinter::CurrentDummySupply(), eDummySupply9);
    std::array<quint8, 255> record{};
    CEPrinter::GetRDWData(record.data());
    EXPECT_EQ(record[84], 4);
    EXPECT_EQ(record[85], 200);
    EXPECT_EQ(CEPrinter::GetPrinterWidth(), ePrinterWidth3) << "the specific values are not worked out again";

    // The chosen supply belongs to the object, unlike the serial texts, and is lost with it. The
    // panel count 1 in the next record confirms that the record is built from supply 0 again.
    CEPrinter::Destroy();
    CEPrinter::Create();
    EXPECT_EQ(CEPrinter::CurrentDummySupply(), eDummySupply0);
    CEPrinter::GetRDWData(record.data());
    EXPECT_EQ(record[84], 1);
}

TEST_F(FacadeWithoutDriver, CreateAndDestroyAreIdempotent) {
    CEPrinter* first = CEPrinter::GetCEPrinterInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetCEPrinterObject(), first);
    // A second Create must keep the existing object, or pointers already handed out would dangle.
    CEPrinter::Create();
    EXPECT_EQ(CEPrinter::GetCEPrinterInstance(), first);
    // The first call removes the object and the second finds none. TearDown later makes a third
    // call, which must be harmless too.
    CEPrinter::Destroy();
    CEPrinter::Destroy();
    EXPECT_EQ(GetCEPrinterObject(), nullptr);
    EXPECT_EQ(CEPrinter::StartDoc(), 1) << "the default return value stays 1 once initialised";
}

TEST_F(FacadeWithoutDriver, TheKeyboardRequestsNeedThePrintEngine) {
    // The object from SetUp was created with no device present. It is dropped so that the next
    // Create takes place with the keyboard device there.
    CEPrinter::Destroy();
    RecordingDevice keyboardOnly({QStringLiteral("KBD1")});
    CEPrinter::Create();
    eKeyboardLayout_t layout{3};
    CEPrinter::SetKeyboardLayout(layout);
    // Layout 3 was set, but the zero value comes back: without the print engine the set call
    // stores nothing that the get call would return.
    EXPECT_EQ(CEPrinter::GetKeyboardLayout(), eKeyboardLayout_t{});
    // An empty request list shows that neither call reached the keyboard device, although it was
    // present.
    EXPECT_TRUE(keyboardOnly.requests().isEmpty());
    // keyboardOnly ends with the test body, before TearDown runs, so the printer object is
    // destroyed here while the device still exists.
    CEPrinter::Destroy();
}

namespace {

// The handler is a free function without state of its own, so the calls are kept here. Nothing
// empties the list, and the reboot test compares it as a whole, so another test that uses the
// recorder has to clear it first.
QList<bool> gWaitCursor;

void recordWaitCursor(bool show) {
    gWaitCursor.append(show);
}

} // namespace

TEST_F(FacadeWithoutDriver, RebootFlushesTheRegistryAndResetsAtOnceUnderTheWaitCursor) {
    using platform::RegistryRoot;
    // The counts are taken beforehand and compared as differences, because earlier work in the
    // same process may already have flushed either root.
    const auto machineFlushes = platform::registryFlushCount(RegistryRoot::LocalMachine);
    const auto userFlushes = platform::registryFlushCount(RegistryRoot::CurrentUser);
    platform::setWaitCursorHandler(recordWaitCursor);
    CEPrinter::RebootPrinter();
    // The handler is removed before the checks, so a failed ASSERT_TRUE, which leaves the test
    // early, can't leave it installed for later tests.
    platform::setWaitCursorHandler(nullptr);
    EXPECT_EQ(gWaitCursor, (QList<bool>{true, false}));
    EXPECT_EQ(platform::registryFlushCount(RegistryRoot::LocalMachine), machineFlushes + 1);
    EXPECT_EQ(platform::registryFlushCount(RegistryRoot::CurrentUser), userFlushes + 1);
    QFile log(QDir(dev.dir()).filePath(QLatin1String(platform::kForcedResetLog)));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Each reset adds a line to the log, so one line break means exactly one reset.
    EXPECT_EQ(log.readAll().count('\n'), 1);
}

// This test can't use the fixture, whose SetUp calls Create. It must also run before any other
// Create in the process: the default return value changes from -1 to 1 at the first Create and
// Destroy does not set it back.
TEST(FacadeBeforeCreate, AnswersZeroValuesAndTheUninitialisedReturnValue) {
    TempDevice dev;
    EXPECT_EQ(CEPrinter::GetCEPrinterInstance(), nullptr);
    EXPECT_EQ(CEPrinter::StartDoc(), -1);
    EXPECT_EQ(CEPrinter::EjectAndCut(), -1);
    EXPECT_EQ(CEPrinter::SetMirrorPrint(true), -1);
    EXPECT_EQ(CEPrinter::GetRasterWidth(), 0);
    EXPECT_EQ(CEPrinter::GetPrinterWidth(), ePrinterWidth0);
    EXPECT_EQ(CEPrinter::GetMaxLabelLength(), 0.0f);
    EXPECT_FALSE(CEPrinter::DisplayCutterCleaningMessage());
    EXPECT_EQ(CEPrinter::CurrentDummySupply(), eDummySupply0);
    CEPrinter::CurrentDummySupply(eDummySupply4); // no object: nothing to change
    std::array<quint8, 255> record;
    // The buffer is filled with 0xEE because GetRDWData clears it even when it returns 0; a zeroed
    // buffer would not show this.
    record.fill(0xEE);
    EXPECT_EQ(CEPrinter::GetRDWData(record.data()), 0);
    EXPECT_EQ(record, (std::array<quint8, 255>{}));

    const std::array<quint8, 156> line{};
    // With no object the raster width is 0, and so is the line length. Were that 0 remembered, the
    // call after Create would return 0 and not 156.
    EXPECT_EQ(CEPrinter::PrintRasterLine(line.data(), false), 0);
    CEPrinter::Create();
    EXPECT_EQ(CEPrinter::PrintRasterLine(line.data(), false), 156) << "the early call cached nothing";
    CEPrinter::Destroy();
    // The width is asked from the object and falls back to 0 once it is gone, while the line
    // length worked out after Create is kept beyond Destroy.
    EXPECT_EQ(CEPrinter::GetRasterWidth(), 0);
    EXPECT_EQ(CEPrinter::PrintRasterLine(line.data(), false), 156) << "the line length lives on";
}
