// The four XY-cutter escapes.
#include "printer/CEXYCutterDisplayDriver.h"

#include "platform/core/LittleEndian.h"

#include <array>
#include <cstdint>

namespace {

// Turns each cutter command into one escape call on a device context, with sendEscape turning away
// the invalid context before the driver is called. Only XYCutMoveTo carries input; the other
// commands are told apart by their code alone.
constexpr int kStartCutPageEscape = 0x7FFFFFF7;
constexpr int kEndCutPageEscape = 0x7FFFFFF4;
constexpr int kXYCutMoveToEscape = 0x7FFFFFF1;
// The display driver knows this one with the high nibble clear.
constexpr int kXYCutMoveToEndEscape = 0x07FFFFFD;

int sendEscape(platform::DisplayContextHandle dc, int code, QByteArrayView input = {}) {
    if (dc == platform::kInvalidDisplayContext)
        return -1;
    return platform::displayEscape(dc, code, input);
}

} // namespace

int CEXYCutterDisplayDriver::StartCutPage(platform::DisplayContextHandle dc) {
    return sendEscape(dc, kStartCutPageEscape);
}

int CEXYCutterDisplayDriver::EndCutPage(platform::DisplayContextHandle dc) {
    return sendEscape(dc, kEndCutPageEscape);
}

int CEXYCutterDisplayDriver::XYCutMoveTo(platform::DisplayContextHandle dc, const CPoint& point) {
    // The casts keep the two's complement bits of negative coordinates: x = -1, y = 258 is sent as
    // FF FF FF FF 02 01 00 00.
    std::array<std::uint8_t, 8> bytes{};
    platform::writeLe32(bytes.data(), static_cast<std::uint32_t>(point.x));
    platform::writeLe32(bytes.data() + 4, static_cast<std::uint32_t>(point.y));
    return sendEscape(dc, kXYCutMoveToEscape, QByteArrayView(bytes.data(), bytes.size()));
}

int CEXYCutterDisplayDriver::XYCutMoveToEnd(platform::DisplayContextHandle dc) {
    return sendEscape(dc, kXYCutMoveToEndEscape);
}
