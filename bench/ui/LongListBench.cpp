// Appending a million short lines to a shown list on the offscreen platform, in batches handed from a
// worker to the UI thread: the long list over an index of line ends into one byte buffer, beside building
// the same index alone (the floor: no view, no hand-over) and beside a QListWidget given the same lines
// (one item per line). Time per fill and the peak growth of resident memory during it.
#include "PeakMemory.h"
#include "RatioReport.h"
#include "platform/ui/Application.h"
#include "platform/ui/LongList.h"

#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QTableView>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kLines = 1'000'000;
constexpr int kBatch = 16384;
const char* const kPeak = "peak MB";
// The name Google Benchmark reports for a benchmark with a fixed count of iterations and repetitions.
const char* const kListWidgetFill = "ListWidgetFill/iterations:1/repeats:1";

// The log: short 8-bit lines ended by CR LF, in one buffer as a screen reads it.
const QByteArray& logBytes() {
    static const QByteArray bytes = [] {
        QByteArray all;
        all.reserve(kLines * 32);
        for (int i = 0; i < kLines; ++i)
            all += "E" + QByteArray::number(4000 + i % 97) + " sensor " + QByteArray::number(i) + "\r\n";
        return all;
    }();
    return bytes;
}

using Ends = std::vector<quint32>;

// Walks the bytes and hands over the positions of the line feeds, a batch at a time.
template <typename Deliver>
void scanLines(const QByteArray& bytes, Deliver deliver) {
    Ends batch;
    batch.reserve(kBatch);
    const char* const begin = bytes.constData();
    const char* const end = begin + bytes.size();
    for (const char* at = begin; at < end;) {
        const auto* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
        if (!feed)
            break;
        batch.push_back(static_cast<quint32>(feed - begin));
        if (batch.size() == kBatch) {
            deliver(std::move(batch));
            batch = Ends();
            batch.reserve(kBatch);
        }
        at = feed + 1;
    }
    deliver(std::move(batch));
}

// The line from `start` to the line feed at `feed`, without a carriage return before the feed.
QString lineText(const QByteArray& bytes, qsizetype start, qsizetype feed) {
    const qsizetype stop = feed > start && bytes[feed - 1] == '\r' ? feed - 1 : feed;
    return QString::fromLatin1(bytes.constData() + start, stop - start);
}

// The screen's data: the position of every line's line feed in the buffer.
struct LineIndex {
    const QByteArray& bytes;
    Ends ends;

    QString text(int row) const {
        if (row < 0 || static_cast<size_t>(row) >= ends.size())
            return {};
        return lineText(bytes, row == 0 ? 0 : ends[row - 1] + 1, ends[row]);
    }
};

// Runs `fill` for each iteration, with the peak memory growth of the worst iteration as a counter.
template <typename Fill>
void measure(benchmark::State& state, Fill fill) {
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!bench::restartPeakMemory()) {
            state.SkipWithError("the peak resident size cannot be restarted here");
            return;
        }
        state.ResumeTiming();
        fill();
        peak = std::max(peak, bench::peakMemoryGrowthMB());
    }
    state.counters[kPeak] = peak;
}

// A worker scans the log and hands each batch to the UI thread as the framework does, a queued call;
// `take` runs there for each batch and `view` paints it before the next, as when the rows appear while a
// slow worker still reads. The fill ends once the last batch is taken.
template <typename Take>
void fillFromWorker(QWidget& view, Take take) {
    QObject ui;
    QEventLoop loop;
    std::thread worker([&] {
        scanLines(logBytes(), [&](Ends&& batch) {
            const bool last = batch.size() < kBatch;
            QMetaObject::invokeMethod(
                &ui,
                [&take, &view, &loop, last, batch = std::move(batch)]() mutable {
                    take(std::move(batch));
                    view.repaint();
                    if (last)
                        loop.quit();
                },
                Qt::QueuedConnection);
        });
    });
    loop.exec();
    worker.join();
}

void LongListFill(benchmark::State& state) {
    measure(state, [] {
        LineIndex index{logBytes(), {}};
        QTableView view;
        platform::ui::LongList list([&index](int row) { return index.text(row); });
        list.attach(view);
        view.resize(600, 400);
        view.show();
        fillFromWorker(view, [&](Ends&& batch) {
            index.ends.insert(index.ends.end(), batch.begin(), batch.end());
            list.appendRows(static_cast<int>(batch.size()));
        });
        list.scrollToEnd();
        view.grab();
        if (list.rowCount() != kLines || !index.text(kLines - 1).endsWith(u" sensor 999999"))
            std::abort();
    });
}

void IndexAlone(benchmark::State& state) {
    measure(state, [] {
        LineIndex index{logBytes(), {}};
        scanLines(logBytes(),
                  [&](Ends&& batch) { index.ends.insert(index.ends.end(), batch.begin(), batch.end()); });
        benchmark::DoNotOptimize(index.ends.data());
        if (index.ends.size() != kLines)
            std::abort();
    });
}

void ListWidgetFill(benchmark::State& state) {
    measure(state, [] {
        QListWidget view;
        view.setUniformItemSizes(true);
        view.resize(600, 400);
        view.show();
        qsizetype start = 0;
        fillFromWorker(view, [&](Ends&& batch) {
            QStringList lines;
            lines.reserve(static_cast<qsizetype>(batch.size()));
            for (quint32 feed : batch) {
                lines.append(lineText(logBytes(), start, feed));
                start = feed + 1;
            }
            view.addItems(lines);
        });
        view.scrollToBottom();
        view.grab();
        if (view.count() != kLines)
            std::abort();
    });
}

BENCHMARK(LongListFill)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexAlone)->Unit(benchmark::kMillisecond);
// Seconds per fill: once is enough for the contrast.
BENCHMARK(ListWidgetFill)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::applyTouchStyle();
    logBytes();
    return bench::runWithSummary(
        argc, argv,
        {
            {"long list fill, a million lines", "LongListFill", "index alone", "IndexAlone", "ms"},
            {"long list fill, a million lines", "LongListFill", "QListWidget", kListWidgetFill, "ms"},
        },
        {},
        {
            {"long list memory, a million lines", kPeak, "LongListFill", "index alone", "IndexAlone", "MB"},
            {"long list memory, a million lines", kPeak, "LongListFill", "QListWidget", kListWidgetFill,
             "MB"},
        });
}
