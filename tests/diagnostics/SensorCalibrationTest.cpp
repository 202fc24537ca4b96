// The sensor calibration screen on the real template: the steps revealed and greyed in turn with every
// control in its place, the mask, the texts of the outcome overall and per sensor, one calibration per
// opening, and the wait cursor and the repaint before the blocking request.
#include "DiagnosticsScreenTest.h"
#include "controls/t132.h"
#include "diagnostics/CSensorCalibrateDlg.h"
#include "platform/core/ResourceSource.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMap>
#include <QRect>
#include <QWindow>

using platform::ui::Dialog;

namespace {

using namespace controls::t132; // the screen's controls

// The order counts: matching() reports ids in this order and the tests compare whole lists, so
// expected lists must keep it too.
const QList<int> kEveryControl = {
    1030,         1031, 1032, 1033, 1090,       1091, 1092, kNextButton, kCalibrateButton,
    kStatusField, 1025, 1026, 1027, kBackButton};
// Same order as the four text ids in each row of the outcome table: the overall result first, then
// the three sensors.
const QList<int> kOutcomeFields = {kStatusField, 1025, 1026, 1027};

// A string missing from the library turns into a text that names its id, so a comparison fails
// readably instead of matching an empty field.
QString text(unsigned id) {
    return platform::resourceString(id).value_or(QStringLiteral("string %1 missing").arg(id));
}

QStringList texts(Dialog& d, const QList<int>& ids) {
    QStringList out;
    for (int id : ids)
        out << d.control(id).text();
    return out;
}

// Takes the state to test as a member function pointer, so one loop serves isVisible, isChecked
// and any other plain yes/no query of a control.
QList<int> matching(Dialog& d, bool (platform::ui::Control::*state)() const) {
    QList<int> out;
    for (int id : kEveryControl) {
        if ((d.control(id).*state)())
            out << id;
    }
    return out;
}

// Where every control is in the window, shown or hidden, once the layout is up to date.
QMap<int, QRect> places(Dialog& d) {
    // Delivers just the pending layout requests, for all receivers; without it the geometry read
    // below could date from before the last change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QMap<int, QRect> out;
    for (int id : kEveryControl) {
        const QWidget* w = d.control(id).widget();
        // Window coordinates, so that a control also counts as moved when only a parent of it has
        // shifted.
        out.insert(id, QRect(w->mapTo(d.window(), QPoint(0, 0)), w->size()));
    }
    return out;
}

class SensorCalibrationTest : public DiagnosticsScreenTest {
protected:
    void run(CSensorCalibrateDlg& dlg, const std::function<void(Dialog&)>& script) {
        runScreen(dlg, kBackButton, script);
        // A message box during any run fails the test, whatever the script itself checks.
        EXPECT_TRUE(harness.boxes().isEmpty());
    }
    void run(std::function<void(Dialog&)> script) {
        CSensorCalibrateDlg dlg;
        run(dlg, std::move(script));
    }

    // Goes through the three steps, clears the check boxes in `cleared` and calibrates; the outcome
    // fields' texts.
    static QStringList calibrate(Dialog& d, const QList<int>& cleared = {}) {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        for (int step = 0; step < 3; ++step)
            EXPECT_TRUE(ScreenHarness::press(d, kNextButton));
        // After the third press the check boxes are already greyed, so they are set directly
        // rather than pressed.
        for (int id : cleared)
            d.control(id).setChecked(false);
        EXPECT_TRUE(ScreenHarness::press(d, kCalibrateButton));
        // Read without waiting: this relies on the press returning only once the calibration has
        // ended.
        return texts(d, kOutcomeFields);
    }
};

} // namespace

