// The test-print screen against the driver stand-in: the sliders and their table, the single and the
// continuous run with the job's requests in order, stop, back and cut during a run, one run at a time,
// a driver that dies mid-label, the bitmap that cannot be made, the preview, and the pauses themselves.
#include "PrintScreenTest.h"
#include "controls/t137.h"
#include "controls/t138.h"
#include "diagnostics/CLabelRaster.h"
#include "diagnostics/CPreviewDlg.h"
#include "printer/CEPrinter.h"

#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QWidget>

namespace {

using namespace controls::t138; // the screen's controls

using platform::ui::Dialog;

const QString kReady = QStringLiteral("Ready");
// Only the start of the text, as the seconds left follow it.
const QString kNextLabelIn = QStringLiteral("Next label in ");

// The requests of one label of `lines` lines, as jobs() shows them.
QStringList oneJob(int lines) {
    // The order counts as much as the entries: the done check stands between EndPage and EndDoc. A
    // run of lines is a single entry, so 900 lines read "write x900".
    return {QStringLiteral("SetPrintSpeed"),
            QStringLiteral("SetRastersBeforePrint"),
            QStringLiteral("SetPlatenMotorStepSize"),
            QStringLiteral("StartDoc"),
            QStringLiteral("StartPage"),
            QStringLiteral("write x%1").arg(lines),
            QStringLiteral("EndPage"),
            QStringLiteral("CheckForDone"),
            QStringLiteral("EndDoc")};
}

// The jobs of a jobs() list, each from its SetPrintSpeed on.
QList<QStringList> splitJobs(const QStringList& shape) {
    QList<QStringList> out;
    for (const QString& entry : shape) {
        // A list that does not begin with SetPrintSpeed still gets a first job to hold its early
        // entries, so last() is not called on an empty list.
        if (entry == u"SetPrintSpeed" || out.isEmpty())
            out.append(QStringList());
        out.last() << entry;
    }
    return out;
}

// The last three requests of a job, but for the stop's cancel, which the UI thread sends between any
// two of the job's requests once it has set the cancel request.
QStringList closingOf(QStringList job) {
    // The list is taken by value, so the cancel is removed only from this copy and the callers can
    // still count it in their own.
    job.removeAll(QStringLiteral("CancelPrinting"));
    return job.mid(job.size() - 3);
}

// A cancelled job's end: the page and the document closed after the done wait.
const QStringList kClosing = {QStringLiteral("EndPage"), QStringLiteral("CheckForDone"),
                              QStringLiteral("EndDoc")};

// Both buttons and the status text must agree, so a screen that still says "Stopping" does not
// count as idle even when its buttons work again.
bool idle(Dialog& d) {
    return d.control(kPrintButton).isEnabled() && d.control(kPreviewButton).isEnabled() &&
           d.control(kStatusField).text() == kReady;
}

bool waitCursorShown() {
    // The override cursor is null when none is set, which counts as no wait cursor.
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

class PrintDlgTest : public PrintScreenTest {};

TEST_F(PrintDlgTest, OpensAt8And3AndTheSlidersFollowTheirTable) {
    const int result = runScreen([](Dialog& d) {
        EXPECT_EQ(d.control(kCellSizeSlider).position(), 8);
        EXPECT_EQ(d.control(kLabelLengthSlider).position(), 3);
        EXPECT_EQ(d.control(kCellSizeField).text(), QStringLiteral("8"));
        EXPECT_EQ(d.control(kLabelLengthField).text(), QStringLiteral("3"));
        EXPECT_TRUE(d.control(kSingleRadio).isChecked());
        EXPECT_FALSE(d.control(kContinuousRadio).isChecked());
        EXPECT_TRUE(idle(d));
        struct Case {
            int slider;
            int position;
            int field;
            const char* shown;
        };
        // The cell size slider holds a position in a table, not the size: 9 stands for 16, 11 for
        // 78 and 15 for 1248. The length field shows the position itself.
        const Case cases[] = {
            {kCellSizeSlider, 11, kCellSizeField, "78"},
            {kCellSizeSlider, 15, kCellSizeField, "1248"},
            {kCellSizeSlider, 1, kCellSizeField, "1"},
            {kCellSizeSlider, 9, kCellSizeField, "16"},
            {kLabelLengthSlider, 12, kLabelLengthField, "12"},
            {kLabelLengthSlider, 1, kLabelLengthField, "1"},
        };
        for (const Case& c : cases) {
            slide(d, c.slider, c.position);
            EXPECT_EQ(d.control(c.field).text(), QString::fromLatin1(c.shown))
                << c.slider << ' ' << c.position;
        }
        EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
    });
    EXPECT_EQ(result, platform::ui::kIdCancel);
    EXPECT_TRUE(log().contains(QStringLiteral("SetMessagingWindow")));
    EXPECT_EQ(count(QStringLiteral("StartDoc")), 0);
}

// Failing done checks count as done, so these labels end as soon as their lines are sent.
TEST_F(PrintDlgTest, ALabelIsThe300LineStepsOfItsSliderAndAFailedDoneCheckCountsAsDone) {
    control("fail = 0x0018605C, 0x00186760, 0x00186060\n");
    QStringList expected;
    runScreen([&](Dialog& d) {
        // The lengths go from 3600 lines down to 300 and up to 900 on the same open screen, so
        // each run must take the slider as it stands when print is pressed.
        for (int steps : {12, 1, 3}) {
            slide(d, kLabelLengthSlider, steps);
            EXPECT_TRUE(ScreenHarness::press(d, kPrintButton));
            // For a single label the press returns only when the run is over, so the screen must
            // be idle here without any waiting.
            EXPECT_TRUE(idle(d));
            expected << oneJob(steps * 300);
        }
        EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
    });
    // The three jobs are compared as one flat list, so a stray request between two labels would
    // show as well.
    EXPECT_EQ(jobs(), expected);
}

TEST_F(PrintDlgTest, ASingleLabelKeepsTheScreenAliveAndEndsWithItsDoneWaitAndEndDoc) {
    runScreen([&](Dialog& d) {
        // The checks below sit in a function that might not get its chance to run. This flag turns
        // that into a failure instead of a silent pass.
        bool seen = false;
        whileRunning(
            [&] {
                // Answering false means not yet. Once EndPage is in the log the lines are sent and
                // the run is in its done wait, with the press of print still not returned.
                if (!log().contains(QStringLiteral("EndPage")))
                    return false;
                seen = true;
                EXPECT_TRUE(waitCursorShown());
                EXPECT_EQ(d.control(kStatusField).text(), QStringLiteral("Printing one label"));
                // A press that returns false found its button unusable. The job list at the end
                // confirms that neither press started anything.
                EXPECT_FALSE(ScreenHarness::press(d, kPrintButton)) << "one run at a time";
                EXPECT_FALSE(ScreenHarness::press(d, kPreviewButton));
                EXPECT_FALSE(d.control(kPrintButton).isEnabled());
                EXPECT_TRUE(d.control(kStopButton).isEnabled());
                EXPECT_TRUE(d.window()->isVisible());
                return true;
            },
            [&] { EXPECT_TRUE(ScreenHarness::press(d, kPrintButton)); });
        EXPECT_TRUE(seen) << "the screen took no events while the label printed";
        EXPECT_FALSE(waitCursorShown());
        EXPECT_TRUE(idle(d));
        EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
    });
    // 900 lines come from the slider's opening position, 3 * 300.
    EXPECT_EQ(jobs(), oneJob(900));
    EXPECT_EQ(count(QStringLiteral("event page 1 printed, 900 lines: printed/page-00001.png")), 1);
    EXPECT_EQ(CEPrinter::GetPrintSpeed(), 3000u);
    EXPECT_EQ(harness.openedScreens(), QList<unsigned>{CPrintDlg::IDD});
}

TEST_F(PrintDlgTest, WithNeitherRadioButtonCheckedPrintDoesNothing) {
    runScreen([](Dialog& d) {
        // The screen opens with the single button checked, so clearing it leaves neither checked.
        d.control(kSingleRadio).setChecked(false);
        EXPECT_TRUE(ScreenHarness::press(d, kPrintButton));
        // Any worker the press might have started is waited for first, so that the counts below
        // would include its requests.
        EXPECT_TRUE(d.waitForWorkers(kLongMs));
        EXPECT_TRUE(idle(d));
        EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
    });
    EXPECT_EQ(count(QStringLiteral("StartDoc")), 0);
    // SetPrintSpeed is the first request of a job, so none in the log means that no job was even
    // begun.
    EXPECT_EQ(count(QStringLiteral("SetPrintSpeed")), 0);
}

// Lines come slowly enough that stop lands while the third label is being sent.
TEST_F(PrintDlgTest, ContinuousPrintingCountsAndStopEndsItAfterTheCurrentLabel) {
    // Declared outside the screen's function because the list is checked after the screen has
    // closed.
    QStringList statuses;
    runScreen([&](Dialog& d) {
        slide(d, kLabelLengthSlider, 1);
        EXPECT_TRUE(ScreenHarness::press(d, kContinuousRadio));
        QStringList counters;
        // Called again and again while waiting, it notes a text only when it differs from the one
        // before, so each list holds the changes in their order.
        const auto watch = [&] {
            const QString counter = d.control(kCounterField).text();
            if (counters.isEmpty() || counters.last() != counter)
                counters << counter;
            // The pauses' countdown has a test of its own.
            const QString status = d.control(kStatusField).text();
            // With the countdown left out, the text before and after a pause is the same, so three
            // labels add "Printing continuously" only once.
            if (!status.startsWith(kNextLabelIn) && (statuses.isEmpty() || statuses.last() != status))
                statuses << status;
        };
        // Taken before the press, this gives the lists their first entries: an empty counter and
        // "Ready".
        watch();
        EXPECT_TRUE(ScreenHarness::press(d, kPrintButton));
        EXPECT_TRUE(waitFor([&] {
            watch();
            // The delay is set while the second label is the latest, so the third one is slow from
            // its first line on.
            if (count(QStringLiteral("StartDoc")) == 2)
                control("delay_ms = 2\n");
            // Both conditions are read from one copy of the log, as new requests may arrive
            // between two reads. Only writes after the last StartDoc count, so the ten lines
            // belong to the third label.
            const QStringList entries = log();
            return entries.count(QStringLiteral("StartDoc")) == 3 &&
                   entries.mid(entries.lastIndexOf(QStringLiteral("StartDoc")))
                           .count(QStringLiteral("write")) >= 10;
        }));
        EXPECT_FALSE(ScreenHarness::press(d, kPrintButton));
        EXPECT_TRUE(ScreenHarness::press(d, kStopButton));
        // Looks at once, so that "Stopping" is noted before "Ready" can replace it.
        watch();
        EXPECT_TRUE(waitFor([&] {
            watch();
            return idle(d);
        }));
        EXPECT_EQ(counters, (QStringList{QString(), "Label 1", "Label 2", "Label 3"}));
        EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
    });
    EXPECT_EQ(statuses, (QStringList{kReady, "Printing continuously", "Stopping", kReady}));
    const QList<QStringList> labels = splitJobs(jobs());
    // Fatal, because the three labels are taken by index below.
    ASSERT_EQ(labels.size(), 3) << jobs().join(u',').toStdString();
    EXPECT_EQ(labels[0], oneJob(300));
    EXPECT_EQ(labels[1], oneJob(300));
    // The third is cancelled between two lines: it stops sending them, and still closes its page and
    // its document. The stop's cancel may come before the line that was on its way.
    const QStringList& third = labels[2];
    ASSERT_GE(third.size(), 9) << third.join(u',').toStdString();
    EXPECT_EQ(third.mid(0, 5), oneJob(300).mid(0, 5));
    // The cancel can split the lines into two entries, so their counts are added up. The text
    // "write x" has 7 characters, so mid(7) of "write x120" leaves "120".
    int lines = 0;
    for (const QString& entry : third)
        lines += entry.startsWith(QStringLiteral("write x")) ? entry.mid(7).toInt() : 0;
    EXPECT_LT(lines, 300);
    EXPECT_EQ(third.count(QStringLiteral("CancelPrinting")), 1);
    EXPECT_EQ(closingOf(third), kClosing);
}

// The pause between two labels counts its whole seconds down in the status line, and a stop in the
// pause shows at once and is not covered by the countdown.
TEST_F(PrintDlgTest, ThePauseOfAContinuousRunCountsDownInTheStatusLine) {
    QStringList statuses;
    runScreen(
        [&](Dialog& d) {
            slide(d, kLabelLengthSlider, 1);
            EXPECT_TRUE(ScreenHarness::press(d, kContinuousRadio));
            const auto watch = [&] {
                // Unlike the watch of the test before, this one keeps the countdown, so "Printing
                // continuously" is noted anew after each pause.
                const QString status = d.control(kStatusField).text();
                if (statuses.isEmpty() || statuses.last() != status)
                    statuses << status;
            };
            watch();
            EXPECT_TRUE(ScreenHarness::press(d, kPrintButton));
            // The second label's pause.
            EXPECT_TRUE(waitFor([&] {
                watch();
                // The text returns with the second label, so two of them followed by a countdown
                // mean the pause after label two.
                return statuses.count(QStringLiteral("Printing continuously")) == 2 &&
                       statuses.last().startsWith(kNextLabelIn);
            }));
            EXPECT_TRUE(ScreenHarness::press(d, kStopButton));
            watch();
            EXPECT_TRUE(waitFor([&] {
                watch();
                return idle(d);
            }));
            EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
        },
        CPrintDlg::Pauses{50, 2500, 10});
    // The pause is 2500 ms and starts at "3 s", so a part of a second counts as a whole one, and
    // no "0 s" comes before the next label. Nothing may stand between "Stopping" and "Ready",
    // which is how a countdown written over the stop would show.
    EXPECT_EQ(statuses, (QStringList{kReady, "Printing continuously", "Next label in 3 s",
                                     "Next label in 2 s", "Next label in 1 s", "Printing continuously",
                                     "Next label in 3 s", "Stopping", kReady}));
    EXPECT_EQ(count(QStringLiteral("StartDoc")), 2) << "the stop in the pause prints no further label";
}

TEST_F(PrintDlgTest, StopActsDuringASingle3600LineLabel) {
    control("delay_ms = 1\n");
    runScreen([&](Dialog& d) {
        slide(d, kLabelLengthSlider, 12);
        // The stop is pressed only once 100 lines are in the log, as && leaves the press out until
        // then. Its own result is the answer, so a refused press does not pass for a stop.
        whileRunning(
            [&] { return count(QStringLiteral("write")) >= 100 && ScreenHarness::press(d, kStopButton); },
            [&] { EXPECT_TRUE(ScreenHarness::press(d, kPrintButton)); });
        EXPECT_TRUE(idle(d));
        EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
    });
    const QStringList shape = jobs();
    // Fatal, because the sixth entry is read by index below.
    ASSERT_GE(shape.size(), 8) << shape.join(u',').toStdString();
    EXPECT_EQ(shape.mid(0, 5), oneJob(3600).mid(0, 5));
    // After the five opening requests comes the first run of lines, and its count must fall short
    // of the full label.
    EXPECT_LT(shape[5].mid(7).toInt(), 3600);
    EXPECT_EQ(shape.count(QStringLiteral("CancelPrinting")), 1);
    EXPECT_EQ(closingOf(shape), kClosing);
    EXPECT_EQ(count(QStringLiteral("EndDoc")), 1);
}

// Back ends the run wherever it is: in the pause after a label, or while a label's lines are sent.
TEST_F(PrintDlgTest, BackDuringAContinuousRunReturnsPromptlyAndLeavesNoThread) {
    for (const bool duringLines : {false, true}) {
        SCOPED_TRACE(duringLines ? "during a label's lines" : "in the pause after a label");
        control(duringLines ? "delay_ms = 2\n" : "delay_ms = 0\n");
        // The log goes on from one round to the next, so the limits are counted from here. In the
        // second round docs is 1, and 1 * 900 + 20 = 920 writes mean that the second label is 20
        // lines in.
        const int docs = count(QStringLiteral("EndDoc"));
        QElapsedTimer sinceBack;
        runScreen(
            [&](Dialog& d) {
                EXPECT_TRUE(ScreenHarness::press(d, kContinuousRadio));
                EXPECT_TRUE(ScreenHarness::press(d, kPrintButton));
                EXPECT_TRUE(waitFor([&] {
                    return duringLines ? count(QStringLiteral("write")) >= docs * 900 + 20
                                       : count(QStringLiteral("EndDoc")) == docs + 1;
                }));
                // Read only after runScreen has returned, the clock covers the whole closing. The
                // pause between labels is set to 60000 ms here, so back has to break it off and
                // cannot wait it out.
                sinceBack.start();
                EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
            },
            {50, 60000, 10});
        // The framework reports and waits for a worker still running after its close bound.
        EXPECT_LT(sinceBack.elapsed(), platform::ui::kWorkerCloseBoundMs);
        EXPECT_EQ(count(QStringLiteral("EndDoc")), docs + 1) << "the label ends, and no other starts";
        // The list is read twice, 200 ms apart, with the screen already gone. A worker still
        // printing would add requests in between.
        const QStringList before = jobs();
        QThread::msleep(200);
        EXPECT_EQ(jobs(), before) << "no thread goes on after the screen";
    }
    EXPECT_EQ(count(QStringLiteral("CancelPrinting")), 0) << "back does not cancel";
}

TEST_F(PrintDlgTest, BackDuringASingleLabelClosesOnceItsJobHasStopped) {
    control("delay_ms = 1\n");
    QElapsedTimer sinceBack;
    const int result = runScreen([&](Dialog& d) {
        slide(d, kLabelLengthSlider, 12);
        whileRunning(
            [&] {
                if (count(QStringLiteral("write")) < 50)
                    return false;
                // Started just before the press, while the lines are still being sent, so the time
                // includes ending the job.
                sinceBack.start();
                return ScreenHarness::press(d, kBackButton);
            },
            [&] { EXPECT_TRUE(ScreenHarness::press(d, kPrintButton)); });
    });
    EXPECT_EQ(result, platform::ui::kIdCancel);
    EXPECT_LT(sinceBack.elapsed(), platform::ui::kWorkerCloseBoundMs) << "no 2000 ms pause once closing";
    EXPECT_FALSE(waitCursorShown());
    const QStringList shape = jobs();
    ASSERT_GE(shape.size(), 8) << shape.join(u',').toStdString();
    // Closing stops the lines early, as a stop does.
    EXPECT_LT(shape[5].mid(7).toInt(), 3600);
    // The last three requests are compared as they are, without closingOf, so a CancelPrinting
    // among them would fail here.
    EXPECT_EQ(shape.mid(shape.size() - 3), kClosing);
}

TEST_F(PrintDlgTest, DuringARunCutActsWhilePrintAndPreviewDoNothing) {
    runScreen([&](Dialog& d) {
        EXPECT_TRUE(ScreenHarness::press(d, kCutButton));
        EXPECT_TRUE(ScreenHarness::press(d, kContinuousRadio));
        // A continuous run goes on after the press has returned, so the test has to wait for its
        // first StartDoc before it can try the other buttons.
        EXPECT_TRUE(ScreenHarness::press(d, kPrintButton));
        EXPECT_TRUE(waitFor([&] { return count(QStringLiteral("StartDoc")) == 1; }));
        EXPECT_FALSE(d.control(kPrintButton).isEnabled());
        EXPECT_FALSE(d.control(kPreviewButton).isEnabled());
        EXPECT_FALSE(ScreenHarness::press(d, kPrintButton));
        EXPECT_FALSE(ScreenHarness::press(d, kPreviewButton));
        // The cut button must work while the run goes on. With the press made before the run, that
        // makes the two cuts counted below.
        EXPECT_TRUE(ScreenHarness::press(d, kCutButton));
        EXPECT_TRUE(ScreenHarness::press(d, kStopButton));
        EXPECT_TRUE(waitFor([&] { return idle(d); }));
        EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
    });
    EXPECT_EQ(count(QStringLiteral("DoSingleCut")), 2);
    EXPECT_EQ(count(QStringLiteral("StartDoc")), 1);
    EXPECT_EQ(harness.openedScreens(), QList<unsigned>{CPrintDlg::IDD}) << "no preview";
}

TEST_F(PrintDlgTest, TheStandInKilledMidLabelEndsTheRunWithoutAHang) {
    control("delay_ms = 2\n");
    runScreen([&](Dialog& d) {
        slide(d, kLabelLengthSlider, 12);
        whileRunning(
            [&] {
                if (count(QStringLiteral("write")) < 50)
                    return false;
                // The process ends with at least 50 lines logged and most of the 3600 still to
                // come, so the run meets the failure in the middle of its lines.
                engine.kill();
                return true;
            },
            [&] { EXPECT_TRUE(ScreenHarness::press(d, kPrintButton)); });
        EXPECT_TRUE(idle(d));
        // Every request now fails at once, and the next label ends as soon as it is sent.
        EXPECT_TRUE(ScreenHarness::press(d, kPrintButton));
        // The lost driver must not leave the screen locked: the buttons and the status return
        // after this label as well.
        EXPECT_TRUE(idle(d));
        EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
    });
    // The count covers both presses. Had the second label's 3600 lines reached the log, it would
    // stand at 3650 or more.
    EXPECT_LT(count(QStringLiteral("write")), 3600);
}

TEST_F(PrintDlgTest, ThePreviewShowsTheCurrentJobScaledOnGreyAndOkClosesIt) {
    struct Case {
        int cellPosition;
        int cells;
        int lengthPosition;
    };
    // The first two numbers are a slider position and the cell size it stands for, so position 15
    // has to reach the preview as 1248. The last is the length in steps of 300 lines.
    const Case cases[] = {{8, 8, 3}, {15, 1248, 12}, {11, 78, 1}};
    int checked = 0;
    runScreen([&](Dialog& d) {
        for (const Case& c : cases) {
            slide(d, kCellSizeSlider, c.cellPosition);
            slide(d, kLabelLengthSlider, c.lengthPosition);
            // Registered before the button is pressed, because that press returns only when the
            // preview has closed, and the function below is what closes it.
            harness.whenOpened(CPreviewDlg::IDD, [&](Dialog& preview) {
                QWidget* pane = preview.control(controls::t137::kPane).widget();
                ASSERT_NE(pane, nullptr);
                // Both images are brought to Format_RGB32, since images of different formats do
                // not compare equal.
                const QImage shown = pane->grab().toImage().convertToFormat(QImage::Format_RGB32);
                CLabelRaster raster;
                ASSERT_TRUE(raster.Create(1248, 3600));
                raster.SetJob(c.lengthPosition * 300, c.cells);
                raster.DrawTestPattern();
                // The expected picture comes from the same raster class, drawn into the whole area
                // of the pane. What is tested here is the job handed over, the grey ground and the
                // placing, not the pattern itself.
                QImage expected(shown.size(), QImage::Format_RGB32);
                expected.fill(QColor(128, 128, 128));
                {
                    QPainter painter(&expected);
                    raster.DrawScaled(painter, CRect{0, 0, expected.width(), expected.height()});
                }
                EXPECT_TRUE(shown == expected) << c.cells << " dots, " << c.lengthPosition * 300 << " lines";
                EXPECT_EQ(shown.pixelColor(0, 0), QColor(128, 128, 128));
                ++checked;
                EXPECT_TRUE(ScreenHarness::press(preview, platform::ui::kIdOk));
            });
            EXPECT_TRUE(ScreenHarness::press(d, kPreviewButton));
            EXPECT_TRUE(d.isOpen()) << "the preview's OK closes only the preview";
        }
        EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
    });
    // Counts the previews that were really compared, so one that never opened cannot pass
    // unnoticed.
    EXPECT_EQ(checked, 3);
    EXPECT_EQ(count(QStringLiteral("StartDoc")), 0) << "a preview prints nothing";
}

TEST_F(PrintDlgTest, ThePausesThemselves) {
    QList<qint64> labelsAt;
    QElapsedTimer clock;
    runScreen(
        [&](Dialog& d) {
            slide(d, kLabelLengthSlider, 1);
            clock.start();
            EXPECT_TRUE(ScreenHarness::press(d, kPrintButton));
            // The press returns only after the pause that follows a single job, so the time it
            // took includes the whole pause.
            const qint64 single = clock.elapsed();
            EXPECT_GE(single, 2000) << "print is usable again 2000 ms after the job";
            EXPECT_TRUE(ScreenHarness::press(d, kContinuousRadio));
            clock.start();
            EXPECT_TRUE(ScreenHarness::press(d, kPrintButton));
            EXPECT_TRUE(waitFor([&] {
                const int labels = count(QStringLiteral("StartDoc"));
                // The single label has left one StartDoc in the log. The first time is therefore
                // noted when the count reaches 2 and the second when it reaches 3, both from the
                // continuous run.
                if (labels > 1 + labelsAt.size())
                    labelsAt << clock.elapsed();
                return labelsAt.size() == 2;
            }));
            EXPECT_TRUE(ScreenHarness::press(d, kStopButton));
            EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
        },
        CPrintDlg::Pauses{});
    ASSERT_EQ(labelsAt.size(), 2);
    // The gap between two starts includes the first label's own printing, so it can only be longer
    // than the pause.
    EXPECT_GE(labelsAt[1] - labelsAt[0], 5000) << "5000 ms after a continuous label";
    // The done checks of the first label, 100 ms apart: the first one 100 ms after its page. (A check
    // that finds the printer idle asks whether it prints once more at its end.)
    QFile file(device.dir() + QStringLiteral("/engine/request.log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QDateTime> checks;
    QDateTime endPage;
    // Tells whether the line before was an IsPrintPending. The IsPrinting right after one ends the
    // same check, and counting it would give a gap far below 100 ms.
    bool lastAsked = false;
    // Each line begins with its time, up to the first space. Only the first EndPage is taken, and
    // the first EndDoc ends the loop, so the later labels do not mix in.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QDateTime at =
            QDateTime::fromString(QString::fromUtf8(line.left(line.indexOf(' '))), Qt::ISODateWithMs);
        if (line.contains(" EndPage ") && !endPage.isValid())
            endPage = at;
        else if (line.contains(" IsPrinting ") && endPage.isValid() && !lastAsked)
            checks << at;
        else if (line.contains(" EndDoc "))
            break;
        // Set after the tests above, so that they see the line before and not the current one.
        lastAsked = line.contains(" IsPrintPending ");
    }
    // Two checks are the least that give a gap to measure.
    ASSERT_GE(checks.size(), 2) << "a 300-line label prints for about a third of a second";
    // An EndPage logged a few milliseconds late shortens the measured gap, so the bound is 95 and
    // not the full 100.
    EXPECT_GE(endPage.msecsTo(checks[0]), 95);
    for (qsizetype i = 1; i < checks.size(); ++i)
        EXPECT_GE(checks[i - 1].msecsTo(checks[i]), 95) << i;
}

class UnknownPrinterTest : public PrintScreenTest {
protected:
    // A printer type without a raster width: the facade's width stays 0.
    UnknownPrinterTest() : PrintScreenTest(QStringLiteral("[engine]\nprinter_type = 54\n")) {}
};

TEST_F(UnknownPrinterTest, ABitmapThatCannotBeMadeIsSaidAndClosesTheScreen) {
    // The whole test rests on this 0, as a raster of 0 dots cannot be made.
    ASSERT_EQ(CEPrinter::GetRasterWidth(), 0);
    const std::pair<const char*, QString> languages[] = {
        {"EN_", QStringLiteral("Couldn't create bitmap\r\nShutting down...\r\nTry again.")},
        {"DE_",
         QStringLiteral("Bitmap konnte nicht erstellt werden\r\nWird beendet...\r\nBitte erneut versuchen.")},
        {"JA_",
         QStringLiteral("ビットマップを作成できませんでした\r\n終了します...\r\nもう一度お試しください。")},
    };
    for (const auto& [prefix, text] : languages) {
        // The language is set before the screen is made, so each round's message must come in the
        // new one.
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix));
        // The boxes of earlier rounds stay in the list, so the old size is the index of the one
        // this round adds.
        const qsizetype before = harness.boxes().size();
        CPrintDlg screen;
        EXPECT_EQ(screen.runModal(), platform::ui::kIdCancel);
        // Fatal, because the new box is read by index below. It also rules out a second message.
        ASSERT_EQ(harness.boxes().size(), before + 1);
        EXPECT_EQ(harness.boxes()[before].text, text) << prefix;
        EXPECT_EQ(harness.boxes()[before].icon, platform::ui::MessageIcon::Default);
        EXPECT_EQ(harness.boxes()[before].screen, CPrintDlg::IDD);
    }
    EXPECT_TRUE(harness.openedScreens().isEmpty()) << "closed before its modal loop";
}

} // namespace
