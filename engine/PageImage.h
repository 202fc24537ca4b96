// A printed page as a PNG: one pixel per dot, a set bit black, the feed direction down the image
// (raster line j is image row j; dot d of a line is column d, bit 7 - d % 8 of byte d / 8).
#pragma once

#include <QByteArray>
#include <QString>

namespace engine {

// Writes `lineCount` lines of `rasterBytes` bytes each to an owner-only file; false when the file cannot
// be written.
bool writePageImage(const QString& file, const QByteArray& lines, qsizetype lineCount, int rasterBytes);

} // namespace engine
