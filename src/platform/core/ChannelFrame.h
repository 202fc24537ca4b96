// The wire format of a device channel, shared by the client side (DeviceChannel) and the driver
// stand-in. Every number is a little-endian u32.
//
//   request: kind (1 = device I/O control, 2 = write), code (0 for a write), input length,
//            output length (the caller's output buffer; 0 for a write), then the input bytes
//   reply:   result (1 = success, 0 = failure), count (bytes returned, or bytes written),
//            output length (at most the requested one), then the output bytes
//
// A length above kMaxFrameLength is a protocol error: the receiving side closes that connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

inline constexpr std::uint32_t kMaxFrameLength = 65536;
inline constexpr std::size_t kRequestHeaderSize = 16;
inline constexpr std::size_t kReplyHeaderSize = 12;

enum class FrameKind : std::uint32_t { IoControl = 1, Write = 2 };

struct RequestHeader {
    FrameKind kind = FrameKind::IoControl;
    std::uint32_t code = 0;
    std::uint32_t inputLength = 0;
    std::uint32_t outputLength = 0;
    bool operator==(const RequestHeader&) const = default;
};

struct ReplyHeader {
    bool success = false;
    std::uint32_t count = 0;
    std::uint32_t outputLength = 0;
    bool operator==(const ReplyHeader&) const = default;
};

void encodeRequestHeader(const RequestHeader& header, std::uint8_t* out);
// Nothing when the bytes are not a request header: an unknown kind, a length above the limit, or a
// write that names a code or asks for output.
std::optional<RequestHeader> decodeRequestHeader(const std::uint8_t* in);

void encodeReplyHeader(const ReplyHeader& header, std::uint8_t* out);
// Nothing when the bytes are not a valid reply to `request`: a result other than 0 or 1, more output
// than was asked for, or a count larger than the output (I/O control) or the input (write).
std::optional<ReplyHeader> decodeReplyHeader(const std::uint8_t* in, const RequestHeader& request);

} // namespace platform
