// The label image, its checkerboard, its raster lines and its scaled copy.
#include "diagnostics/CLabelRaster.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr quint16 kWhite = 0xFFFF; // RGB565
constexpr quint16 kBlack = 0x0000;

// A count of lines rounded up to a multiple of 32, at least 0 and at most the largest int.
int roundUpTo32(int lines) {
    const qint64 rounded = (qint64{lines} + 31) & ~qint64{31};
    return static_cast<int>(std::clamp<qint64>(rounded, 0, std::numeric_limits<int>::max()));
}

} // namespace

bool CLabelRaster::Create(int rasterWidth, int lines) {
    m_image = QImage();
    m_nPairColumn = -1;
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
    return QStringLiteral("Couldn't create bitmap\r\nShutting down...\r\nTry again.");
}

void CLabelRaster::SetJob(int linesPerLabel, int cellSize) {
    m_nShownWidth = roundUpTo32(linesPerLabel);
    m_nCellSize = cellSize;
}

int CLabelRaster::ShownWidth() const {
    return std::min(m_nShownWidth, Width());
}

void CLabelRaster::DrawTestPattern() {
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
    const int bytes = RasterLineBytes();
    // W is even and so is `column`: both columns are in the image, or neither.
    if (column < 0 || column >= Width()) {
        std::fill_n(m_evenLine.begin(), bytes, quint8{0});
        std::fill_n(m_oddLine.begin(), bytes, quint8{0});
        return;
    }
    const uchar* const bits = m_image.constBits() + qsizetype{column} * qsizetype{sizeof(quint16)};
    const qsizetype stride = m_image.bytesPerLine();
    // Dot d is row H - 1 - d, in bit 7 - d % 8 of byte d / 8. A row's two pixels are tested in one
    // word: adding 0x7FFF to a pixel's low 15 bits carries into bit 15 unless they are 0, so bit 15 (and
    // bit 31 for `column + 1`) ends up set exactly for a pixel that is not 0. Row k of a byte's eight
    // moves its two bits to 15 - k and 31 - k.
    qsizetype row = Height() - 1;
    for (int i = 0; i < bytes; ++i) {
        quint32 white = 0;
        for (int k = 0; k < 8; ++k, --row) {
            const auto* pixel = reinterpret_cast<const quint16*>(bits + row * stride);
            const quint32 pair = quint32{pixel[0]} | quint32{pixel[1]} << 16;
            white |= ((((pair & 0x7FFF7FFFu) + 0x7FFF7FFFu) | pair) & 0x80008000u) >> k;
        }
        m_evenLine[static_cast<std::size_t>(i)] = static_cast<quint8>(~white >> 8);
        m_oddLine[static_cast<std::size_t>(i)] = static_cast<quint8>(~white >> 24);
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
