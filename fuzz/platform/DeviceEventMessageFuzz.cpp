// Feeds arbitrary bytes as a device event message and checks what the parser accepts: one of the two
// events, a bounded printable name, and bytes that are exactly the message's own encoding.
#include "FuzzDevice.h"
#include "platform/core/DeviceEventSender.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<platform::DeviceEventMessage> message = platform::parseDeviceEventMessage(bytes);
    if (!message)
        return 0;
    fuzz::check(message->event == platform::DeviceEventMessage::kArrival ||
                message->event == platform::DeviceEventMessage::kRemoveComplete);
    fuzz::check(message->name.size() <= platform::DeviceEventMessage::kNameMax);
    fuzz::check(platform::isValidDeviceEventName(message->name));
    fuzz::check(platform::encodeDeviceEventMessage(*message) == bytes);
    return 0;
}
