// Feeds arbitrary bytes as a device broadcast record and checks what a screen would read: nothing
// without the three words, a name taken only from within the record's size and the bytes given and
// ending at its terminator, and a record built from what was read reading back the same.
#include "FuzzDevice.h"
#include "platform/ui/DeviceChange.h"

#include <algorithm>
#include <cstdint>

namespace {

std::uint16_t unitAt(const std::uint8_t* data, qsizetype unit) {
    return static_cast<std::uint16_t>(data[12 + 2 * unit] | (data[13 + 2 * unit] << 8));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<platform::ui::DeviceBroadcast> b = platform::ui::readDeviceBroadcast(bytes);
    if (size < 12) {
        fuzz::check(!b);
        return 0;
    }
    const std::uint32_t claimed = static_cast<std::uint32_t>(data[0] | data[1] << 8 | data[2] << 16) |
                                  static_cast<std::uint32_t>(data[3]) << 24;
    fuzz::check(b.has_value() == (claimed >= 12));
    if (!b)
        return 0;
    const qsizetype units = (std::min<qsizetype>(bytes.size(), claimed) - 12) / 2;
    fuzz::check(b->size == claimed && b->name.size() <= units);
    for (qsizetype i = 0; i < b->name.size(); ++i)
        fuzz::check(b->name[i].unicode() == unitAt(data, i) && b->name[i].unicode() != 0);
    fuzz::check(b->name.size() == units || unitAt(data, b->name.size()) == 0);

    const auto again =
        platform::ui::readDeviceBroadcast(platform::ui::deviceBroadcastRecord(b->deviceType, b->name));
    fuzz::check(again && again->deviceType == b->deviceType && again->name == b->name &&
                again->reserved == 0);
    return 0;
}
