// The sensor readout screen on the real template: the indicator pairs, the scaled analogue values and
// the temperature in their formats, the geometry values, the three pauses after the record reads, and
// nothing sent before the read button is pressed.
#include "DiagnosticsScreenTest.h"
#include "controls/t130.h"
#include "diagnostics/CSensorReadDlg.h"

#include <QElapsedTimer>
#include <array>

using platform::ui::Dialog;

namespace {

using namespace controls::t130; // the screen's controls

// Each state bit with the indicator checked when it is set and the one checked when it is clear.
struct Pair {
    quint32 bit;
    int set;
    int clear;
};
// The ids do not follow the bit order: 0x08 belongs to 1042 and 1043 while 0x01 belongs to 1052
// and 1053, so a pair has to be looked up here and cannot be computed from its bit.
constexpr std::array<Pair, 7> kPairs = {{{0x01, 1052, 1053},
                                         {0x02, 1050, 1051},
                                         {0x04, 1048, 1049},
                                         {0x08, 1042, 1043},
                                         {0x10, 1044, 1045},
                                         {0x20, 1046, 1047},
                                         {0x40, 1064, 1065}}};

QStringList fields(Dialog& d, std::initializer_list<int> ids) {
    QStringList out;
    for (int id : ids)
        out << d.control(id).text();
    return out;
}

class SensorReadoutTest : public DiagnosticsScreenTest {
protected:
    // Runs the screen with `script`, with `pause` (none by default) for its pauses.
    void run(
        const std::function<void(Dialog&)>& script, CSensorReadDlg::Pause pause = [](int) {}) {
        CSensorReadDlg dlg(std::move(pause));
        runScreen(dlg, kBackButton, script);
        EXPECT_TRUE(harness.boxes().isEmpty());
    }

    // After a read, each pair has exactly the indicator of its bit in `bits` checked.
    static void expectIndicators(Dialog& d, quint32 bits, const char* what) {
        // Both halves of a pair are checked, so neither two checked indicators nor two clear ones
        // can pass.
        for (const Pair& p : kPairs) {
            const bool set = (bits & p.bit) != 0;
            EXPECT_EQ(d.control(p.set).isChecked(), set) << what << " bit " << p.bit;
            EXPECT_EQ(d.control(p.clear).isChecked(), !set) << what << " bit " << p.bit;
        }
    }
};

} // namespace

TEST_F(SensorReadoutTest, OpeningAndLeavingAtOnceSendsNoRequest) {
    withStandIn();
    const qsizetype before = logLines().size();
    run([&](Dialog& d) {
        for (const Pair& p : kPairs) {
            EXPECT_FALSE(d.control(p.set).isChecked());
            EXPECT_FALSE(d.control(p.clear).isChecked());
        }
        EXPECT_EQ(d.control(1054).text(), QStringLiteral("\u2013")) << "the template's text until a read";
    });
    EXPECT_EQ(logLines().size(), before);
}

TEST_F(SensorReadoutTest, EachPairShowsItsStateBitAndBitsAbove0x40AreIgnored) {
    withStandIn();
    // The order matters, since all cases run on one open screen: after 0x7F has checked every
    // first indicator, 0 must move each pair to its second. 0xFF55 & 0x7F is 0x55, so the pairs of
    // 0x01, 0x04, 0x10 and 0x40 show as set and the other three as clear; 0xFFFFFF80 leaves 0, the
    // same picture as no bit at all.
    const std::pair<const char*, quint32> cases[] = {
        {"0x7F", 0x7F}, {"0", 0}, {"bits above 0x40 only", 0xFFFFFF80u}, {"0x55 with higher bits", 0xFF55},
        {"0x2A", 0x2A},
    };
    run([&](Dialog& d) {
        for (const auto& [what, bits] : cases) {
            setControls("sensors = " + QByteArray::number(bits) + '\n');
            ASSERT_TRUE(ScreenHarness::press(d, kReadButton));
            expectIndicators(d, bits & 0x7F, what);
        }
    });
}

