// The RDW record, the printer and supply record of 255 bytes. Its used length follows the number of
// ribbon panels n (byte 84): 222 + 5n bytes. The accessors read and write any 255-byte buffer.
#pragma once

#include "platform/core/LittleEndian.h"

#include <QtGlobal>
#include <cstddef>
#include <span>

namespace rdw {

inline constexpr std::size_t kSize = 255;
inline constexpr std::size_t kPrinterTypeOffset = 2;
inline constexpr std::size_t kHorizontalDpiOffset = 56;
inline constexpr std::size_t kColourOffset = 81;
inline constexpr std::size_t kPanelCountOffset = 84;
inline constexpr std::size_t kPanelColoursOffset = 85;
inline constexpr std::size_t kSerialLength = 20;

using Record = std::span<quint8, kSize>;
using ConstRecord = std::span<const quint8, kSize>;

inline quint8 printerType(ConstRecord r) {
    return r[kPrinterTypeOffset];
}
inline quint16 horizontalDpi(ConstRecord r) {
    return platform::readLe16(r.data() + kHorizontalDpiOffset);
}
inline quint8 panelCount(ConstRecord r) {
    return r[kPanelCountOffset];
}
// Offset of the 20-byte serial field, or 0 when the panel count puts it outside the record.
inline std::size_t serialOffset(ConstRecord r) {
    const std::size_t offset = 202 + 5 * std::size_t{panelCount(r)};
    return offset + kSerialLength <= kSize ? offset : 0;
}

} // namespace rdw
