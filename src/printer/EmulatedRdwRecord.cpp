// Building and converting the emulated RDW record, byte by byte.
#include "printer/EmulatedRdwRecord.h"

#include <algorithm>
#include <array>

namespace emulated {
namespace {

// Fills a 255-byte printer and supply record from constants and lays a supply's bytes over it.
// buildRdwRecord sets every byte, while applySupply rewrites only some and so relies on a record
// already filled. The two ribbon conversions act on the panel count at byte 84 and shift what
// follows the panel colours, so that the layout keeps matching that count.
constexpr std::size_t kMediaByte = 89;
constexpr std::uint8_t kCuttableMedia = 33;
// The block that follows the panel bytes (the fixed trailing part and the serial field).
constexpr std::size_t kTrailingBlockBytes = 135;
// The used length 222 + 5n for n = 1; the trailing block starts at 92 there, and 92 + 135 = 227.
// With four panels it starts at 107, and 107 + 135 = 242.
constexpr std::size_t kMonoUsedBytes = 227;
constexpr std::size_t kFourPanelUsedBytes = 242;

void put16(rdw::Record r, std::size_t at, std::uint16_t v) {
    platform::writeLe16(r.data() + at, v);
}

void put32(rdw::Record r, std::size_t at, std::uint32_t v) {
    platform::writeLe32(r.data() + at, v);
}

void putBytes(rdw::Record r, std::size_t at, std::initializer_list<std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), r.begin() + static_cast<std::ptrdiff_t>(at));
}

} // namespace

void buildRdwRecord(rdw::Record r, std::uint8_t printerType) {
    std::fill(r.begin(), r.end(), std::uint8_t{0});
    r[1] = 227;
    r[rdw::kPrinterTypeOffset] = printerType;
    put16(r, 3, 1);
    put16(r, 5, 281);
    r[8] = 127;
    r[9] = 1;
    r[13] = 89;
    r[30] = 82;
    r[31] = 1;
    put32(r, 32, 37);
    put32(r, 36, 37);
    put32(r, 40, 37);
    put32(r, 48, 1200);
    put32(r, 52, 1275);
    put16(r, rdw::kHorizontalDpiOffset, 300);
    put16(r, 58, 300);
    put32(r, 76, 36000);
    r[80] = 4;
    putBytes(r, rdw::kColourOffset, {255, 255, 255});
    r[rdw::kPanelCountOffset] = 1;
    r[kMediaByte] = kCuttableMedia;
    put16(r, 92, 1233);
    put32(r, 94, 144000);
    put32(r, 102, 360000);
    put32(r, 106, 720000);
}

void applySupply(rdw::Record r, eDummySupplies supply) {
    // Clears what supplies 2 and 3 set, so that a later supply laid over the same record does not
    // inherit it.
    r[11] = 0;
    r[29] = 0;
    put32(r, 44, 0);
    r[kMediaByte] = kCuttableMedia;
    switch (supply) {
    case eDummySupply0:
        put32(r, 48, 1200);
        put32(r, 52, 1275);
        break;
    case eDummySupply1:
        put32(r, 48, 675);
        put32(r, 52, 750);
        break;
    case eDummySupply2:
        r[11] = 4;
        r[29] = 1;
        put32(r, 44, 1800);
        put32(r, 48, 1200);
        break;
    case eDummySupply3:
        r[29] = 1;
        put32(r, 44, 600);
        put32(r, 48, 1200);
        break;
    case eDummySupply4:
        put32(r, 48, 2550);
        put32(r, 52, 2625);
        break;
    case eDummySupply5:
        convertToMonoRibbonIfNeeded(r);
        putBytes(r, rdw::kPanelColoursOffset, {190, 16, 20});
        break;
    case eDummySupply6:
        convertToMonoRibbonIfNeeded(r);
        putBytes(r, rdw::kPanelColoursOffset, {0, 0, 0});
        break;
    case eDummySupply7:
        convertToMonoRibbonIfNeeded(r);
        putBytes(r, rdw::kPanelColoursOffset, {255, 205, 0});
        break;
    case eDummySupply8:
        putBytes(r, rdw::kColourOffset, {255, 205, 0});
        break;
    case eDummySupply9:
        // Must precede the colours: their twelve bytes cover 85 to 96, where a one-panel record
        // still holds bytes 88 and 89 and the start of the block that the conversion moves.
        convertTo4PanelRibbonIfNeeded(r);
        putBytes(r, rdw::kPanelColoursOffset, {200, 31, 31, 27, 53, 143, 60, 132, 52, 0, 0, 0});
        putBytes(r, 99, {96, 9, 96, 9, 96, 9, 96, 9});
        break;
    }
}

void convertTo4PanelRibbonIfNeeded(rdw::Record r) {
    if (r[rdw::kPanelCountOffset] != 1)
        return;
    // Works from a copy because source 92 to 226 and target 107 to 241 overlap; a forward copy in
    // place would read bytes it had already overwritten.
    std::array<std::uint8_t, kMonoUsedBytes> c{};
    std::copy_n(r.begin(), c.size(), c.begin());
    // These two bytes follow the three colour bytes of each panel, at 85 + 3n: 88 for one panel,
    // 97 for four.
    r[97] = c[88];
    r[98] = c[89];
    r[rdw::kPanelCountOffset] = 4;
    std::copy_n(c.begin() + 92, kTrailingBlockBytes, r.begin() + 107);
}

void convertToMonoRibbonIfNeeded(rdw::Record r) {
    if (r[rdw::kPanelCountOffset] != 4)
        return;
    std::array<std::uint8_t, kFourPanelUsedBytes> c{};
    std::copy_n(r.begin(), c.size(), c.begin());
    r[88] = c[97];
    r[89] = c[98];
    r[rdw::kPanelCountOffset] = 1;
    std::copy_n(c.begin() + 107, kTrailingBlockBytes, r.begin() + 92);
}

void setMediaCuttable(rdw::Record r) {
    r[kMediaByte] = kCuttableMedia;
}

} // namespace emulated
