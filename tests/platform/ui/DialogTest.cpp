// Screens of the dialog framework: modal runs, controls by ID, radio groups, message maps, default
// buttons, the focus of edit fields, message boxes, device-change delivery, panes, repainting at once, hidden
// controls keeping their place, and the wait cursor.
#include "EveryControlDlg.h"
#include "platform/core/Event.h"
#include "platform/core/ResourceSource.h"
#include "platform/core/WaitCursor.h"
#include "platform/ui/DeviceMonitor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Pane.h"
#include "support/ScreenHarness.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDeadlineTimer>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using platform::ui::Dialog;

namespace {

// Each test gets a fresh harness, so its recorded screens and message boxes start out empty. If
// the test library cannot be used, the assertion in SetUp fails and the test body does not run.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.useLanguage(ScreenHarness::testLibraryFolder(), "TST_")); }
    ScreenHarness harness;
};

TEST_F(DialogTest, MissingTemplateOrSourceFailsAtOnce) {
    // The constructor's argument replaces the usual template 900; there is no template 901, so
    // runModal has nothing to build a screen from and returns -1.
    EveryControlDlg missing(901);
    EXPECT_EQ(missing.runModal(), -1);
    // The second case takes away the source itself, so that even the existing template 900 cannot
    // be found.
    platform::setResourceSource(nullptr);
    EveryControlDlg noSource;
    EXPECT_EQ(noSource.runModal(), -1);
    EXPECT_TRUE(harness.openedScreens().isEmpty());
}

TEST_F(DialogTest, EndingDuringOpeningReturnsWithoutShowing) {
    EveryControlDlg dlg;
    // onInit runs while the screen is being opened. A result set there must come back from
    // runModal unchanged, and the harness must not see a screen.
    dlg.onInit = [](EveryControlDlg& d) { d.endDialog(7); };
    EXPECT_EQ(dlg.runModal(), 7);
    EXPECT_TRUE(harness.openedScreens().isEmpty());
    EXPECT_FALSE(dlg.isOpen());
}

TEST_F(DialogTest, ControlsAreReachedByIdAndChangedByKind) {
    EveryControlDlg dlg;
    harness.whenOpened(900, [](Dialog& d) {
        // A hidden control cannot be pressed: the harness reports false and the button's handler
        // does not run, which the empty event list at the end confirms.
        d.control(EveryControlDlg::Button).show(false);
        EXPECT_FALSE(d.control(EveryControlDlg::Button).isVisible());
        EXPECT_FALSE(ScreenHarness::press(d, EveryControlDlg::Button));
        d.control(EveryControlDlg::Button).show(true);
        d.control(EveryControlDlg::Check).enable(false);
        EXPECT_FALSE(d.control(EveryControlDlg::Check).isEnabled());
        d.control(EveryControlDlg::Static).setText("changed");
        EXPECT_EQ(d.control(EveryControlDlg::Static).text(), "changed");
        d.control(EveryControlDlg::RadioTwo).setChecked(true);
        EXPECT_TRUE(d.control(EveryControlDlg::RadioTwo).isChecked());
        d.control(EveryControlDlg::List).addString("first");
        d.control(EveryControlDlg::List).addString("second");
        d.control(EveryControlDlg::List).setCurrentIndex(1);
        EXPECT_EQ(d.control(EveryControlDlg::List).count(), 2);
        EXPECT_EQ(d.control(EveryControlDlg::List).itemText(1), "second");
        EXPECT_EQ(d.control(EveryControlDlg::List).currentIndex(), 1);
        d.control(EveryControlDlg::Slider).setRange(1, 15);
        d.control(EveryControlDlg::Slider).setPosition(8);
        EXPECT_EQ(d.control(EveryControlDlg::Slider).position(), 8);
        d.control(EveryControlDlg::Edit).setFocus();
        EXPECT_TRUE(d.control(EveryControlDlg::Edit).hasFocus());
        // Operations that do not fit the kind, and unknown IDs, change nothing.
        d.control(EveryControlDlg::Slider).setText("no text");
        // A call that does not suit the control is ignored rather than reported, so a wrong ID or
        // kind in a screen shows up as a missing effect, not as a crash.
        d.control(EveryControlDlg::Static).addString("no list");
        d.control(4711).setText("nobody");
        EXPECT_EQ(d.control(EveryControlDlg::Slider).text(), "");
        // An unknown ID still gives a control object, only with a null widget. Code that takes the
        // widget directly has to allow for that.
        EXPECT_EQ(d.control(4711).widget(), nullptr);
        d.control(EveryControlDlg::List).resetContent();
        EXPECT_EQ(d.control(EveryControlDlg::List).count(), 0);
        d.endDialog(platform::ui::kIdCancel);
    });
    EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
    // The program changed a radio button, a list and a slider above, and none of it may reach the
    // message map.
    EXPECT_TRUE(dlg.events.isEmpty()) << dlg.events.join(u',').toStdString();
    // The widgets last only as long as the run. Afterwards the dialog object can still be asked
    // for a control, but the control has no widget.
    EXPECT_EQ(dlg.control(EveryControlDlg::Static).widget(), nullptr);
}