TEST_F(SensorCalibrationTest, EachPressOfNextRevealsAndGreysAsTheStepsSayAndNothingMoves) {
    withoutDriver();
    struct Step {
        QList<int> shown;
        QList<int> enabled; // of the shown ones
    };
    // Indexed by the number of presses of Next. After two, for example, 1030 and 1031 are still
    // shown but greyed, while 1032 and the three check boxes are live.
    const Step steps[] = {
        {{1030, kNextButton, kBackButton}, {1030, kNextButton, kBackButton}},
        {{1030, 1031, kNextButton, kBackButton}, {1031, kNextButton, kBackButton}},
        {{1030, 1031, 1032, 1090, 1091, 1092, kNextButton, kBackButton},
         {1032, 1090, 1091, 1092, kNextButton, kBackButton}},
        {kEveryControl, {1033, kCalibrateButton, kStatusField, 1025, 1026, 1027, kBackButton}},
    };
    run([&](Dialog& d) {
        const QMap<int, QRect> opened = places(d);
        // The check boxes are ticked from the start, though the first row shows them still hidden;
        // an untouched screen therefore calibrates all three sensors.
        EXPECT_EQ(matching(d, &platform::ui::Control::isChecked), (QList<int>{1090, 1091, 1092}));
        // Round 0 checks the screen as it opens, before any press.
        for (int press = 0; press < 4; ++press) {
            if (press > 0) {
                ASSERT_TRUE(ScreenHarness::press(d, kNextButton)) << press;
            }
            const Step& step = steps[press];
            QList<int> shownAndEnabled;
            for (int id : matching(d, &platform::ui::Control::isVisible)) {
                if (d.control(id).isEnabled())
                    shownAndEnabled << id;
            }
            EXPECT_EQ(matching(d, &platform::ui::Control::isVisible), step.shown) << "after " << press;
            EXPECT_EQ(shownAndEnabled, step.enabled) << "after " << press;
            EXPECT_EQ(places(d), opened) << "after " << press;
        }
        // Next stays visible in the last row but is greyed, so a fourth press is refused.
        EXPECT_FALSE(ScreenHarness::press(d, kNextButton)) << "the last step is reached once";
    });
}

TEST_F(SensorCalibrationTest, TheOutcomeOverallAndPerSensorFollowsTheResultAndTheChoice) {
    withStandIn();
    struct Case {
        const char* name;
        QByteArray controls;
        QList<int> cleared;
        const char* maskSent;
        QList<unsigned> shown; // 1028, 1025, 1026, 1027
    };
    // 1090, 1091 and 1092 stand for bits 0x1, 0x2 and 0x4 of the mask. With 1091 cleared, 0x5 is
    // sent, and although the result 7 has bit 0x2 set, the second sensor still gets its failure
    // text 1124. One successful sensor is enough for the overall text 1119; 1120 appears only when
    // none succeeded.
    const Case cases[] = {
        {"all chosen, result 7", "calibration_result = 7\n", {}, "0x7", {1119, 1125, 1123, 1121}},
        {"1091 cleared, result 7", "calibration_result = 7\n", {1091}, "0x5", {1119, 1125, 1124, 1121}},
        {"result 0", "calibration_result = 0\n", {}, "0x7", {1120, 1126, 1124, 1122}},
        {"the stand-in fails sensor 2", "calibration_fail = 2\n", {}, "0x7", {1119, 1125, 1124, 1121}},
        {"none chosen", "calibration_fail = 0\n", {1090, 1091, 1092}, "0x0", {1120, 1126, 1124, 1122}},
        {"only 1092 chosen, result 7",
         "calibration_result = 7\n",
         {1090, 1091},
         "0x4",
         {1119, 1126, 1124, 1121}},
    };
    for (const Case& c : cases) {
        setControls(c.controls);
        QStringList shown;
        run([&](Dialog& d) { shown = calibrate(d, c.cleared); });
        QStringList expected;
        for (unsigned id : c.shown)
            expected << text(id);
        EXPECT_EQ(shown, expected) << c.name;
        const QStringList calibrations = requests(QStringLiteral("sensor calibration of"));
        // Fatal, since last() on an empty list is not allowed.
        ASSERT_FALSE(calibrations.isEmpty()) << c.name;
        // The log still holds the earlier cases' requests, so the last one belongs to this case.
        // The colon ends the mask, so that a longer number starting with the same digits does not
        // match.
        EXPECT_TRUE(calibrations.last().contains(QStringLiteral("calibration of %1:").arg(c.maskSent)))
            << c.name << ": " << calibrations.last().toStdString();
    }
}

