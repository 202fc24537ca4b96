// The label raster: which images can be made, the checkerboard's whole cells, the raster lines with
// their bit order and buffer pair, and the preview's scaling rule.
#include "diagnostics/CLabelRaster.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

// The cast rests on the 16-bit pixels of Format_RGB16, which the first test checks for each size
// that can be made. The caller keeps y within the image.
const quint16* pixelRow(const CLabelRaster& raster, int y) {
    return reinterpret_cast<const quint16*>(raster.Image().constScanLine(y));
}

// Black in RGB16 is the value 0 and nothing else, so a pixel of a very dark grey would count as
// not black.
bool isBlack(const CLabelRaster& raster, int x, int y) {
    return pixelRow(raster, y)[x] == 0;
}

// Copies the bytes out, because GetRasterLine hands out a buffer that a later call fills again.
// The length follows the raster's height: 16 dots give 2 bytes, 1248 dots give 156.
std::vector<quint8> line(CLabelRaster& raster, int j) {
    const quint8* bytes = raster.GetRasterLine(j);
    return {bytes, bytes + raster.RasterLineBytes()};
}

// A raster of `dots` rows, made for the test print's 3600 lines unless told, with the pattern of cell
// size `c` drawn.
std::unique_ptr<CLabelRaster> drawn(int dots, int c, int lines = 3600) {
    // A fatal ASSERT needs a function returning void, so a failed Create is thrown instead, and
    // the test that asked for the raster fails.
    auto raster = std::make_unique<CLabelRaster>();
    if (!raster->Create(dots, lines))
        throw std::runtime_error("no raster");
    // The job comes before the drawing, since DrawTestPattern takes its cell size from it.
    raster->SetJob(lines, c);
    raster->DrawTestPattern();
    return raster;
}

} // namespace