TEST_F(DialogTest, ARadioGroupCanBeLeftWithNoneChecked) {
    using E = EveryControlDlg;
    // Both ways of being exclusive are run through the same steps, because Qt looks for the other
    // buttons of the set in a different place for each.
    for (bool buttonGroup : {false, true}) {
        EveryControlDlg dlg;
        harness.whenOpened(900, [&](Dialog& d) {
            // Exclusive by sharing a parent, or by an exclusive button group.
            QButtonGroup group;
            // The group lives in this function and is gone before runModal returns. Its destructor
            // releases the buttons without deleting them.
            if (buttonGroup) {
                group.addButton(qobject_cast<QRadioButton*>(d.control(E::RadioOne).widget()));
                group.addButton(qobject_cast<QRadioButton*>(d.control(E::RadioTwo).widget()));
            }
            const auto checked = [&] {
                return QString("%1%2")
                    .arg(d.control(E::RadioOne).isChecked())
                    .arg(d.control(E::RadioTwo).isChecked());
            };
            d.control(E::RadioTwo).setChecked(true);
            EXPECT_EQ(checked(), "01");
            d.control(E::RadioOne).setChecked(false); // not the checked one: nothing changes
            EXPECT_EQ(checked(), "01");
            // Qt refuses to uncheck the checked button of an exclusive set, so a plain
            // setChecked(false) on the widget would leave "01". The control has to get around that
            // and still leave the set exclusive, which the next steps check.
            d.control(E::RadioTwo).setChecked(false);
            EXPECT_EQ(checked(), "00") << buttonGroup;
            d.control(E::RadioOne).setChecked(true);
            d.control(E::RadioTwo).setChecked(true);
            EXPECT_EQ(checked(), "01") << "still exclusive";
            // The presses start from a group with none checked, the state in which a set left
            // non-exclusive would allow both buttons to be on.
            d.control(E::RadioTwo).setChecked(false);
            EXPECT_TRUE(ScreenHarness::press(d, E::RadioOne));
            EXPECT_TRUE(ScreenHarness::press(d, E::RadioTwo));
            EXPECT_EQ(checked(), "01") << "a press after none checked";
            EXPECT_TRUE(ScreenHarness::press(d, E::RadioTwo));
            EXPECT_EQ(checked(), "01") << "pressing the checked one keeps it";
            // A check box has no such rule and must go on and off as told.
            d.control(E::Check).setChecked(true);
            d.control(E::Check).setChecked(false);
            EXPECT_FALSE(d.control(E::Check).isChecked());
            d.endDialog(platform::ui::kIdCancel);
        });
        dlg.runModal();
        // Three presses give three entries, the last for a button that was already checked. The
        // calls of setChecked leave none.
        EXPECT_EQ(dlg.events, (QStringList{"radio 11", "radio 12", "radio 12"}))
            << "presses notify, set does not";
    }
}

