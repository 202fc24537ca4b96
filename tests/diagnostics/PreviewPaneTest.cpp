// The preview pane on a widget of its own: grey without a raster, and with one the pattern of the
// current cell size, drawn afresh, scaled into the middle.
#include "diagnostics/CLabelRaster.h"
#include "diagnostics/CPreviewPane.h"
#include "support/ScreenHarness.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QColor kGrey(128, 128, 128);

QImage painted(CPreviewPane& pane, int width, int height) {
    QWidget area;
    area.resize(width, height);
    pane.attach(area);
    return area.grab().toImage();
}

} // namespace

TEST(PreviewPane, WithoutARasterPaintsGrey) {
    const ScreenHarness application;
    CPreviewPane pane;
    const QImage image = painted(pane, 64, 48);
    EXPECT_EQ(image.pixelColor(0, 0), kGrey);
    EXPECT_EQ(image.pixelColor(63, 47), kGrey);
}

TEST(PreviewPane, PaintsTheCurrentCellSizeScaledIntoTheMiddle) {
    const ScreenHarness application;
    CLabelRaster raster;
    ASSERT_TRUE(raster.Create(16, 64));
    raster.SetJob(32, 8);
    raster.DrawTestPattern();
    raster.SetJob(32, 4); // drawn by the paint: 32 x 16 shown, 4 times into rows 16 to 79 of 128 x 96
    CPreviewPane pane;
    pane.SetRaster(&raster);
    const QImage image = painted(pane, 128, 96);
    int wrong = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x) {
            const bool inside = y >= 16 && y < 80;
            const bool black = (x / 16 + (y - 16) / 16) % 2 == 0;
            wrong += image.pixelColor(x, y) != (!inside ? kGrey
                                                : black ? QColor(Qt::black)
                                                        : QColor(Qt::white));
        }
    EXPECT_EQ(wrong, 0);
}
