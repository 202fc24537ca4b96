// The live trace on a widget of its own: the ring keeps the newest readings up to its capacity and
// within a minute of the newest, pauses break the line, and each reading is drawn in its own colour at
// its height on its own scale, clamped to the plot.
#include "diagnostics/CSensorTracePane.h"
#include "support/ScreenHarness.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr double kFirstFull = 5.0;
constexpr double kSecondFull = 91.0;

bool bluish(const QColor& c) {
    return c.blue() > c.red() + 80;
}
bool orange(const QColor& c) {
    return c.red() > c.blue() + 80;
}

// The rows of column `x` whose pixels `is` says are of a line's colour.
QList<int> rowsOf(const QImage& image, int x, const QRect& rows, bool (*is)(const QColor&)) {
    QList<int> out;
    for (int y = rows.top(); y <= rows.bottom(); ++y)
        if (is(image.pixelColor(x, y)))
            out << y;
    return out;
}

} // namespace

TEST(SensorTracePane, KeepsTheNewestReadingsUpToItsCapacityAndWithinAMinute) {
    struct Case {
        const char* what;
        qint64 spacingMs;
        int added;
        int kept;
        qint64 oldestMs;
    };
    const Case cases[] = {
        {"fewer than the capacity", 200, 10, 10, 0},
        {"five a second for longer than a minute", 200, 1000, CSensorTracePane::kCapacity, 700 * 200},
        {"faster than five a second", 10, 1000, CSensorTracePane::kCapacity, 700 * 10},
        {"one a second: a minute back from the newest", 1000, 100, 61, 39000},
        {"slower than a minute apart", 61000, 5, 1, 4 * 61000},
    };
    for (const Case& c : cases) {
        CSensorTracePane pane(kFirstFull, kSecondFull);
        for (int i = 0; i < c.added; ++i)
            pane.AddSample(i * c.spacingMs, i, 2.0 * i);
        ASSERT_EQ(pane.SampleCount(), c.kept) << c.what;
        EXPECT_EQ(pane.SampleAt(0).ms, c.oldestMs) << c.what;
        const CSensorTracePane::Sample& newest = pane.SampleAt(c.kept - 1);
        EXPECT_EQ(newest.ms, (c.added - 1) * c.spacingMs) << c.what;
        EXPECT_EQ(newest.first, c.added - 1) << c.what;
        EXPECT_EQ(newest.second, 2.0 * (c.added - 1)) << c.what;
    }
}

TEST(SensorTracePane, APauseBreaksTheLineAndClearingEmptiesIt) {
    CSensorTracePane pane(kFirstFull, kSecondFull);
    pane.AddSample(0, 1, 1);
    pane.AddSample(200, 1, 1);
    pane.BreakLine();
    pane.AddSample(5000, 1, 1);
    pane.AddSample(5200, 1, 1);
    ASSERT_EQ(pane.SampleCount(), 4);
    EXPECT_EQ((QList<bool>{pane.SampleAt(0).startsLine, pane.SampleAt(1).startsLine,
                           pane.SampleAt(2).startsLine, pane.SampleAt(3).startsLine}),
              (QList<bool>{true, false, true, false}));
    pane.Clear();
    EXPECT_EQ(pane.SampleCount(), 0);
    pane.AddSample(9000, 1, 1);
    EXPECT_TRUE(pane.SampleAt(0).startsLine);
}

TEST(SensorTracePane, EachReadingIsDrawnInItsColourAtItsHeightOnItsScale) {
    const ScreenHarness application;
    struct Case {
        const char* what;
        double first;
        double second;
        double firstHeight; // of the plot, from its bottom
        double secondHeight;
    };
    const Case cases[] = {
        {"first full, second zero", kFirstFull, 0.0, 1.0, 0.0},
        {"first at half, second full", kFirstFull / 2, kSecondFull, 0.5, 1.0},
        {"first beyond full scale: at the top", 1e9, kSecondFull / 2, 1.0, 0.5},
        {"second beyond full scale: at the top", 0.0, 1e9, 0.0, 1.0},
        {"first at a quarter, second at three quarters", kFirstFull / 4, kSecondFull * 3 / 4, 0.25, 0.75},
    };
    for (const Case& c : cases) {
        CSensorTracePane pane(kFirstFull, kSecondFull);
        for (int i = 0; i < 100; ++i) // twenty seconds
            pane.AddSample(i * 200, c.first, c.second);
        QWidget area;
        area.resize(360, 170);
        pane.attach(area);
        const QImage image = area.grab().toImage();
        const QRect plot = pane.PlotArea(area.rect(), area.font());
        const int x = plot.x() + plot.width() - 20; // within the last seconds
        const auto expectedRow = [&](double height) {
            return plot.y() + static_cast<int>(plot.height() * (1.0 - height));
        };
        for (const auto& [is, height, name] :
             {std::tuple{&bluish, c.firstHeight, "first"}, std::tuple{&orange, c.secondHeight, "second"}}) {
            const QList<int> rows = rowsOf(image, x, plot.adjusted(-1, -1, 1, 1), is);
            ASSERT_FALSE(rows.isEmpty()) << c.what << ": " << name;
            EXPECT_NEAR(rows.first(), expectedRow(height), 3) << c.what << ": " << name;
            EXPECT_NEAR(rows.last(), expectedRow(height), 3) << c.what << ": " << name;
        }
        // Nothing of either line thirty seconds before the newest, before the oldest reading.
        const int before = plot.x() + plot.width() / 2;
        EXPECT_TRUE(rowsOf(image, before, plot, &bluish).isEmpty()) << c.what;
        EXPECT_TRUE(rowsOf(image, before, plot, &orange).isEmpty()) << c.what;
    }
}
