// Encoding and checking the headers of device-channel frames.
#include "platform/core/ChannelFrame.h"

#include "platform/core/LittleEndian.h"

namespace platform {

// Four little-endian 32-bit words in a fixed order, so `out` must have room for 16 bytes.
void encodeRequestHeader(const RequestHeader& header, std::uint8_t* out) {
    writeLe32(out, static_cast<std::uint32_t>(header.kind));
    writeLe32(out + 4, header.code);
    writeLe32(out + 8, header.inputLength);
    writeLe32(out + 12, header.outputLength);
}

std::optional<RequestHeader> decodeRequestHeader(const std::uint8_t* in) {
    const std::uint32_t kind = readLe32(in);
    RequestHeader h;
    h.code = readLe32(in + 4);
    h.inputLength = readLe32(in + 8);
    h.outputLength = readLe32(in + 12);
    // Tested as a plain number first, so that only a known kind is ever converted to FrameKind.
    if (kind != static_cast<std::uint32_t>(FrameKind::IoControl) &&
        kind != static_cast<std::uint32_t>(FrameKind::Write))
        return std::nullopt;
    h.kind = static_cast<FrameKind>(kind);
    // Both lengths come from the frame, so they are bounded before a caller gets to use them;
    // exactly kMaxFrameLength still passes.
    if (h.inputLength > kMaxFrameLength || h.outputLength > kMaxFrameLength)
        return std::nullopt;
    // A write has no control code and expects no output.
    if (h.kind == FrameKind::Write && (h.code != 0 || h.outputLength != 0))
        return std::nullopt;
    return h;
}

// Three words, 12 bytes in all, with success stored as 1 or 0.
void encodeReplyHeader(const ReplyHeader& header, std::uint8_t* out) {
    writeLe32(out, header.success ? 1 : 0);
    writeLe32(out + 4, header.count);
    writeLe32(out + 8, header.outputLength);
}

std::optional<ReplyHeader> decodeReplyHeader(const std::uint8_t* in, const RequestHeader& request) {
    const std::uint32_t result = readLe32(in);
    ReplyHeader h;
    h.count = readLe32(in + 4);
    h.outputLength = readLe32(in + 8);
    // A reply may not carry more output than its request asked for.
    if (result > 1 || h.outputLength > request.outputLength)
        return std::nullopt;
    h.success = result == 1;
    // For a write, the count is limited by the input sent: with an input length of 10, a count of
    // 10 passes and 11 is refused. Otherwise the limit is the output this reply carries.
    const std::uint32_t countLimit = request.kind == FrameKind::Write ? request.inputLength : h.outputLength;
    if (h.count > countLimit)
        return std::nullopt;
    return h;
}

} // namespace platform
