// The test label: a 16-bit image of a black checkerboard on white, W x H pixels, whose rows are the
// print head's dots (row r is dot H - 1 - r) and whose columns are the raster lines fed through the
// printer. It turns columns into printer raster lines and paints the label scaled for the preview.
// No lock: one thread at a time uses a raster.
#pragma once

#include "platform/core/Geometry.h"

#include <QImage>
#include <QString>
#include <QtGlobal>
#include <array>

class QPainter;

class CLabelRaster final {
public:
    // The widest raster line the printer takes, in dots, and its size in bytes.
    static constexpr int kMaxRasterDots = 8192;
    static constexpr int kLineBufferBytes = kMaxRasterDots / 8;
    // The columns whose lines are built together: a divisor of every image width W.
    static constexpr int kBlockColumns = 32;

    CLabelRaster() = default;
    CLabelRaster(const CLabelRaster&) = delete;
    CLabelRaster& operator=(const CLabelRaster&) = delete;

    // Makes the image: H = `rasterWidth` rows, W = `lines` rounded up to a multiple of 32 columns. False,
    // with no image, when it cannot be made: a raster width that is 0, not a multiple of 8 or above
    // kMaxRasterDots, no lines, or no memory. The owner then shows CreateFailedMessage() and closes.
    bool Create(int rasterWidth, int lines);
    // The text of the plain message box (OK button) for an image that cannot be made.
    static QString CreateFailedMessage();

    // The job the next pattern and preview are for: the shown width W' (the label's lines rounded up to a
    // multiple of 32, at most W) and the cell size in pixels (below 1 draws no cells).
    void SetJob(int linesPerLabel, int cellSize);

    // Fills the image white, then draws the black cells of the checkerboard, whole cells only: the top
    // left cell is black, and bands of fewer than c rows at the bottom or columns at the right stay white.
    void DrawTestPattern();

    // Raster line j, H / 8 bytes (the first dot in bit 7 of byte 0; a set bit prints a dot), valid
    // until the next call; kLineBufferBytes may be read, the bytes past H / 8 are 0. An even j puts
    // lines j and j + 1 of the image as drawn last into the two buffers; the odd line after it comes
    // from that buffer without looking at the image again. A column outside the image gives a blank
    // line. The lines of kBlockColumns columns are built in one pass over their pixels, row by row in
    // memory order, and kept until the image is drawn or made again.
    const quint8* GetRasterLine(int j);

    // Where DrawScaled puts the label in `target`: the largest centred part that keeps the aspect ratio
    // of the W' x H shown columns, by the integer rule of the preview; an empty rectangle when there is
    // no image, no shown column or no room.
    CRect ScaledTarget(const CRect& target) const;
    // Copies columns 0 to W' - 1, all rows, into ScaledTarget(target), pixel by pixel (no smoothing).
    void DrawScaled(QPainter& painter, const CRect& target) const;

    // The image (null before Create or after a failed one): W x H, Format_RGB16, pixel value 0 is black.
    const QImage& Image() const { return m_image; }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    // W', never more than W.
    int ShownWidth() const;
    // The bytes of one raster line: H / 8.
    int RasterLineBytes() const { return Height() / 8; }

private:
    // Puts lines `column` and `column + 1` into the two line buffers.
    void buildLinePair(int column);
    // Builds the lines of the kBlockColumns columns from `column` on into the block, H / 8 bytes each.
    void buildBlock(int column);

    QImage m_image;
    int m_nShownWidth = 0;
    int m_nCellSize = 8;
    int m_nPairColumn = -1;  // the even column whose pair the buffers hold, -1 for none
    int m_nBlockColumn = -1; // the first column whose lines the block holds, -1 for none
    std::array<quint8, kBlockColumns * kLineBufferBytes> m_block{};
    std::array<quint8, kLineBufferBytes> m_evenLine{};
    std::array<quint8, kLineBufferBytes> m_oddLine{};
};
