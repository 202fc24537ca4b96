// What one label asks of the driver, recorded in-process: the screen's opening tells the driver of no
// window; the job sets speed 3000, 60 rasters before print and step size 0, and every raster line it
// sends is the label bitmap's own line, unmirrored.
#include "diagnostics/CLabelRaster.h"
#include "diagnostics/CPrintDlg.h"
#include "printer/CEPrinter.h"
#include "printer/DriverTestValues.h"
#include "support/RecordingDevice.h"
#include "support/ScreenHarness.h"
#include "support/TempDevice.h"

#include <gtest/gtest.h>

namespace {

constexpr quint32 kRdwCode = 0x0018602C;
constexpr quint32 kRasterDotsCode = 0x00186038;
constexpr quint32 kXYCutCapabilityCode = 0x00186748;
constexpr quint32 kDoneQuestions[] = {0x0018605C, 0x00186760, 0x00186060};

struct Setting {
    const char* name;
    quint32 code;
    quint32 value;
};

TEST(PrintJobRequests, FixedSettingsAndTheBitmapsOwnLines) {
    TempDevice device;
    RecordingDevice driver;
    QByteArray rdw(255, '\0');
    rdw[2] = 56; // QRL48, 1248 dots at 300 dpi
    // The resolution is split over two bytes, low byte first: 300 is 1 * 256 + 44, so byte 56
    // holds 44 and byte 57 holds 1.
    rdw[56] = static_cast<char>(300 & 0xFF);
    rdw[57] = static_cast<char>(300 >> 8);
    driver.answerWith(kRdwCode, rdw);
    driver.answerWith(kRasterDotsCode, le32(1248));
    driver.answerWith(kXYCutCapabilityCode, le32(0));
    for (quint32 code : kDoneQuestions)
        driver.answerWith(code, le32(0));
    ScreenHarness harness;
    ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), "EN_"));
    CEPrinter::Create();
    driver.clear();

    CPrintDlg screen;
    screen.SetPauses({0, 0, 0});
    // The script is registered before runModal, which blocks until the screen has closed; by the
    // time it returns, both presses are done.
    harness.whenOpened(CPrintDlg::IDD, [](platform::ui::Dialog& d) {
        EXPECT_TRUE(ScreenHarness::press(d, 1075));
        EXPECT_TRUE(ScreenHarness::press(d, 1034));
    });
    screen.runModal();
    CEPrinter::Destroy();

    const QList<RecordingDevice::Request> requests = driver.requests();
    const Setting settings[] = {
        {"SetMessagingWindow", 0x00186048, 0},
        {"SetPrintSpeed", 0x0018603C, 3000},
        {"SetRastersBeforePrint", 0x00186090, 60},
        {"SetPlatenMotorStepSize", 0x001860F0, 0},
    };
    // Each code's inputs are gathered in the order sent and compared with a list of one, so a
    // setting that is missing, repeated or sent with another value fails under its name.
    for (const Setting& s : settings) {
        QList<QByteArray> inputs;
        for (const auto& r : requests)
            if (r.kind == platform::FrameKind::IoControl && r.code == s.code)
                inputs << r.input;
        EXPECT_EQ(inputs, QList<QByteArray>{le32(s.value)}) << s.name;
    }

    // The expected lines come from a second raster drawn here, not from the screen's own. A line
    // of 1248 dots at eight to the byte is 156 bytes, and the job has 900 of them.
    CLabelRaster raster;
    ASSERT_TRUE(raster.Create(1248, 3600));
    raster.SetJob(900, 8);
    raster.DrawTestPattern();
    QList<QByteArray> expected;
    // This QByteArray constructor copies the bytes, so the list does not depend on what the raster
    // does with its buffer afterwards.
    for (int j = 0; j < 900; ++j)
        expected << QByteArray(reinterpret_cast<const char*>(raster.GetRasterLine(j)), 156);
    QList<QByteArray> sent;
    for (const auto& r : requests)
        if (r.kind == platform::FrameKind::Write)
            sent << r.input;
    // The lists are compared inside EXPECT_TRUE so that a failure prints the number of lines sent,
    // not the contents of 900 lines.
    EXPECT_TRUE(sent == expected) << sent.size() << " lines sent";
}

} // namespace
