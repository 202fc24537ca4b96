// Conversion between UTF-16 and the device's 8-bit code page: Windows-1252 (the default) or
// ISO 8859-1 (28591), as the device profile says.
#pragma once

#include "platform/core/SupportExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// Every byte gives one character; bytes that Windows-1252 leaves undefined give U+FFFD.
QString decode8Bit(QByteArrayView bytes, int codePage);
// Characters the code page cannot hold become `replacement`.
QByteArray encode8Bit(QStringView text, int codePage, char replacement = '?');

// The same with the current device's code page.
QMT_SUPPORT_EXPORT QString decodeDeviceText(QByteArrayView bytes);
QByteArray encodeDeviceText(QStringView text, char replacement = '?');

} // namespace platform
