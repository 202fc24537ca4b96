// The cost of one raster-line write (156 bytes) from the driver client to the driver stand-in, against
// a plain Unix-socket request and reply of the same sizes between two processes, and the time to
// stream one 3,600-line label. Prints:
//   raster write: ratio R (ours X us, socket Y us)
//   label stream of 3600 lines: Z ms per label
#include "PlainSocketPeer.h"
#include "RatioReport.h"
#include "printer/CDriverPrinter.h"
#include "support/EngineProcess.h"
#include "support/TempDevice.h"

#include <QCoreApplication>
#include <array>
#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t kLineBytes = 156;
constexpr int kLabelLines = 3600;

struct Live {
    TempDevice device;
    EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};
    std::unique_ptr<CDriverPrinter> printer;
    Live() {
        if (!engine.start(device.dir()))
            std::abort();
        printer = std::make_unique<CDriverPrinter>();
        printer->SetPrintSpeed(10000000);
    }
};

Live& live() {
    static Live l;
    return l;
}

void BM_RasterWriteToStandIn(benchmark::State& state) {
    CDriverPrinter& p = *live().printer;
    std::array<quint8, kLineBytes> line{};
    line[0] = 0xAA;
    p.StartDoc();
    p.StartPage();
    for (auto _ : state)
        if (p.PrintRasterLine(line.data()) != kLineBytes)
            state.SkipWithError("write failed");
    p.CancelPrinting();
    p.EndPage();
    p.EndDoc();
}
BENCHMARK(BM_RasterWriteToStandIn)->Unit(benchmark::kMicrosecond);

void BM_PlainSocketRequestReply(benchmark::State& state) {
    bench::PlainSocketPeer peer(16 + kLineBytes, 12);
    if (!peer.started()) {
        state.SkipWithError("no socket peer");
        return;
    }
    for (auto _ : state)
        if (!peer.roundTrip()) {
            state.SkipWithError("peer gone");
            break;
        }
}
BENCHMARK(BM_PlainSocketRequestReply)->Unit(benchmark::kMicrosecond);

void BM_StreamOneLabel(benchmark::State& state) {
    CDriverPrinter& p = *live().printer;
    std::array<quint8, kLineBytes> line{};
    for (auto _ : state) {
        p.StartDoc();
        p.StartPage();
        for (int j = 0; j < kLabelLines; ++j) {
            line[static_cast<std::size_t>(j) % kLineBytes] = static_cast<quint8>(j);
            p.PrintRasterLine(line.data());
        }
        p.EndPage();
        p.EndDoc();
        state.PauseTiming();
        p.CancelPrinting(); // the label need not be printed to be streamed
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StreamOneLabel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runWithSummary(
        argc, argv,
        {{"raster write", "BM_RasterWriteToStandIn", "socket", "BM_PlainSocketRequestReply", "us"}},
        {{"label stream of 3600 lines", "BM_StreamOneLabel", "ms", "label"}});
}
