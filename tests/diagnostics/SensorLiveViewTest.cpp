// The sensor readout's live view against the stand-in: off at first, reads repeated on a worker while
// the switch is on (the screen answers presses while a slow read runs, and the read button is refused
// meanwhile), each reading shown in the fields and added to the trace, the trace bounded, and closing
// that stops the worker at once; the trace's texts fit its pane in every language.
#include "DiagnosticsScreenTest.h"
#include "controls/t130.h"
#include "diagnostics/CSensorReadDlg.h"
#include "service/SensorReading.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

using platform::ui::Dialog;

namespace {

using namespace controls::t130; // the screen's controls

const QStringList kOneRead = {"ReadSensors", "GetMemCellData", "GetThermistorTemp",
                              "GetPEBDimensions(record)"};

// Carries out the screen's events until `ready` or `timeoutMs`; false when the time ran out.
bool until(const std::function<bool()>& ready, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// Carries out the screen's events for `ms`.
void idle(int ms) {
    until([] { return false; }, ms);
}

const CSensorTracePane::Sample& newest(const CSensorReadDlg& dlg) {
    return dlg.Trace().SampleAt(dlg.Trace().SampleCount() - 1);
}

class SensorLiveViewTest : public DiagnosticsScreenTest {
protected:
    void run(CSensorReadDlg& dlg, const std::function<void(Dialog&)>& script) {
        runScreen(dlg, kBackButton, script);
        EXPECT_TRUE(harness.boxes().isEmpty());
    }

    // The reads logged after the first `skip` lines are whole reads, one after the other, never two at
    // once; the number of them.
    qsizetype wholeReadsAfter(qsizetype skip) const {
        const QStringList operations = operationsAfter(skip);
        EXPECT_EQ(operations.size() % kOneRead.size(), 0) << operations.join(u' ').toStdString();
        for (qsizetype i = 0; i + kOneRead.size() <= operations.size(); i += kOneRead.size())
            EXPECT_EQ(operations.mid(i, kOneRead.size()), kOneRead) << "read " << i / kOneRead.size();
        return operations.size() / kOneRead.size();
    }
    qsizetype readsLoggedAfter(qsizetype skip) const { return operationsAfter(skip).count(kOneRead.first()); }

    static constexpr auto kNoPause = [](int) {};
};

} // namespace

TEST_F(SensorLiveViewTest, TheSwitchIsOffAtFirstAndNothingIsReadBeforeAPress) {
    withStandIn();
    const qsizetype before = logLines().size();
    CSensorReadDlg dlg(kNoPause, 10); // a worker running by mistake would read a hundred times a second
    run(dlg, [&](Dialog& d) {
        EXPECT_FALSE(d.control(kLiveSwitch).isChecked());
        EXPECT_TRUE(d.control(kReadButton).isEnabled());
        idle(500);
        EXPECT_EQ(dlg.Trace().SampleCount(), 0);
    });
    EXPECT_EQ(logLines().size(), before);
}

TEST_F(SensorLiveViewTest, LiveReadingsReachTheFieldsAndTheTrace) {
    withStandIn("[General]\ngeometry=\"118,1462,2203,305,4000000000,6,7,8,9,10,11,12\"\n");
    setControls("sensors = 0x2A\nanalog_260 = 1023\nanalog_264 = 281\ntemperature = 25.5\n");
    const qsizetype before = logLines().size();
    CSensorReadDlg dlg;
    run(dlg, [&](Dialog& d) {
        ASSERT_TRUE(ScreenHarness::press(d, kLiveSwitch));
        EXPECT_TRUE(d.control(kLiveSwitch).isChecked());
        ASSERT_TRUE(until([&] { return dlg.Trace().SampleCount() >= 3; }, kWorkerMs));
        EXPECT_EQ(d.control(1054).text(), QStringLiteral("5.00"));
        EXPECT_EQ(d.control(1055).text(), QStringLiteral("25.00"));
        EXPECT_EQ(d.control(1056).text(), QStringLiteral("25.50°C"));
        for (const auto& [set, clear] : {std::pair{1052, 1053},
                                         {1050, 1051},
                                         {1048, 1049},
                                         {1042, 1043},
                                         {1044, 1045},
                                         {1046, 1047},
                                         {1064, 1065}}) {
            const bool on = set == 1050 || set == 1042 || set == 1046; // 0x2A: bits 0x02, 0x08, 0x20
            EXPECT_EQ(d.control(set).isChecked(), on) << set;
            EXPECT_EQ(d.control(clear).isChecked(), !on) << clear;
        }
        EXPECT_EQ(d.control(1037).text() + ' ' + d.control(1041).text(), QStringLiteral("118 4000000000"));
        EXPECT_EQ(newest(dlg).first, SensorReading::scaled(1023, 5.0));
        EXPECT_EQ(newest(dlg).second, SensorReading::scaled(281, 91.0));

        setControls("analog_260 = 0\nanalog_264 = 1023\n");
        ASSERT_TRUE(until([&] { return newest(dlg).first == 0.0; }, kWorkerMs));
        EXPECT_EQ(d.control(1054).text(), QStringLiteral("0.00"));
        EXPECT_EQ(d.control(1055).text(), QStringLiteral("91.00"));
        EXPECT_EQ(newest(dlg).second, 91.0);
        // The earlier readings stay, oldest first, on one line.
        const CSensorTracePane& trace = dlg.Trace();
        EXPECT_EQ(trace.SampleAt(0).first, 5.0);
        EXPECT_TRUE(trace.SampleAt(0).startsLine);
        for (int i = 1; i < trace.SampleCount(); ++i) {
            EXPECT_GE(trace.SampleAt(i).ms, trace.SampleAt(i - 1).ms) << i;
            EXPECT_FALSE(trace.SampleAt(i).startsLine) << i;
        }
        ASSERT_TRUE(ScreenHarness::press(d, kLiveSwitch));
        ASSERT_TRUE(until([&] { return d.control(kReadButton).isEnabled(); }, kWorkerMs));
        EXPECT_GE(wholeReadsAfter(before), trace.SampleCount());
    });
}

TEST_F(SensorLiveViewTest, TheScreenAnswersWhileASlowLiveReadRunsAndRefusesTheReadButton) {
    withStandIn();
    setControls("delay_ms = 2000\n");
    const qsizetype before = logLines().size();
    CSensorReadDlg dlg;
    run(dlg, [&](Dialog& d) {
        ASSERT_TRUE(ScreenHarness::press(d, kLiveSwitch));
        EXPECT_FALSE(d.control(kReadButton).isEnabled());
        // The stand-in logs a request as it comes and answers it two seconds later: meanwhile this
        // thread, the screen's, goes on.
        ASSERT_TRUE(until([&] { return readsLoggedAfter(before) == 1; }, kWorkerMs));
        EXPECT_FALSE(ScreenHarness::press(d, kReadButton)) << "refused while the live read has the driver";
        ASSERT_TRUE(ScreenHarness::press(d, kLiveSwitch));
        EXPECT_FALSE(d.control(kLiveSwitch).isChecked());
        EXPECT_FALSE(d.control(kReadButton).isEnabled()) << "the read in progress still has the driver";
        ASSERT_TRUE(ScreenHarness::press(d, kLiveSwitch)) << "on again before that read has ended";
        setControls("delay_ms = 0\n");
        ASSERT_TRUE(until([&] { return dlg.Trace().SampleCount() >= 3; }, kWorkerMs));
        EXPECT_FALSE(d.control(kReadButton).isEnabled());
        ASSERT_TRUE(ScreenHarness::press(d, kLiveSwitch));
        ASSERT_TRUE(until([&] { return d.control(kReadButton).isEnabled(); }, kWorkerMs));
        const qsizetype reads = wholeReadsAfter(before);
        EXPECT_EQ(reads, dlg.Trace().SampleCount());
        idle(500);
        EXPECT_EQ(wholeReadsAfter(before), reads) << "no read once the switch is off";
        // The read button is as it was.
        ASSERT_TRUE(ScreenHarness::press(d, kReadButton));
        EXPECT_EQ(wholeReadsAfter(before), reads + 1);
        EXPECT_EQ(dlg.Trace().SampleCount(), reads) << "the trace shows the live readings";
    });
}

TEST_F(SensorLiveViewTest, TheTraceHoldsAtMostItsBound) {
    withStandIn();
    const qsizetype before = logLines().size();
    CSensorReadDlg dlg(kNoPause, 0); // as fast as the stand-in answers
    int most = 0;
    run(dlg, [&](Dialog& d) {
        ASSERT_TRUE(ScreenHarness::press(d, kLiveSwitch));
        EXPECT_TRUE(until(
            [&] {
                most = std::max(most, dlg.Trace().SampleCount());
                return readsLoggedAfter(before) > CSensorTracePane::kCapacity + 50;
            },
            25000));
        ASSERT_TRUE(ScreenHarness::press(d, kLiveSwitch));
        ASSERT_TRUE(until([&] { return d.control(kReadButton).isEnabled(); }, kWorkerMs));
        EXPECT_EQ(dlg.Trace().SampleCount(), CSensorTracePane::kCapacity) << "all taken within a minute";
    });
    // The screen may show the readings some way behind the stand-in's log, but never more than the bound.
    EXPECT_LE(most, CSensorTracePane::kCapacity);
}

TEST_F(SensorLiveViewTest, ClosingWithTheSwitchOnReturnsAtOnceAndLeavesNoWorker) {
    withStandIn();
    const qsizetype before = logLines().size();
    // A minute between reads: a worker that slept through the stop signal would hold the close that long.
    CSensorReadDlg dlg(kNoPause, 60000);
    QElapsedTimer closing;
    run(dlg, [&](Dialog& d) {
        ASSERT_TRUE(ScreenHarness::press(d, kLiveSwitch));
        ASSERT_TRUE(until([&] { return dlg.Trace().SampleCount() == 1; }, kWorkerMs));
        closing.start(); // the back button follows
    });
    EXPECT_LT(closing.elapsed(), platform::ui::kWorkerCloseBoundMs);
    EXPECT_EQ(wholeReadsAfter(before), 1);
    idle(300);
    EXPECT_EQ(operationsAfter(before).size(), kOneRead.size()) << "nothing read after the close";
}

TEST_F(SensorLiveViewTest, ClosingDuringASlowLiveReadEndsItAfterTheRequestInProgress) {
    withStandIn();
    setControls("delay_ms = 1500\n");
    const qsizetype before = logLines().size();
    CSensorReadDlg dlg;
    run(dlg, [&](Dialog& d) {
        ASSERT_TRUE(ScreenHarness::press(d, kLiveSwitch));
        ASSERT_TRUE(until([&] { return readsLoggedAfter(before) == 1; }, kWorkerMs));
    });
    idle(300);
    EXPECT_EQ(operationsAfter(before), QStringList{kOneRead.first()});
    EXPECT_EQ(dlg.Trace().SampleCount(), 0);
}

TEST_F(SensorLiveViewTest, TheTraceTextsAndTheReadingsFitTheScreenInEveryLanguage) {
    withStandIn();
    setControls("analog_260 = 1023\nanalog_264 = 1023\ntemperature = -12.25\n"
                "geometry = 4000000000, 4000000000, 4000000000, 4000000000, 4000000000\n");
    for (const char* prefix : {"EN_", "DE_", "JA_"}) {
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix));
        CSensorReadDlg dlg;
        run(dlg, [&](Dialog& d) {
            ASSERT_TRUE(ScreenHarness::press(d, kLiveSwitch));
            ASSERT_TRUE(until([&] { return dlg.Trace().SampleCount() >= 2; }, kWorkerMs));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (int id : {1054, 1055, 1056, 1037, 1041}) {
                const QWidget* field = d.control(id).widget();
                EXPECT_LE(field->sizeHint().width(), field->width()) << prefix << ' ' << id;
            }
            const QWidget* pane = d.control(kTracePane).widget();
            ASSERT_NE(pane, nullptr);
            EXPECT_LE(pane->mapTo(d.window(), QPoint(0, 0)).x() + pane->width(), 800 - 24) << prefix;
            const QRect client = pane->rect();
            const QRect plot = dlg.Trace().PlotArea(client, pane->font());
            EXPECT_GE(plot.width(), 200) << prefix;
            EXPECT_GE(plot.height(), 80) << prefix;
            const QList<CSensorTracePane::Label> labels = dlg.Trace().Labels(client, pane->font());
            EXPECT_EQ(labels.size(), 2 * 3 + 3 + 2) << prefix << ": scales, seconds, legend";
            for (qsizetype i = 0; i < labels.size(); ++i) {
                const CSensorTracePane::Label& label = labels[i];
                const std::string what = prefix + (' ' + label.text.toStdString());
                EXPECT_FALSE(label.text.isEmpty()) << what;
                EXPECT_TRUE(client.contains(label.rect)) << what;
                EXPECT_FALSE(label.rect.intersects(plot)) << what;
                for (qsizetype j = 0; j < i; ++j)
                    EXPECT_FALSE(label.rect.intersects(labels[j].rect))
                        << what << " over " << labels[j].text.toStdString();
            }
            ASSERT_TRUE(ScreenHarness::press(d, kLiveSwitch));
            ASSERT_TRUE(until([&] { return d.control(kReadButton).isEnabled(); }, kWorkerMs));
        });
    }
}
