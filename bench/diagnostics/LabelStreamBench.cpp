// One test label streamed as the test print's job sends it: its 3600 raster lines built from the label
// bitmap (1248 dots, 156 bytes a line) and handed through the printer facade to the driver stand-in,
// inside the job's document and page, against 3600 plain Unix-socket request/reply round trips of the
// same size to a child process in the same run. Prints:
//   label stream: ratio R (ours X ms, socket Y ms)
#include "PlainSocketPeer.h"
#include "RatioReport.h"
#include "diagnostics/CLabelRaster.h"
#include "printer/CEPrinter.h"
#include "support/EngineProcess.h"
#include "support/TempDevice.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int kDots = 1248;
constexpr int kLines = 3600;
constexpr std::size_t kLineBytes = kDots / 8;
// A device channel frame: the request's 16-byte header and the line; the reply's 12-byte header.
constexpr std::size_t kRequestHeaderBytes = 16;
constexpr std::size_t kReplyBytes = 12;

struct Live {
    TempDevice device;
    EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};
    CLabelRaster raster;
    Live() {
        if (!engine.start(device.dir()) || !raster.Create(kDots, kLines))
            std::abort();
        CEPrinter::Create();
        if (CEPrinter::GetRasterWidth() != kDots)
            std::abort();
        raster.SetJob(kLines, 8);
        raster.DrawTestPattern();
    }
    ~Live() { CEPrinter::Destroy(); }
};

void BM_LabelThroughTheFacade(benchmark::State& state) {
    static Live live;
    for (auto _ : state) {
        CEPrinter::StartDoc();
        CEPrinter::StartPage();
        for (int j = 0; j < kLines; ++j)
            CEPrinter::PrintRasterLine(live.raster.GetRasterLine(j), false);
        CEPrinter::EndPage();
        CEPrinter::EndDoc();
        state.PauseTiming();
        CEPrinter::CancelPrinting(); // the label need not be printed to be streamed
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LabelThroughTheFacade)->Unit(benchmark::kMillisecond);

void BM_LabelOfPlainRoundTrips(benchmark::State& state) {
    bench::PlainSocketPeer peer(kRequestHeaderBytes + kLineBytes, kReplyBytes);
    if (!peer.started()) {
        state.SkipWithError("no socket peer");
        return;
    }
    for (auto _ : state)
        for (int j = 0; j < kLines; ++j)
            if (!peer.roundTrip()) {
                state.SkipWithError("peer gone");
                return;
            }
}
BENCHMARK(BM_LabelOfPlainRoundTrips)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runWithSummary(
        argc, argv,
        {{"label stream", "BM_LabelThroughTheFacade", "socket", "BM_LabelOfPlainRoundTrips", "ms"}});
}
