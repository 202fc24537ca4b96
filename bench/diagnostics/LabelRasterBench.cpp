// One test label of the longest length on a 1248-dot head: the checkerboard drawn and all 3600 raster
// lines built from it, against one memcpy of the same image's bytes (3616 x 1248 x 2). Prints:
//   label raster: ratio R (ours X ms, memcpy Y ms)
#include "RatioReport.h"
#include "diagnostics/CLabelRaster.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

constexpr int kDots = 1248;
constexpr int kLines = 3600;

CLabelRaster& raster() {
    static CLabelRaster r;
    static const bool made = r.Create(kDots, kLines);
    if (!made)
        std::abort();
    return r;
}

void BM_LabelRaster(benchmark::State& state) {
    CLabelRaster& r = raster();
    r.SetJob(kLines, 8);
    for (auto _ : state) {
        r.DrawTestPattern();
        unsigned sum = 0;
        for (int j = 0; j < kLines; ++j)
            sum += r.GetRasterLine(j)[j % (kDots / 8)];
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LabelRaster)->Unit(benchmark::kMillisecond);

void BM_BitmapMemcpy(benchmark::State& state) {
    const QImage& image = raster().Image();
    const auto bytes = static_cast<std::size_t>(image.sizeInBytes());
    std::vector<uchar> copy(bytes, 1);
    for (auto _ : state) {
        std::memcpy(copy.data(), image.constBits(), bytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BitmapMemcpy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithSummary(argc, argv,
                                 {{"label raster", "BM_LabelRaster", "memcpy", "BM_BitmapMemcpy", "ms"}});
}