TEST_F(DialogTest, MessageMapEntriesRunOnTheirNotifications) {
    EveryControlDlg dlg;
    harness.whenOpened(900, [](Dialog& d) {
        EXPECT_TRUE(ScreenHarness::press(d, EveryControlDlg::Button));
        EXPECT_TRUE(ScreenHarness::press(d, EveryControlDlg::RadioTwo));
        EXPECT_TRUE(ScreenHarness::press(d, EveryControlDlg::RadioOne));
        // Unlike the list and the slider below, an edit field notifies when the program sets its
        // text: "edit typed" is among the expected events.
        d.control(EveryControlDlg::Edit).setText("typed");
        ScreenHarness::paste(d, EveryControlDlg::Edit, "pasted");
        d.control(EveryControlDlg::List).addString("a");
        d.control(EveryControlDlg::List).addString("b");
        d.control(EveryControlDlg::List).setCurrentIndex(0); // the program's choice: no notification
        // Going to the Qt widget directly stands for the user's choice, since it passes by the
        // control object that keeps the program's own changes silent. The same is done with the
        // slider.
        qobject_cast<QListWidget*>(d.control(EveryControlDlg::List).widget())->setCurrentRow(1);
        d.control(EveryControlDlg::Slider).setPosition(5); // likewise
        // The value has to differ from the 5 set before, as Qt signals no change when a slider is
        // set to the value it already has.
        qobject_cast<QSlider*>(d.control(EveryControlDlg::Slider).widget())->setValue(9);
        EXPECT_TRUE(ScreenHarness::press(d, platform::ui::kIdCancel));
    });
    EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
    EXPECT_EQ(dlg.events, (QStringList{"clicked", "radio 12", "radio 11", "edit typed", "edit pasted",
                                       "list 1", "slider 9"}));
}

TEST_F(DialogTest, OkSavesTheDataAndEscapeCancels) {
    EveryControlDlg ok;
    ok.text = "shown";
    harness.whenOpened(900, [](Dialog& d) {
        // The member's text was put into the field at opening; pressing OK takes the field's new
        // text back into the member before the run ends.
        EXPECT_EQ(d.control(EveryControlDlg::Edit).text(), "shown");
        d.control(EveryControlDlg::Edit).setText("saved");
        EXPECT_TRUE(ScreenHarness::press(d, platform::ui::kIdOk));
    });
    EXPECT_EQ(ok.runModal(), platform::ui::kIdOk);
    EXPECT_EQ(ok.text, "saved");

    EveryControlDlg escape;
    harness.whenOpened(900, [](Dialog& d) {
        // The key goes straight to the window, so the result does not depend on which control has
        // the focus.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d.window(), &key);
    });
    EXPECT_EQ(escape.runModal(), platform::ui::kIdCancel);
    EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
}

// A screen over template 900 that records the focus notifications of its edit fields and its button.
class FocusDlg final : public Dialog {
public:
    // It reuses the template of EveryControlDlg with a message map of its own, so only focus
    // changes are recorded here.
    FocusDlg() : Dialog(EveryControlDlg::IDD, s_class) {}
    QStringList events;

private:
    void OnGained(int id) { events << QStringLiteral("gained %1").arg(id); }
    void OnLost(int id) { events << QStringLiteral("lost %1").arg(id); }

    // Both ranges start at the push button. A focus notification from it would therefore be
    // recorded, and the tests can show that none comes.
    static inline const platform::ui::DialogClass s_class = {
        "FocusDlg",
        {
            platform::ui::onRange(platform::ui::Notification::FocusGained, EveryControlDlg::Button,
                                  EveryControlDlg::UnsignedEdit, &FocusDlg::OnGained),
            platform::ui::onRange(platform::ui::Notification::FocusLost, EveryControlDlg::Button,
                                  EveryControlDlg::UnsignedEdit, &FocusDlg::OnLost),
        },
    };
};

