// PNG output of printed pages.
#include "engine/PageImage.h"

#include <QFile>
#include <QImage>
#include <cstring>

namespace engine {

bool writePageImage(const QString& file, const QByteArray& lines, qsizetype lineCount, int rasterBytes) {
    if (rasterBytes <= 0 || lineCount <= 0 || lines.size() < lineCount * rasterBytes)
        return false;
    // Format_Mono keeps the most significant bit first, the order of a raster line's dots.
    QImage image(rasterBytes * 8, static_cast<int>(lineCount), QImage::Format_Mono);
    if (image.isNull())
        return false;
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (qsizetype y = 0; y < lineCount; ++y)
        std::memcpy(image.scanLine(static_cast<int>(y)), lines.constData() + y * rasterBytes,
                    static_cast<std::size_t>(rasterBytes));
    QFile out(file);
    return out.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner) && image.save(&out, "PNG");
}

} // namespace engine
