// What the printer facade adds to a raster line: CEPrinter::PrintRasterLine, plain and mirrored, against
// the driver client's own write of the same line to the driver stand-in. Prints:
//   facade raster line: ratio R (ours X us, client Y us)
//   facade mirrored line: ratio R (ours X us, client Y us)
#include "RatioReport.h"
#include "printer/CDriverPrinter.h"
#include "printer/CEPrinter.h"
#include "support/EngineProcess.h"
#include "support/TempDevice.h"

#include <QCoreApplication>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// One stand-in for the run, with the facade in front of it; the mirror count the stand-in reports
// decides how much of a mirrored line is reversed.
struct Live {
    TempDevice device;
    EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};
    Live() {
        if (!engine.start(device.dir()))
            std::abort();
        CEPrinter::Create();
        CEPrinter::SetPrintSpeed(10000000);
    }
    ~Live() {
        CEPrinter::CancelPrinting();
        CEPrinter::Destroy();
    }
};

// Every benchmark streams into a page of its own, so that none pays for the lines of another.
void freshPage() {
    static Live l;
    CEPrinter::CancelPrinting();
    CEPrinter::StartDoc();
    CEPrinter::StartPage();
}

std::array<quint8, 156> sampleLine() {
    std::array<quint8, 156> line{};
    for (std::size_t i = 0; i < line.size(); ++i)
        line[i] = static_cast<quint8>(i * 37);
    return line;
}

void BM_FacadeLine(benchmark::State& state) {
    freshPage();
    CEPrinter::SetMirrorPrint(state.range(0) != 0);
    const auto line = sampleLine();
    for (auto _ : state)
        benchmark::DoNotOptimize(CEPrinter::PrintRasterLine(line.data(), true));
}
BENCHMARK(BM_FacadeLine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ClientLine(benchmark::State& state) {
    freshPage();
    CDriverPrinter client;
    const auto line = sampleLine();
    for (auto _ : state)
        benchmark::DoNotOptimize(client.PrintRasterLine(line.data()));
}
BENCHMARK(BM_ClientLine)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runWithSummary(
        argc, argv,
        {{"facade raster line", "BM_FacadeLine/0", "client", "BM_ClientLine", "us"},
         {"facade mirrored line", "BM_FacadeLine/1", "client", "BM_ClientLine", "us"}});
}