TEST_F(DialogTest, EditFieldsTellWhenTheyGainAndLoseTheFocus) {
    FocusDlg dlg;
    harness.whenOpened(900, [&](Dialog& d) {
        // Qt sends focus events only in an active window. Before that, setFocus merely remembers
        // the control, and the gains and losses expected below would be missing.
        ASSERT_TRUE(ScreenHarness::pumpUntil([&] { return d.window()->isActiveWindow(); }));
        d.control(EveryControlDlg::Button).setFocus(); // not an edit field: no notification
        d.control(EveryControlDlg::Edit).setFocus();
        d.control(EveryControlDlg::NumberEdit).setFocus();
        d.control(EveryControlDlg::Button).setFocus();
        d.control(EveryControlDlg::Edit).setFocus();
        d.control(EveryControlDlg::Edit).setFocus(); // it has it already
        d.endDialog(platform::ui::kIdCancel);        // the window goes, and the field's focus with it
    });
    dlg.runModal();
    // Followed through: Edit (14) gains, loses to NumberEdit (19), which loses to the button; Edit
    // gains once more, the repeated setFocus adds nothing, and closing the screen gives the last
    // loss.
    EXPECT_EQ(dlg.events,
              (QStringList{"gained 14", "lost 14", "gained 19", "lost 19", "gained 14", "lost 14"}));
    // The same object runs a second time. A focus still remembered from the first run would show
    // here as a loss without a gain.
    dlg.events.clear();
    harness.whenOpened(900, [](Dialog& d) { d.endDialog(platform::ui::kIdCancel); });
    dlg.runModal();
    EXPECT_TRUE(dlg.events.isEmpty()) << "no field had the focus";
}

TEST_F(DialogTest, MessageBoxesAreAnsweredAndRecordedWithTheirScreen) {
    EveryControlDlg dlg;
    harness.whenOpened(900, [](Dialog& d) {
        // The harness answers the box itself, so the call returns kIdOk and the test does not wait
        // for a user.
        EXPECT_EQ(platform::ui::messageBox("stop", platform::ui::MessageIcon::Stop), platform::ui::kIdOk);
        platform::ui::messageBox("info", platform::ui::MessageIcon::Information);
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
    // This box opens after the run has ended, so it is recorded with screen 0 instead of a
    // template's ID.
    platform::ui::messageBox("plain");
    const QList<ScreenHarness::Box> boxes = harness.boxes();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].text, "stop");
    EXPECT_EQ(boxes[0].icon, platform::ui::MessageIcon::Stop);
    EXPECT_EQ(boxes[0].screen, 900u);
    EXPECT_EQ(boxes[1].icon, platform::ui::MessageIcon::Information);
    EXPECT_EQ(boxes[2].icon, platform::ui::MessageIcon::Default);
    EXPECT_EQ(boxes[2].screen, 0u);
}

TEST_F(DialogTest, DeviceChangesReachTheTopmostScreenOnly) {
    const QByteArray record = platform::ui::deviceBroadcastRecord(3, "COM5");
    // The record starts with three little-endian numbers of four bytes: its whole size, the type
    // and a zero. The name follows in UTF-16 with a terminator. "COM5" takes 5 * 2 = 10 bytes, and
    // 12 + 10 = 22, or 16 in hexadecimal.
    EXPECT_EQ(record.toHex(), QByteArray("16000000"
                                         "03000000"
                                         "00000000"
                                         "43004f004d0035000000"));
    // An empty name adds no terminator either, so the size is that of the three numbers alone, 0c
    // for 12.
    EXPECT_EQ(platform::ui::deviceBroadcastRecord(5, {}).toHex(), QByteArray("0c000000"
                                                                             "05000000"
                                                                             "00000000"));

    platform::ui::deliverDeviceChange({platform::ui::DeviceChange::kArrival, record}); // no screen: dropped
    EveryControlDlg outer;
    EveryControlDlg inner;
    harness.whenOpened(900, [&](Dialog& d) {
        // The step for the inner screen is registered while the outer one is already open, so it
        // applies to the next opening of template 900, which is the inner run.
        harness.whenOpened(900, [&](Dialog& nested) {
            platform::ui::deliverDeviceChange({platform::ui::DeviceChange::kArrival, record});
            nested.endDialog(platform::ui::kIdCancel);
        });
        inner.runModal();
        // With the inner screen closed the outer one is on top again. Its empty record gives the
        // size 0 in the expected event.
        platform::ui::deliverDeviceChange({platform::ui::DeviceChange::kRemoveComplete, {}});
        d.endDialog(platform::ui::kIdCancel);
    });
    outer.runModal();
    // Each screen has exactly one entry: the arrival was not passed on to the outer screen
    // beneath, and the removal did not reach the closed inner one.
    EXPECT_EQ(inner.events, QStringList{"device 8000 22"});
    EXPECT_EQ(outer.events, QStringList{"device 8004 0"});
}

