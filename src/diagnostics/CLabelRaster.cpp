// The label image, its checkerboard, its raster lines and its scaled copy.
#include "diagnostics/CLabelRaster.h"

#include "platform/core/ResourceSource.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr quint16 kWhite = 0xFFFF; // RGB565
constexpr quint16 kBlack = 0x0000;

constexpr unsigned kCreateFailedText = 1530;

// A count of lines rounded up to a multiple of 32, at least 0 and at most the largest int.
int roundUpTo32(int lines) {
    const qint64 rounded = (qint64{lines} + 31) & ~qint64{31};
    return static_cast<int>(std::clamp<qint64>(rounded, 0, std::numeric_limits<int>::max()));
}

} // namespace

bool CLabelRaster::Create(int rasterWidth, int lines) {
    m_image = QImage();
    m_nPairColumn = -1;
    m_nBlockColumn = -1;
    m_evenLine.fill(0);
    m_oddLine.fill(0);
    const int width = roundUpTo32(lines); // the largest int itself: past it
    if (rasterWidth <= 0 || rasterWidth % 8 != 0 || rasterWidth > kMaxRasterDots || width <= 0 ||
        width == std::numeric_limits<int>::max())
        return false;
    m_image = QImage(width, rasterWidth, QImage::Format_RGB16);
    return !m_image.isNull();
}

QString CLabelRaster::CreateFailedMessage() {
    // The English text where no language library is loaded (the raster serves without a screen too).
    return platform::stringResource(kCreateFailedText,
                                    "Couldn't create bitmap\r\nShutting down...\r\nTry again.");
}

void CLabelRaster::SetJob(int linesPerLabel, int cellSize) {
    m_nShownWidth = roundUpTo32(linesPerLabel);
    m_nCellSize = cellSize;
}

int CLabelRaster::ShownWidth() const {
    return std::min(m_nShownWidth, Width());
}

void CLabelRaster::DrawTestPattern() {
    m_nBlockColumn = -1;
    if (m_image.isNull())
        return;
    const int width = Width();
    const int height = Height();
    const qint64 c = m_nCellSize;
    const qsizetype stride = m_image.bytesPerLine() / qsizetype{sizeof(quint16)};
    auto* const pixels = reinterpret_cast<quint16*>(m_image.bits());
    int row = 0;
    // Each band of c rows is its first row, drawn, and copies of it.
    for (int band = 0; c >= 1 && row + c <= height; ++band, row += static_cast<int>(c)) {
        quint16* const first = pixels + row * stride;
        std::fill_n(first, width, kWhite);
        for (qint64 x = band % 2 == 0 ? 0 : c; x + c <= width; x += 2 * c)
            std::fill_n(first + x, c, kBlack);
        for (qint64 k = 1; k < c; ++k)
            std::memcpy(first + k * stride, first, sizeof(quint16) * static_cast<std::size_t>(width));
    }
    for (; row < height; ++row)
        std::fill_n(pixels + row * stride, width, kWhite);
}

const quint8* CLabelRaster::GetRasterLine(int j) {
    if (j % 2 == 0) {
        buildLinePair(j);
        return m_evenLine.data();
    }
    if (m_nPairColumn != j - 1)
        buildLinePair(j - 1);
    return m_oddLine.data();
}

void CLabelRaster::buildLinePair(int column) {
    m_nPairColumn = column;
    const auto bytes = static_cast<std::size_t>(RasterLineBytes());
    // W is a multiple of 32 and `column` is even: both columns are in the image, or neither.
    if (column < 0 || column >= Width()) {
        std::fill_n(m_evenLine.begin(), bytes, quint8{0});
        std::fill_n(m_oddLine.begin(), bytes, quint8{0});
        return;
    }
    const int block = column - column % kBlockColumns;
    if (m_nBlockColumn != block)
        buildBlock(block);
    const auto offset = static_cast<std::size_t>(column - block) * bytes;
    std::memcpy(m_evenLine.data(), m_block.data() + offset, bytes);
    std::memcpy(m_oddLine.data(), m_block.data() + offset + bytes, bytes);
}

void CLabelRaster::buildBlock(int column) {
    m_nBlockColumn = column;
    // Four pixels to a 64-bit word, pixel l in lane l (bits 16l to 16l + 15).
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    constexpr int kWords = kBlockColumns / 4;
    constexpr quint64 kLow15 = 0x7FFF7FFF7FFF7FFFull;
    constexpr quint64 kTop = 0x8000800080008000ull;
    const int height = Height();
    const uchar* const bits = m_image.constBits() + qsizetype{column} * qsizetype{sizeof(quint16)};
    const qsizetype stride = m_image.bytesPerLine();
    // Byte i of a line holds dots 8i to 8i + 7, rows H - 1 - 8i down to H - 8 - 8i: row H - 8 - 8i + b
    // is its bit b. The bytes are made from the last (the top rows) to the first, so that the rows are
    // read in memory order. A word's four pixels are tested at once: adding 0x7FFF to a pixel's low 15
    // bits carries into bit 15 unless they are 0, so bit 15 of each 16-bit lane ends up set exactly for
    // a pixel that is not 0; shifted down to bit b, the eight rows leave each lane's low byte as the
    // white dots of its column's byte i.
    for (int i = height / 8 - 1; i >= 0; --i) {
        std::array<quint64, kWords> white{};
        const uchar* row = bits + qsizetype{height - 8 - 8 * i} * stride;
        for (int b = 0; b < 8; ++b, row += stride) {
            for (int w = 0; w < kWords; ++w) {
                quint64 pixels;
                std::memcpy(&pixels, row + w * sizeof(pixels), sizeof(pixels));
                white[static_cast<std::size_t>(w)] |=
                    ((((pixels & kLow15) + kLow15) | pixels) & kTop) >> (15 - b);
            }
        }
        for (int w = 0; w < kWords; ++w)
            for (int lane = 0; lane < 4; ++lane)
                m_block[static_cast<std::size_t>(4 * w + lane) * static_cast<std::size_t>(height / 8) +
                        static_cast<std::size_t>(i)] =
                    static_cast<quint8>(~(white[static_cast<std::size_t>(w)] >> (16 * lane)));
    }
}

CRect CLabelRaster::ScaledTarget(const CRect& target) const {
    const int shown = ShownWidth();
    const int width = target.Width();
    const int height = target.Height();
    if (shown <= 0 || Height() <= 0 || width <= 0 || height <= 0)
        return {};
    const double s = static_cast<double>(shown) / Height();
    const double t = static_cast<double>(width) / height;
    CRect r = target;
    if (s > t) {
        const int h = static_cast<int>(width / s);
        const int m = target.top + height / 2;
        r.top = m - h / 2;
        r.bottom = m + h / 2;
    } else {
        const int w = static_cast<int>(height * s);
        const int m = target.left + width / 2;
        r.left = m - w / 2;
        r.right = m + w / 2;
    }
    return r;
}

void CLabelRaster::DrawScaled(QPainter& painter, const CRect& target) const {
    const CRect r = ScaledTarget(target);
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(r.left, r.top, r.Width(), r.Height()), m_image,
                      QRect(0, 0, ShownWidth(), Height()));
    painter.restore();
}