TEST_F(SensorReadoutTest, AnaloguesAndTemperatureInTheirFormats) {
    withStandIn();
    struct Case {
        const char* controls;
        QStringList shown; // 1054, 1055, 1056
    };
    // Full scale is 1023, shown as 5.00 and 91.00: 620 * 5 / 1023 is 3.030, shown as 3.03, and 281
    // * 91 / 1023 is 24.996, shown as 25.00. Counts above 1023 are not clamped: 4294967295 * 5 /
    // 1023 gives 20992020.01, which also shows that the count is taken as unsigned.
    const Case cases[] = {
        {"analog_260 = 1023\nanalog_264 = 1023\ntemperature = 25.5\n", {"5.00", "91.00", "25.50°C"}},
        {"analog_260 = 0\nanalog_264 = 0\ntemperature = 0\n", {"0.00", "0.00", "0.00°C"}},
        {"analog_260 = 620\nanalog_264 = 281\ntemperature = -12.25\n", {"3.03", "25.00", "-12.25°C"}},
        // As the C library writes them: the sign of negative zero kept, an exact binary tie to even.
        {"analog_260 = 620\nanalog_264 = 281\ntemperature = -0.0\n", {"3.03", "25.00", "-0.00°C"}},
        {"analog_260 = 620\nanalog_264 = 281\ntemperature = 0.125\n", {"3.03", "25.00", "0.12°C"}},
        {"analog_260 = 4294967295\nanalog_264 = 4294967295\ntemperature = 999.999\n",
         {"20992020.01", "382054764.27", "1000.00°C"}},
    };
    run([&](Dialog& d) {
        for (const Case& c : cases) {
            setControls(c.controls);
            ASSERT_TRUE(ScreenHarness::press(d, kReadButton));
            EXPECT_EQ(fields(d, {1054, 1055, 1056}), c.shown) << c.controls;
        }
    });
}

TEST_F(SensorReadoutTest, TheGeometryFieldsShowWordsOneToFiveOfTheRecord) {
    // Only the first five of the twelve words are expected on the screen. 4000000000 is above the
    // largest signed 32-bit value, so a field that took its word as signed would show -294967296.
    withStandIn("[General]\ngeometry=\"118,1462,2203,305,4000000000,6,7,8,9,10,11,12\"\n");
    run([&](Dialog& d) {
        ASSERT_TRUE(ScreenHarness::press(d, kReadButton));
        EXPECT_EQ(fields(d, {1037, 1038, 1039, 1040, 1041}),
                  (QStringList{"118", "1462", "2203", "305", "4000000000"}));
    });
}

TEST_F(SensorReadoutTest, WithoutADriverEveryPairShowsItsSecondIndicatorAndTheValuesZero) {
    withoutDriver();
    run([&](Dialog& d) {
        // The press still succeeds with no driver: a state of 0 selects the second indicator of
        // each pair, and zeros go through the usual formats, hence 0.00°C and not an empty field.
        ASSERT_TRUE(ScreenHarness::press(d, kReadButton));
        expectIndicators(d, 0, "no driver");
        EXPECT_EQ(fields(d, {1054, 1055, 1056, 1037, 1038, 1039, 1040, 1041}),
                  (QStringList{"0.00", "0.00", "0.00°C", "0", "0", "0", "0", "0"}));
    });
}

TEST_F(SensorReadoutTest, APauseFollowsEachRecordReadBehindTheWaitCursor) {
    withStandIn();
    struct Pause {
        int ms;
        QStringList requestsBefore;
        bool waitCursor;
    };
    QList<Pause> pauses;
    qsizetype logged = 0;
    run(
        [&](Dialog& d) {
            // Taken right before the press, so that the pause callback counts only the requests
            // which the button causes.
            logged = logLines().size();
            ASSERT_TRUE(ScreenHarness::press(d, kReadButton));
            EXPECT_FALSE(waitCursorShown()) << "the read is over";
        },
        [&](int ms) {
            // Returns without waiting; it notes which requests had been made by the time the pause
            // began.
            pauses.append({ms, operationsAfter(logged), waitCursorShown()});
        });
    const QStringList sensors = {"ReadSensors"};
    const QStringList cell = sensors + QStringList{"GetMemCellData"};
    // The temperature and the geometry are read with no pause between them, so three pauses cover
    // four requests.
    const QStringList all = cell + QStringList{"GetThermistorTemp", "GetPEBDimensions(record)"};
    ASSERT_EQ(pauses.size(), 3);
    const QStringList expected[] = {sensors, cell, all};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pauses[i].ms, 100) << i;
        EXPECT_EQ(pauses[i].requestsBefore, expected[i]) << i;
        EXPECT_TRUE(pauses[i].waitCursor) << i;
    }
}

TEST_F(SensorReadoutTest, TheProductsPausesHoldEachReadAtLeast300Milliseconds) {
    withoutDriver();
    CSensorReadDlg dlg; // the real pauses
    qint64 elapsed = 0;
    runScreen(dlg, kBackButton, [&](Dialog& d) {
        QElapsedTimer timer;
        // Timed around the press alone, so opening and closing the screen do not count; three
        // pauses of 100 ms give the lower bound of 300.
        timer.start();
        EXPECT_TRUE(ScreenHarness::press(d, kReadButton));
        elapsed = timer.elapsed();
    });
    EXPECT_GE(elapsed, 300);
}