// A pane that fills its whole area with one colour, so that a single pixel tells whether it was
// painted.
class FilledPane final : public platform::ui::Pane {
public:
    int paints = 0;

protected:
    void paint(QPainter& painter, const QRect& client) override {
        ++paints;
        painter.fillRect(client, Qt::red);
    }
};

TEST_F(DialogTest, APanePaintsTheAreaOfItsControl) {
    EveryControlDlg dlg;
    FilledPane pane;
    harness.whenOpened(900, [&](Dialog& d) {
        // The dialog paints through the caller's pane object, which has to exist for as long as
        // the screen is open; here both are locals and the run ends first.
        d.bindPane(EveryControlDlg::PaneArea, pane);
        QWidget* area = d.control(EveryControlDlg::PaneArea).widget();
        // grab() renders the widget within the call, so the pane's paint has run by the next line
        // without waiting for the event loop.
        const QImage image = area->grab().toImage();
        EXPECT_GT(pane.paints, 0);
        // The middle of the image is compared, where a border around the area would not matter.
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
}

// Records the text a label shows each time it is painted.
class PaintedTexts final : public QObject {
public:
    QStringList texts;

protected:
    // A filter sees the event before the widget does, so the text noted is the one about to be
    // painted. Returning false lets the painting go ahead. The cast is not checked: install this
    // only on a QLabel.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            texts << qobject_cast<QLabel*>(watched)->text();
        return false;
    }
};

TEST_F(DialogTest, RepaintNowShowsNewTextsBeforeTheCallerBlocks) {
    EveryControlDlg dlg;
    PaintedTexts painted;
    harness.whenOpened(900, [&](Dialog& d) {
        // As on the device, where a screen is on the display well before a press makes it block.
        const QDeadlineTimer shown(10000);
        // Qt paints a window only once it is exposed; before that, repaintNow could have no
        // visible effect to record. The wait ends after ten seconds at the latest.
        while (!d.window()->windowHandle()->isExposed() && !shown.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QWidget* label = d.control(EveryControlDlg::Static).widget();
        // The height before the change, for comparison: the new text has three lines and needs
        // more room than the template's.
        const int oneLine = label->height();
        label->installEventFilter(&painted);
        // Setting the text only schedules a repaint for the next turn of the event loop. A caller
        // that blocked now would leave the old text on the display.
        d.control(EveryControlDlg::Static).setText("Calibrating:\nplease wait\nfor the sensors");
        EXPECT_FALSE(painted.texts.contains("Calibrating:\nplease wait\nfor the sensors"))
            << "not yet painted";
        // Layout and painting both have to happen inside this call, as no event is processed
        // between it and the checks. Painting without a new layout would cut the three lines to
        // the old height.
        d.repaintNow();
        EXPECT_TRUE(painted.texts.contains("Calibrating:\nplease wait\nfor the sensors"));
        EXPECT_GT(label->height(), oneLine) << "laid out for the new text first";
        label->removeEventFilter(&painted);
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
    dlg.repaintNow(); // closed: nothing to paint
}

TEST_F(DialogTest, AHiddenControlKeepsItsPlace) {
    using E = EveryControlDlg;
    EveryControlDlg dlg;
    harness.whenOpened(900, [](Dialog& d) {
        // The position is taken relative to the window, so a shift of a surrounding container
        // counts as well as one of the control itself.
        const auto place = [&](int id) {
            // Qt posts layout changes as events. Without sending them first, the geometry read
            // here would be that of before the change, and the comparison would pass whatever
            // hiding does.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QWidget* w = d.control(id).widget();
            return QRect(w->mapTo(d.window(), QPoint(0, 0)), w->size());
        };
        const QRect button = place(E::Button);
        const QRect radio = place(E::RadioOne);
        const QRect cancel = place(platform::ui::kIdCancel);
        // By default a Qt layout gives the room of a hidden widget to its neighbours. A control
        // above the others and a list are hidden to show that the rest stays where it was.
        d.control(E::Button).show(false);
        d.control(E::List).show(false);
        EXPECT_EQ(place(E::RadioOne), radio);
        EXPECT_EQ(place(platform::ui::kIdCancel), cancel);
        d.control(E::Button).show(true);
        // Shown again, the button has to return to its old rectangle too.
        EXPECT_EQ(place(E::Button), button);
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
}

TEST_F(DialogTest, TheWaitCursorShowsWhileItsObjectLives) {
    // Qt keeps override cursors on a stack, and null means that it is empty. The block below
    // starts and ends the object's life, so the stack must be empty again after it.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        const platform::WaitCursor wait;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace

namespace {

TEST(DeviceMonitor, UdevEventsBecomeArrivalsAndRemovals) {
    using platform::ui::DeviceChange;
    // An empty expected value means that the udev event must not reach a screen at all.
    struct Case {
        const char* action;
        const char* subsystem;
        const char* type;
        const char* name;
        std::optional<DeviceChange> expected;
    };
    // The subsystem decides the record: tty gives type 3 and a whole disk type 2, each with the
    // device's name, and a USB device type 5 without one. Partitions and USB interfaces give
    // nothing, so a drive with several of them is not announced again for each.
    const Case cases[] = {
        {"add", "tty", "", "ttyUSB0",
         DeviceChange{DeviceChange::kArrival, platform::ui::deviceBroadcastRecord(3, "ttyUSB0")}},
        {"remove", "tty", "", "ttyUSB0",
         DeviceChange{DeviceChange::kRemoveComplete, platform::ui::deviceBroadcastRecord(3, "ttyUSB0")}},
        {"add", "usb", "usb_device", "1-1",
         DeviceChange{DeviceChange::kArrival, platform::ui::deviceBroadcastRecord(5, {})}},
        {"add", "block", "disk", "sdb",
         DeviceChange{DeviceChange::kArrival, platform::ui::deviceBroadcastRecord(2, "sdb")}},
        {"add", "block", "partition", "sdb1", std::nullopt},
        {"add", "usb", "usb_interface", "1-1:1.0", std::nullopt},
        {"change", "tty", "", "ttyUSB0", std::nullopt},
        {"bind", "usb", "usb_device", "1-1", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto change = platform::ui::deviceChangeFor(c.action, c.subsystem, c.type, c.name);
        // This has to be an assertion that ends the test: the lines after it read the expected
        // value whenever there is a change.
        ASSERT_EQ(change.has_value(), c.expected.has_value())
            << c.action << ' ' << c.subsystem << ' ' << c.type;
        if (change) {
            EXPECT_EQ(change->event, c.expected->event);
            EXPECT_EQ(change->record, c.expected->record);
            // These calls pass no USB ID, and the change must then say that it has none.
            EXPECT_EQ(change->usbId, std::nullopt);
        }
    }
    // The USB IDs go with the notification, the removal's as the arrival's.
    const platform::ui::UsbId id{0x046D, 0xC52B};
    // The ID is outside the record, whose bytes stay the same with or without it; it travels in a
    // field of the change.
    for (const char* action : {"add", "remove"})
        EXPECT_EQ(platform::ui::deviceChangeFor(action, "usb", "usb_device", "1-1", id)->usbId, id) << action;
}

TEST(DeviceMonitor, UsbIdsFromUdevsPropertiesOrTheKernelsProduct) {
    using platform::ui::UsbId;
    // The first two texts are the properties and the third is the kernel's product text, used when
    // the properties do not give a complete pair.
    struct Case {
        const char* vendorId;
        const char* modelId;
        const char* product;
        std::optional<UsbId> expected;
    };
    // The kernel writes hexadecimal without leading zeros: "46d/c52b/1201" gives 0x046D and
    // 0xC52B, and the third part is not used. It still has to be there, as texts of two or four
    // parts are refused. Signs, spaces and an "0x", which common number parsers accept, make a
    // text invalid here.
    const Case cases[] = {
        {"046d", "c52b", "46d/c52b/1201", UsbId{0x046D, 0xC52B}},
        {"046D", "C52B", "", UsbId{0x046D, 0xC52B}},
        {"", "", "46d/c52b/1201", UsbId{0x046D, 0xC52B}}, // a removal that udev has no database entry for
        {"", "", "1/2/0", UsbId{0x1, 0x2}},
        {"0bda", "", "bda/8153/3100", UsbId{0x0BDA, 0x8153}}, // one property alone: the kernel's pair
        {"", "", "", std::nullopt},
        {"", "", "46d/c52b", std::nullopt},
        {"", "", "46d/c52b/1/2", std::nullopt},
        {"", "", "1046d/c52b/1201", std::nullopt}, // five digits
        {"", "", "0x46d/c52b/1201", std::nullopt},
        {"", "", "-46d/c52b/1201", std::nullopt},
        {" 46d", "c52b", "", std::nullopt},
        {"046g", "c52b", "", std::nullopt},
        {"", "", "//", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::ui::usbIdFrom(c.vendorId, c.modelId, c.product), c.expected)
            << c.vendorId << ' ' << c.modelId << ' ' << c.product;
}

} // namespace

namespace {

// Input that comes while a screen waits for a call beside the UI thread: dropped, except the leave
// button and Escape, which close the screen once the call has returned.
TEST_F(DialogTest, AWaitDropsInputAndTakesBackOrEscapeOnceTheCallHasReturned) {
    // The first three inputs have to vanish without a trace. The last two are kept and end the
    // screen, but not before the call has returned.
    const struct {
        const char* what;
        std::function<void(Dialog&)> input;
        bool goesOn; // the screen goes on after the wait
    } cases[] = {
        {"a button", [](Dialog& d) { ScreenHarness::press(d, EveryControlDlg::Button); }, true},
        {"OK", [](Dialog& d) { ScreenHarness::press(d, platform::ui::kIdOk); }, true},
        {"a key", [](Dialog&) { ScreenHarness::pressKey(Qt::Key_A, QStringLiteral("a")); }, true},
        {"the cancel button", [](Dialog& d) { ScreenHarness::press(d, platform::ui::kIdCancel); }, false},
        {"Escape", [](Dialog&) { ScreenHarness::pressKey(Qt::Key_Escape); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EveryControlDlg dlg;
        bool called = false;
        bool goesOn = false;
        bool openDuringCall = false;
        QString fieldText;
        harness.whenOpened(EveryControlDlg::IDD, [&](Dialog& d) {
            d.control(EveryControlDlg::Edit).setFocus();
            // A manual-reset event stays set, so the call gets through even if it starts to wait
            // only after the release.
            platform::Event released{platform::Event::Reset::Manual};
            // Comes while the call waits: the input, then the call's release.
            QTimer::singleShot(0, [&] {
                // This runs from the event loop, so it can only happen if waitFor keeps processing
                // events. The input comes first and the release second, which guarantees that the
                // call is still unfinished when the input arrives.
                c.input(d);
                released.set();
            });
            // The call blocks until the UI thread sets the event, so it has to run on another
            // thread. waitFor returns after the call has ended, which makes it right for both
            // functions to refer to locals of this one.
            goesOn = d.waitFor([&] {
                released.wait();
                called = true;
            });
            // Read after waitFor has returned, so it must be false, whether the screen goes on or
            // is about to close.
            openDuringCall = d.waiting();
            fieldText = d.control(EveryControlDlg::Edit).text();
            // A screen that goes on is still open and has to be closed by the test. The press also
            // shows that input is accepted again. In the other cases the screen closes on its own.
            if (goesOn) {
                EXPECT_TRUE(ScreenHarness::press(d, platform::ui::kIdCancel));
            }
        });
        // Both ways end in kIdCancel. For the OK case this matters most: a press that had only
        // been delayed would end the run with kIdOk.
        EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
        EXPECT_TRUE(called);
        EXPECT_EQ(goesOn, c.goesOn);
        EXPECT_FALSE(openDuringCall) << "the wait is over once it returns";
        EXPECT_TRUE(dlg.events.isEmpty()) << "no handler ran for the dropped input";
        EXPECT_EQ(fieldText, QString()) << "no key reached the field";
    }
}

} // namespace