TEST_F(SensorCalibrationTest, WithoutADriverTheCalibrationFails) {
    withoutDriver();
    run([&](Dialog& d) {
        EXPECT_EQ(calibrate(d), (QStringList{text(1120), text(1126), text(1124), text(1122)}));
    });
}

TEST_F(SensorCalibrationTest, OneCalibrationPerOpening) {
    withStandIn();
    // One dialog object is opened twice, which shows that the limit is reset by opening and not by
    // constructing.
    CSensorCalibrateDlg dlg;
    run(dlg, [&](Dialog& d) {
        calibrate(d);
        EXPECT_FALSE(d.control(kCalibrateButton).isEnabled());
        EXPECT_FALSE(ScreenHarness::press(d, kCalibrateButton));
    });
    EXPECT_EQ(requests("CalibrateSensors").size(), 1);
    run(dlg, [&](Dialog& d) { calibrate(d); });
    EXPECT_EQ(requests("CalibrateSensors").size(), 2) << "a new opening calibrates again";
}

TEST_F(SensorCalibrationTest, TheProgressTextIsPaintedBehindTheWaitCursorWhileTheRequestRuns) {
    withStandIn();
    // Keeps the request running long enough for the progress state to be distinct from the
    // outcome.
    setControls("calibration_ms = 200\n");
    // The status field's paints: its text and whether the wait cursor was up.
    struct Paint {
        QString text;
        bool waitCursor;
    };
    QList<Paint> paints;
    struct Watch final : QObject {
        std::function<void()> onPaint;
        // Sees the event before the label paints, so the text recorded is the one about to be
        // drawn; returning false lets the painting go ahead.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                onPaint();
            return false;
        }
    } watch;
    run([&](Dialog& d) {
        // As on the device, where a screen is on the display well before a press makes it block.
        const QDeadlineTimer shown(kWorkerMs);
        // A window not yet exposed gets no paints, so calibrating earlier would leave nothing to
        // record. The deadline keeps a window that never appears from hanging the test.
        while (!d.window()->windowHandle()->isExposed() && !shown.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        auto* status = qobject_cast<QLabel*>(d.control(kStatusField).widget());
        ASSERT_NE(status, nullptr);
        watch.onPaint = [&] { paints.append({status->text(), waitCursorShown()}); };
        status->installEventFilter(&watch);
        calibrate(d);
        // The callback holds the local `status` by reference, so the filter has to come off before
        // this script returns and the dialog closes.
        status->removeEventFilter(&watch);
        EXPECT_FALSE(waitCursorShown()) << "the calibration is over";
    });
    ASSERT_FALSE(paints.isEmpty());
    // Both conditions must hold in the same paint; the presses of Next and the outcome may add
    // other paints, which are ignored.
    const auto inProgress = std::find_if(
        paints.begin(), paints.end(), [&](const Paint& p) { return p.text == text(1118) && p.waitCursor; });
    EXPECT_NE(inProgress, paints.end()) << "painted behind the wait cursor while the request runs";
}

TEST_F(SensorCalibrationTest, TheOutcomeTextsFitTheirFieldsInEveryLanguage) {
    withStandIn();
    for (const char* prefix : {"EN_", "DE_", "JA_"}) {
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix));
        // Result 7 brings up 1119, 1125, 1123 and 1121, result 0 the other four, so the two runs
        // cover all eight outcome texts.
        for (const QByteArray& controls :
             {QByteArray("calibration_result = 7\n"), QByteArray("calibration_result = 0\n")}) {
            setControls(controls);
            run([&](Dialog& d) {
                calibrate(d);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                for (int id : kOutcomeFields) {
                    const QWidget* field = d.control(id).widget();
                    // A size hint wider than the field means that the text would be cut off.
                    EXPECT_LE(field->sizeHint().width(), field->width())
                        << prefix << ' ' << id << ": " << d.control(id).text().toStdString();
                    // The field's right edge may reach 776 at most, in window coordinates.
                    EXPECT_LE(field->mapTo(d.window(), QPoint(0, 0)).x() + field->width(), 800 - 24)
                        << prefix << ' ' << id;
                }
            });
        }
    }
}
