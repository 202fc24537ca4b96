// End to end: the test-print screen prints a label through the facade to the driver stand-in, and the
// page the stand-in writes to engine/printed/ holds exactly the dots of the label bitmap, for the cell
// sizes 1, 8, 78 and 1248 and the label lengths 300, 900 and 3600 lines.
#include "PrintScreenTest.h"
#include "diagnostics/CLabelRaster.h"

#include <QDir>
#include <QImage>

namespace {

using platform::ui::Dialog;

struct Label {
    int cellPosition; // slider 1083
    int cellSize;
    int lengthPosition; // slider 1084
    int lines;
};

void PrintTo(const Label& label, std::ostream* out) {
    *out << "cell size " << label.cellSize << ", " << label.lines << " lines";
}

class TestPrintEndToEnd : public PrintScreenTest, public ::testing::WithParamInterface<Label> {};

TEST_P(TestPrintEndToEnd, ThePrintedPageIsTheLabelBitmap) {
    const Label label = GetParam();
    runScreen([&](Dialog& d) {
        slide(d, 1083, label.cellPosition);
        slide(d, 1084, label.lengthPosition);
        EXPECT_EQ(d.control(1081).text(), QString::number(label.cellSize));
        EXPECT_TRUE(ScreenHarness::press(d, 1075));
        EXPECT_TRUE(ScreenHarness::press(d, 1034));
    });
    // Exactly the label's lines, then the done wait, then the end of the document.
    EXPECT_EQ(jobs(), (QStringList{"SetPrintSpeed", "SetRastersBeforePrint", "SetPlatenMotorStepSize",
                                   "StartDoc", "StartPage", QStringLiteral("write x%1").arg(label.lines),
                                   "EndPage", "CheckForDone", "EndDoc"}));

    const QString printed = device.dir() + QStringLiteral("/engine/printed/");
    ASSERT_EQ(QDir(printed).entryList({QStringLiteral("*.png")}, QDir::Files),
              QStringList{QStringLiteral("page-00001.png")});
    const QImage page =
        QImage(printed + QStringLiteral("page-00001.png")).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(page.size(), QSize(1248, label.lines));

    CLabelRaster raster;
    ASSERT_TRUE(raster.Create(1248, 3600));
    raster.SetJob(label.lines, label.cellSize);
    raster.DrawTestPattern();
    const QImage& bitmap = raster.Image();
    // Page pixel (dot d, line j) is bitmap pixel (column j, row H - 1 - d).
    int wrong = 0;
    int black = 0;
    for (int j = 0; j < label.lines; ++j) {
        const uchar* line = page.constScanLine(j);
        for (int dot = 0; dot < 1248; ++dot) {
            const bool dark = line[dot] == 0;
            black += dark;
            wrong += dark != (reinterpret_cast<const quint16*>(bitmap.constScanLine(1247 - dot))[j] == 0);
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(black, 0);
}

std::string labelName(const ::testing::TestParamInfo<Label>& info) {
    return "cell" + std::to_string(info.param.cellSize) + "_lines" + std::to_string(info.param.lines);
}

INSTANTIATE_TEST_SUITE_P(CellSizesAndLengths, TestPrintEndToEnd,
                         ::testing::Values(Label{1, 1, 1, 300}, Label{1, 1, 3, 900}, Label{1, 1, 12, 3600},
                                           Label{8, 8, 1, 300}, Label{8, 8, 3, 900}, Label{8, 8, 12, 3600},
                                           Label{11, 78, 1, 300}, Label{11, 78, 3, 900},
                                           Label{11, 78, 12, 3600}, Label{15, 1248, 1, 300},
                                           Label{15, 1248, 3, 900}, Label{15, 1248, 12, 3600}),
                         labelName);

} // namespace
