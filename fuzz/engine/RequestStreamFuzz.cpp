// Plays arbitrary bytes as the request stream of one driver connection, verbatim in the channel wire
// format: once as a printer connection fed in one piece, once as a keyboard connection fed in pieces of
// changing sizes. Nothing may crash, both framings must give the same requests and the same end (a
// malformed stream stays malformed), no request carries more input than its header announced or the
// protocol allows, and no reply more output than was asked for.
#include "FuzzDevice.h"
#include "engine/Engine.h"
#include "engine/RequestParser.h"
#include "platform/core/DeviceProfile.h"

#include <QDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

engine::Engine& theEngine() {
    static engine::Engine* e = [] {
        fuzz::makeDevice({}, "[engine]\ncalibration_ms = 0\n");
        return new engine::Engine(*platform::currentDevice(), engine::ControlValues{});
    }();
    return *e;
}

struct Framed {
    std::vector<std::pair<platform::RequestHeader, QByteArray>> requests;
    bool malformed = false;
};

// Feeds the stream to a fresh parser in pieces of `pieceSize(n)` bytes for the n-th piece and hands
// every complete request to the engine as `device`.
template <typename PieceSize>
Framed serve(DriverDevice device, const char* data, qsizetype size, PieceSize pieceSize) {
    engine::Engine& e = theEngine();
    engine::RequestParser parser;
    Framed framed;
    for (qsizetype at = 0, n = 0; at < size && !framed.malformed; ++n) {
        const qsizetype piece = std::min(pieceSize(n), size - at);
        parser.feed(data + at, piece);
        at += piece;
        platform::RequestHeader header;
        QByteArray input;
        for (;;) {
            const auto status = parser.next(header, input);
            if (status == engine::RequestParser::Status::NeedMore)
                break;
            if (status == engine::RequestParser::Status::Malformed) {
                framed.malformed = true;
                parser.feed(data + at, size - at);
                fuzz::check(parser.next(header, input) == engine::RequestParser::Status::Malformed);
                break;
            }
            fuzz::check(input.size() == static_cast<qsizetype>(header.inputLength));
            fuzz::check(header.inputLength <= platform::kMaxFrameLength);
            const engine::EngineReply reply = e.handle(device, header, input, framed.requests.size());
            fuzz::check(reply.output.size() <= static_cast<qsizetype>(header.outputLength));
            framed.requests.emplace_back(header, input);
        }
    }
    return framed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    const auto length = static_cast<qsizetype>(size);
    const Framed whole = serve(DriverDevice::Printer, bytes, length, [length](qsizetype) { return length; });
    // Pieces of 1 to 23 bytes cut headers and inputs at every offset of a frame.
    const Framed pieces =
        serve(DriverDevice::Keyboard, bytes, length, [](qsizetype n) { return 1 + (n * 7) % 23; });
    fuzz::check(whole.malformed == pieces.malformed);
    fuzz::check(whole.requests == pieces.requests);
    return 0;
}