TEST(LabelRaster, MakesOnlyImagesOfWholeBytesUpTo8192Dots) {
    struct Case {
        int dots;
        int lines;
        int width; // 0: cannot be made
    };
    // The width is the line count rounded up to a multiple of 32: 1 gives 32, 33 gives 64 and 3600
    // gives 113 * 32 = 3616. The dots must be a positive multiple of 8 up to 8192, so 1250 fails
    // for its odd bits and 8200 for its size. Rounding up the largest int would overflow, so that
    // count must be refused too.
    const Case cases[] = {
        {1248, 3600, 3616}, {16, 3600, 3616}, {8, 1, 32},     {8192, 32, 32},
        {1248, 33, 64},     {0, 3600, 0},     {-8, 3600, 0},  {1250, 3600, 0},
        {8200, 3600, 0},    {1248, 0, 0},     {1248, -31, 0}, {8, std::numeric_limits<int>::max(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dots << " dots, " << c.lines << " lines");
        CLabelRaster raster;
        // Each case starts from a raster that already has an image. A refused Create must
        // therefore drop the old one: width and height go to 0 and the image becomes null.
        ASSERT_TRUE(raster.Create(8, 32));
        EXPECT_EQ(raster.Create(c.dots, c.lines), c.width > 0);
        EXPECT_EQ(raster.Width(), c.width);
        EXPECT_EQ(raster.Height(), c.width > 0 ? c.dots : 0);
        EXPECT_EQ(raster.Image().isNull(), c.width == 0);
        if (c.width > 0) {
            EXPECT_EQ(raster.Image().format(), QImage::Format_RGB16);
        }
    }
    EXPECT_EQ(CLabelRaster::CreateFailedMessage(),
              QStringLiteral("Couldn't create bitmap\r\nShutting down...\r\nTry again."));
}

TEST(LabelRaster, WithoutAnImageNothingIsDrawnAndLinesAreEmpty) {
    CLabelRaster raster;
    raster.SetJob(900, 8);
    raster.DrawTestPattern();
    EXPECT_EQ(raster.RasterLineBytes(), 0);
    const quint8* bytes = raster.GetRasterLine(0);
    // Even with RasterLineBytes() at 0 the returned pointer leads to a full buffer of
    // kLineBufferBytes zeros, so the caller gets readable memory and not null.
    EXPECT_EQ(std::vector<quint8>(bytes, bytes + CLabelRaster::kLineBufferBytes),
              std::vector<quint8>(CLabelRaster::kLineBufferBytes, 0));
    EXPECT_EQ(raster.ScaledTarget(CRect{0, 0, 480, 480}), CRect{});
}

// Every pixel against the checkerboard: cell (x / c, y / c) is black when its coordinates add up to an
// even number and it lies wholly within the image.
TEST(LabelRaster, DrawsWholeCellsOnlyWithTheTopLeftCellBlack) {
    struct Case {
        int dots;
        int c;
    };
    // Besides sizes that fit exactly, the cases leave a partial cell (1248 = 249 * 5 + 3, 24 = 3 *
    // 7 + 3), use cells larger than the image in one or both directions (17 against 16 rows, 3617
    // against 3616 columns), and give sizes of 0 and below, which must draw no cell.
    const Case cases[] = {{16, 8},  {1248, 1248}, {1248, 5}, {16, 1}, {24, 7},
                          {16, 17}, {1248, 3617}, {16, 0},   {16, -8}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "H = " << k.dots << ", c = " << k.c);
        const auto drawnRaster = drawn(k.dots, k.c);
        const CLabelRaster& raster = *drawnRaster;
        const int c = k.c;
        // The division drops the partial cell: for c = 5, 1248 / 5 * 5 = 1245 rows and 3616 / 5 *
        // 5 = 3615 columns. Without a positive c both limits are 0, and the pixel test below then
        // stops at y < fullRows before it divides by c.
        const int fullRows = c > 0 ? k.dots / c * c : 0;
        const int fullColumns = c > 0 ? raster.Width() / c * c : 0;
        // Mismatches are counted and reported once, as the largest case here has 1248 * 3616
        // pixels, over four million.
        int wrong = 0;
        for (int y = 0; y < raster.Height(); ++y) {
            const quint16* row = pixelRow(raster, y);
            for (int x = 0; x < raster.Width(); ++x)
                wrong += (row[x] == 0) != (y < fullRows && x < fullColumns && (x / c + y / c) % 2 == 0);
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(LabelRaster, TheSpecifiedPatterns) {
    const auto h16 = drawn(16, 8);
    // Columns 3600 to 3607 are cell 3600 / 8 = 450, an even one. They lie beyond the 3600 lines
    // asked for, so the pattern has to cover the padding up to 3616 as well.
    for (int x : {0, 7, 16, 23, 3600, 3607}) {
        EXPECT_TRUE(isBlack(*h16, x, 0) && isBlack(*h16, x, 7)) << x;
        EXPECT_FALSE(isBlack(*h16, x, 8) || isBlack(*h16, x, 15)) << x;
    }
    for (int x : {8, 15, 24, 31, 3608, 3615}) {
        EXPECT_FALSE(isBlack(*h16, x, 0) || isBlack(*h16, x, 7)) << x;
        EXPECT_TRUE(isBlack(*h16, x, 8) && isBlack(*h16, x, 15)) << x;
    }
    const auto square = drawn(1248, 1248);
    EXPECT_TRUE(isBlack(*square, 0, 0) && isBlack(*square, 1247, 1247));
    // Two whole cells fit across, 2 * 1248 = 2496. The third would be black by its number, but
    // only 1120 columns are left for it, so column 2496 stays white.
    EXPECT_FALSE(isBlack(*square, 1248, 0) || isBlack(*square, 2496, 0) || isBlack(*square, 3615, 1247));
}

TEST(LabelRaster, RasterLinesOfThePatterns) {
    const auto h16 = drawn(16, 8);
    EXPECT_EQ(line(*h16, 0), (std::vector<quint8>{0x00, 0xFF})); // row 7 is dot 8
    EXPECT_EQ(line(*h16, 8), (std::vector<quint8>{0xFF, 0x00}));
    // Column 3615 is in cell 451, an odd one like the cell of column 8, so both lines have the
    // same bytes.
    EXPECT_EQ(line(*h16, 3615), (std::vector<quint8>{0xFF, 0x00}));

    const auto ones = drawn(16, 1);
    EXPECT_EQ(line(*ones, 0), (std::vector<quint8>{0x55, 0x55})); // dot 15 is row 0, black in column 0
    EXPECT_EQ(line(*ones, 1), (std::vector<quint8>{0xAA, 0xAA}));

    const auto square = drawn(1248, 1248);
    const std::vector<quint8> black(156, 0xFF);
    const std::vector<quint8> white(156, 0x00);
    EXPECT_EQ(line(*square, 0), black);
    EXPECT_EQ(line(*square, 1247), black);
    EXPECT_EQ(line(*square, 1248), white);
    EXPECT_EQ(line(*square, 3615), white);

    // 113 cells of 32 would fit across, but none fits into 16 rows, so no line may have a black
    // dot.
    const auto tooLarge = drawn(16, 32);
    for (int j = 0; j < 3616; ++j)
        ASSERT_EQ(line(*tooLarge, j), std::vector<quint8>(2, 0x00)) << j;

    const auto fives = drawn(1248, 5); // 1248 = 249 * 5 + 3: rows 1245 to 1247, dots 0 to 2
    int blackLines = 0;
    for (int j = 0; j < 3616; ++j) {
        const quint8* bytes = fives->GetRasterLine(j);
        // 0xE0 picks bits 7 to 5, which are dots 0 to 2. They show the three rows under the last
        // whole cell and must be white in each line.
        ASSERT_EQ(bytes[0] & 0xE0, 0) << j;
        // Row 1244 is in cell row 1244 / 5 = 248, an even one, so it is black where the cell
        // column is even too.
        blackLines += (bytes[0] & 0x10) != 0; // dot 3, row 1244, black in every other cell column
    }
    EXPECT_EQ(blackLines, 1810); // the 362 even cell columns of the 723 whole ones, 5 lines each
}

// Dot d is bit 7 - d % 8 of byte d / 8 and shows row H - 1 - d of the line's column.
TEST(LabelRaster, EveryDotOfEveryLineIsItsPixel) {
    for (const auto& [dots, c, lines] :
         {std::tuple{16, 3, 3600}, {24, 7, 3600}, {1248, 78, 3600}, {8192, 100, 64}}) {
        SCOPED_TRACE(testing::Message() << "H = " << dots << ", c = " << c);
        const auto raster = drawn(dots, c, lines);
        int wrong = 0;
        for (int j = 0; j < raster->Width(); ++j) {
            const quint8* bytes = raster->GetRasterLine(j);
            // With 16 dots, dot 9 is bit 6 of byte 1 and shows row 6. The last dot, 15, shows row
            // 0, so a line runs from the bottom of the image to its top.
            for (int d = 0; d < dots; ++d)
                wrong += (((bytes[d / 8] >> (7 - d % 8)) & 1) != 0) != isBlack(*raster, j, dots - 1 - d);
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Lines are built many columns at a time; whatever the order they are asked in, each is its own column
// of the image drawn last, also after the raster is made again with another height.
TEST(LabelRaster, LinesAskedOutOfOrderAreTheirColumns) {
    const auto inOrder = drawn(1248, 7);
    const auto scattered = drawn(1248, 7);
    // The columns sit on both sides of multiples of 32, such as 31 and 32, 95 and 96, or 3583 and
    // 3584. Column 1 is asked for twice, first straight after 2.
    for (int j : {3615, 0, 64, 33, 62, 2, 1, 31, 32, 3584, 3583, 30, 95, 96, 1}) {
        const std::vector<quint8> expected = line(*inOrder, j);
        EXPECT_EQ(line(*scattered, j), expected) << j;
    }

    CLabelRaster raster;
    ASSERT_TRUE(raster.Create(16, 3600));
    raster.SetJob(3600, 8);
    raster.DrawTestPattern();
    EXPECT_EQ(line(raster, 0), (std::vector<quint8>{0x00, 0xFF}));
    ASSERT_TRUE(raster.Create(24, 3600));
    // SetJob is not called again, so the cell size of 8 has to outlive the second Create. Only the
    // drawing must be repeated for the new image.
    raster.DrawTestPattern();
    EXPECT_EQ(line(raster, 0), (std::vector<quint8>{0xFF, 0x00, 0xFF})); // rows 23 to 16, 15 to 8, 7 to 0
    EXPECT_EQ(line(raster, 9), (std::vector<quint8>{0x00, 0xFF, 0x00}));
}

TEST(LabelRaster, AnOddLineComesFromTheBufferOfTheLineBefore) {
    const auto raster = drawn(16, 8);
    const quint8* line0 = raster->GetRasterLine(0);
    raster->SetJob(3600, 1); // lines 0 and 1 would now be 0x55 and 0xAA
    raster->DrawTestPattern();
    const quint8* line1 = raster->GetRasterLine(1);
    EXPECT_NE(line1, line0);
    EXPECT_EQ(std::vector<quint8>(line1, line1 + 2), (std::vector<quint8>{0x00, 0xFF}));
    EXPECT_EQ(std::vector<quint8>(line0, line0 + 2), (std::vector<quint8>{0x00, 0xFF}));
    // An even line fills the pair afresh: the addresses stay as they were, and the contents now
    // come from the new pattern.
    EXPECT_EQ(raster->GetRasterLine(2), line0);
    EXPECT_EQ(line(*raster, 2), (std::vector<quint8>{0x55, 0x55}));
    EXPECT_EQ(raster->GetRasterLine(3), line1);
    EXPECT_EQ(line(*raster, 3), (std::vector<quint8>{0xAA, 0xAA}));
}

TEST(LabelRaster, AnOddLineAskedForFirstIsStillItsOwn) {
    const auto raster = drawn(16, 8);
    EXPECT_EQ(line(*raster, 9), (std::vector<quint8>{0xFF, 0x00}));
    EXPECT_EQ(line(*raster, 17), (std::vector<quint8>{0x00, 0xFF}));
}

TEST(LabelRaster, ColumnsOutsideTheImageGiveBlankLinesAndTheBufferTailStaysZero) {
    const auto raster = drawn(16, 1);
    for (int j : {-2, -1, 3616, 3617, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        raster->GetRasterLine(0);
        EXPECT_EQ(line(*raster, j), std::vector<quint8>(2, 0x00)) << j;
    }
    const quint8* bytes = raster->GetRasterLine(0);
    EXPECT_EQ(std::vector<quint8>(bytes + 2, bytes + CLabelRaster::kLineBufferBytes),
              std::vector<quint8>(CLabelRaster::kLineBufferBytes - 2, 0));
}

TEST(LabelRaster, ScaledTargetsKeepTheAspectRatioByTheIntegerRule) {
    struct Case {
        const char* name;
        int lines;
        CRect target;
        CRect placed;
    };
    // The shorter fit decides, and half the size is taken to each side of the centre. For 800 x
    // 300 at 900 lines, w = 300 * 928 / 1248 = 223, its half is 111, and the edges are 400 - 111 =
    // 289 and 400 + 111 = 511.
    const Case cases[] = {
        // 928 x 1248: w = 480 * 928 / 1248 = 356.9, left = 240 - 178
        {"900 lines, square: full height, centred across", 900, {0, 0, 480, 480}, {62, 0, 418, 480}},
        // w = 297.4 gives 297, and the halving leaves 2 * 148
        {"900 lines, square with an odd width", 900, {0, 0, 400, 400}, {52, 0, 348, 400}},
        {"900 lines, wide: full height", 900, {0, 0, 800, 300}, {289, 0, 511, 300}},
        {"900 lines, square away from the corner", 900, {100, 50, 580, 530}, {162, 50, 518, 530}},
        // 3616 x 1248: h = 480 * 1248 / 3616 = 165.7, top = 240 - 82
        {"3600 lines, square: full width, centred down", 3600, {0, 0, 480, 480}, {0, 158, 480, 322}},
        {"3600 lines, wide: full width", 3600, {0, 0, 800, 480}, {0, 102, 800, 378}},
        {"3600 lines, wider than the label: full height", 3600, {0, 0, 800, 200}, {111, 0, 689, 200}},
        {"the same ratio: the whole target", 1248, {0, 0, 300, 300}, {0, 0, 300, 300}},
        {"an empty target", 900, {10, 10, 10, 400}, {}},
        {"no shown columns", 0, {0, 0, 480, 480}, {}},
    };
    CLabelRaster raster;
    ASSERT_TRUE(raster.Create(1248, 3600));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The image keeps its 3616 columns throughout, and only the shown part changes: 900 lines
        // show 928 columns, 1248 lines show 1248, which makes the label square.
        raster.SetJob(c.lines, 8);
        const CRect r = raster.ScaledTarget(c.target);
        EXPECT_EQ(r, c.placed) << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom;
    }
    // A job longer than the image shows no more columns than the image has.
    raster.SetJob(9999, 8);
    EXPECT_EQ(raster.ShownWidth(), 3616);
}

TEST(LabelRaster, DrawScaledCopiesTheShownColumnsPixelByPixel) {
    CLabelRaster raster;
    ASSERT_TRUE(raster.Create(16, 64));
    raster.SetJob(32, 4); // 32 x 16 shown, scaled 4 times into 128 x 64 in the middle of 128 x 96
    raster.DrawTestPattern();
    QImage target(128, 96, QImage::Format_RGB32);
    target.fill(Qt::red);
    {
        // The inner scope ends the painter before the target's pixels are read.
        QPainter painter(&target);
        raster.DrawScaled(painter, CRect{0, 0, 128, 96});
    }
    int wrong = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x) {
            const bool inside = y >= 16 && y < 80;
            // The colours must match exactly, so the scaling has to repeat each pixel 4 by 4 times
            // without blending it with its neighbours. x / 4 stays below 32, so the raster's other
            // 32 columns must not appear.
            const QColor want = !inside                                ? QColor(Qt::red)
                                : isBlack(raster, x / 4, (y - 16) / 4) ? QColor(Qt::black)
                                                                       : QColor(Qt::white);
            wrong += target.pixelColor(x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
}
