// Feeds arbitrary bytes, in pieces whose sizes the input chooses, to the stand-in's request framing and
// hands every complete request to the engine: nothing may crash, a malformed stream stays malformed,
// and no request carries more input than its header announced or the protocol allows.
#include "FuzzDevice.h"
#include "engine/Engine.h"
#include "engine/RequestParser.h"
#include "platform/core/DeviceProfile.h"

#include <QDir>
#include <cstdint>
#include <cstdlib>

namespace {

engine::Engine& theEngine() {
    static engine::Engine* e = [] {
        fuzz::makeDevice({}, "[engine]\ncalibration_ms = 0\n");
        return new engine::Engine(*platform::currentDevice(), engine::ControlValues{});
    }();
    return *e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& e = theEngine();
    engine::RequestParser parser;
    bool malformed = false;
    std::size_t at = 0;
    quint64 answered = 0;
    while (at < size) {
        // Each piece starts with its length byte, so the input also chooses how the stream is cut.
        const std::size_t piece = std::min<std::size_t>(1 + data[at], size - at - 1);
        ++at;
        parser.feed(reinterpret_cast<const char*>(data + at), static_cast<qsizetype>(piece));
        at += piece;
        platform::RequestHeader header;
        QByteArray input;
        for (;;) {
            const auto status = parser.next(header, input);
            if (status == engine::RequestParser::Status::NeedMore)
                break;
            if (status == engine::RequestParser::Status::Malformed) {
                malformed = true;
                break;
            }
            fuzz::check(!malformed);
            fuzz::check(input.size() == static_cast<qsizetype>(header.inputLength));
            fuzz::check(header.inputLength <= platform::kMaxFrameLength);
            const auto device = (data[0] & 1) ? DriverDevice::Keyboard : DriverDevice::Printer;
            const engine::EngineReply reply = e.handle(device, header, input, answered++);
            fuzz::check(reply.output.size() <= static_cast<qsizetype>(header.outputLength));
        }
    }
    return 0;
}
