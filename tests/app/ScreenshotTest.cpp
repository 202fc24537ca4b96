// Screenshots on every template of the application and on screens of their own: the key and a long press
// on the title save a PNG of what the display shows (a message box included) into the stick's export
// folder, named by the time and never over another file; a tap, a press that slides off and other keys
// do nothing; without a stick, on a full one and at a mount point with nothing mounted the notice says
// so and nothing is written; the notice goes by itself, covers no target and fits in every language.
#include "platform/ui/Screenshot.h"

#include "ScreenTest.h"
#include "app/ApplicationScreens.h"
#include "app/CInfoDlg.h"
#include "app/CKeyboardLayoutDlg.h"
#include "app/CMainMenuDlg.h"
#include "platform/core/ResourceSource.h"
#include "platform/core/WaitCursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Notice.h"
#include "printer/CEPrinter.h"
#include "support/TemplateView.h"
#include "support/TestMount.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

using platform::NewFile;
using platform::ui::Dialog;

namespace {

const QString kExportFolder = QStringLiteral("HXN48 Diagnostics Files");
// The expected names follow from the fixture's fixed time, 2026-12-21 14:03:22, with dashes in
// place of the colons. A second file of the same second gets " (2)" before its extension, so a
// change of `now` in the fixture has to be made here too.
const QString kFirstName = QStringLiteral("Screen 2026-12-21 14-03-22.png");
const QString kSecondName = QStringLiteral("Screen 2026-12-21 14-03-22 (2).png");
// The eight bytes a PNG file starts with. pngFile() compares them itself, so a picture in another
// format under a .png name counts as no picture.
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Far longer than a screenshot or a notice takes on a loaded machine; only a lost one waits this long.
constexpr int kPatienceMs = 10000;
// Longer than the long press, for what must not have happened meanwhile.
constexpr int kPastLongPressMs = platform::ui::kTitleLongPressMs + 500;

// Records the key presses that reach a widget.
class KeyRecorder final : public QObject {
public:
    QList<int> keys;

protected:
    // Returning false lets the key go on to the widget, so recording changes nothing for the field
    // under test. A key that is swallowed before it reaches the watched widget never gets here and
    // is missing from `keys`.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
};

class ScreenshotTest : public ScreenTest {
protected:
    // The clock reads `now` at each call, not once here, so a test picks the time in the next
    // file's name by setting `now` before it takes the screenshot.
    void SetUp() override {
        ScreenTest::SetUp();
        platform::ui::setScreenshotClock([this] { return now; });
        CEPrinter::Create();
    }
    // The clock holds a pointer to this fixture, so it is taken away before the fixture goes; a
    // later screenshot in the same process would otherwise read a destroyed `now`.
    void TearDown() override {
        platform::ui::setScreenshotClock({});
        CEPrinter::Destroy();
    }

    // Runs `screen` with `script`, then closes it.
    void run(Dialog& screen, const std::function<void(Dialog&)>& script) {
        // The script has to be registered before runModal(), which does not return until the
        // screen is closed. An ASSERT that fails in the script leaves only the script, so
        // endDialog() still runs and the test does not hang in an open screen.
        harness.whenOpened(screen.templateId(), [&](Dialog& d) {
            script(d);
            d.endDialog(platform::ui::kIdCancel);
        });
        EXPECT_EQ(screen.runModal(), platform::ui::kIdCancel);
        EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
    }
    // Each call builds a menu of its own, so a test that calls this twice starts the second time
    // from a fresh screen.
    void runMenu(const std::function<void(Dialog&)>& script) {
        CMainMenuDlg menu;
        run(menu, script);
    }

    // The slash at the end of the argument is needed: the folder's name is appended without a
    // separator.
    QString folder() const { return device.host(QStringLiteral("Hard Disk/")) + kExportFolder; }
    // Hidden and system entries are listed too, so a temporary file left behind would show. A
    // missing folder gives an empty list, just as an empty one does, so tests that care about the
    // folder itself look at tree().
    static QStringList entries(const QString& hostFolder) {
        return QDir(hostFolder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Every file and folder under the device's file root.
    QStringList tree() const {
        // Goes one level down: a folder "Hard Disk" holding the export folder gives "Hard Disk"
        // and "Hard Disk/HXN48 Diagnostics Files", but not the files inside the latter. That is
        // enough to see that no screenshot was written, since its folder would show.
        QStringList out;
        for (const QFileInfo& info :
             QDir(device.root()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            out << info.fileName();
            if (info.isDir())
                for (const QString& inner : entries(info.filePath()))
                    out << info.fileName() + u'/' + inner;
        }
        return out;
    }

    // The file as a PNG image: null unless it starts with the PNG signature and decodes as one.
    static QImage pngFile(const QString& path) {
        QFile file(path);
        // peek() leaves the read position at the start, so the reader below still finds the
        // signature it needs to decode the image.
        if (!file.open(QIODevice::ReadOnly) || file.peek(kPngSignature.size()) != kPngSignature)
            return {};
        QImageReader reader(&file, "png");
        return reader.read();
    }
    // Empty both when no notice is shown and when the shown widget is no label, so a comparison
    // with an expected text fails instead of reading through a null pointer.
    static QString noticeText() {
        auto* notice = qobject_cast<QLabel*>(platform::ui::shownNotice());
        return notice ? notice->text() : QString();
    }
    // The expected text comes from the same function the program uses. The tests therefore check
    // which outcome and which file name are announced, not the wording.
    static QString savedNotice(const QString& name) {
        return platform::ui::screenshotNotice({NewFile::Outcome::Written, name});
    }
    static QString noticeOf(NewFile::Outcome outcome) {
        return platform::ui::screenshotNotice({outcome, {}});
    }

    // Runs the events for `ms`, for what must not happen meanwhile.
    static void pumpFor(int ms) {
        // The condition is never true, so the event loop runs for the whole time, and timers and
        // posted events get their chance to do what the test says must not happen.
        ScreenHarness::pumpUntil([] { return false; }, ms);
    }

    static QLabel* title(Dialog& d) { return d.window()->findChild<QLabel*>(QStringLiteral("title")); }

    QDateTime now{QDate(2026, 12, 21), QTime(14, 3, 22)};
};

TEST_F(ScreenshotTest, TheKeySavesAPngOfEveryScreenAsItIsShown) {
    // This folder stands for a plugged-in stick. Without it a screenshot ends in the outcome
    // NoDrive, as the test without a stick shows.
    device.makeDir(QStringLiteral("Hard Disk"));
    QStringList names;
    for (const ApplicationScreen& screen : applicationScreens()) {
        SCOPED_TRACE(screen.templateId);
        // Every screen gets a second of its own, so no name needs a number in brackets. The first
        // is 14-03-23, and as the times rise, `names` is already in the order in which entries()
        // sorts the folder.
        now = now.addSecs(1);
        const QString name = QStringLiteral("Screen ") + now.toString(u"yyyy-MM-dd HH-mm-ss") + ".png";
        TemplateView view(screen.templateId);
        run(view, [&](Dialog& d) {
            // Grabbed before the key, so that this picture shows the screen without the notice.
            // Both pictures are brought to RGB32 because two images of different formats do not
            // compare as equal even when they look the same.
            const QImage shown = d.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            ScreenHarness::pressKey(platform::ui::kScreenshotKey);
            EXPECT_EQ(noticeText(), savedNotice(name));
            const QImage saved = pngFile(folder() + u'/' + name);
            ASSERT_FALSE(saved.isNull());
            EXPECT_EQ(saved.size(), QSize(800, 480));
            EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown) << "the screen as shown";
            EXPECT_TRUE(d.isOpen());
        });
        names << name;
    }
    // Comparing the whole folder, not only looking for the expected names, also catches an extra
    // or a temporary file.
    EXPECT_EQ(entries(folder()), names);
    EXPECT_TRUE(harness.boxes().isEmpty());
}

TEST_F(ScreenshotTest, AScreenOfItsOwnIsTakenWithItsFieldsAsShown) {
    device.makeDir(QStringLiteral("Hard Disk"));
    CInfoDlg screen;
    run(screen, [&](Dialog& d) {
        // Workers fill this screen. Grabbing it before they are done could give a picture that
        // differs from the saved one only because a line came in between the two.
        EXPECT_TRUE(d.waitForWorkers(kCheckMs)); // the lines are in
        const QImage shown = d.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ScreenHarness::pressKey(platform::ui::kScreenshotKey);
        EXPECT_EQ(pngFile(folder() + u'/' + kFirstName).convertToFormat(QImage::Format_RGB32), shown);
    });
    EXPECT_EQ(harness.openedScreens(), QList<unsigned>{CInfoDlg::IDD}) << "no other screen opened";
}

TEST_F(ScreenshotTest, ALongPressOnTheTitleSavesTheScreenAndDoesNothingElse) {
    device.makeDir(QStringLiteral("Hard Disk"));
    runMenu([&](Dialog& d) {
        QLabel* label = title(d);
        ASSERT_NE(label, nullptr);
        // The finger stays down while the events run below, since the long press is due only after
        // a time. The folder is looked at right after the press to show that the touch alone saves
        // nothing.
        ScreenHarness::touch(*label, true);
        EXPECT_TRUE(entries(folder()).isEmpty()) << "not at once";
        EXPECT_TRUE(ScreenHarness::pumpUntil([&] { return !entries(folder()).isEmpty(); }, kPatienceMs));
        ScreenHarness::touch(*label, false);
        EXPECT_EQ(entries(folder()), QStringList{kFirstName});
        EXPECT_EQ(pngFile(folder() + u'/' + kFirstName).size(), QSize(800, 480));
        EXPECT_EQ(noticeText(), savedNotice(kFirstName));
        // Runs on for longer than one more long press would take, so a timer that fires again
        // after the release would leave a second file and fail the next check.
        pumpFor(kPastLongPressMs);
        EXPECT_EQ(entries(folder()), QStringList{kFirstName}) << "one screenshot per press";
        EXPECT_TRUE(d.isOpen());
        EXPECT_FALSE(d.control(1093).isVisible()) << "the menu is as it was";
    });
    EXPECT_TRUE(harness.boxes().isEmpty());
    EXPECT_EQ(harness.openedScreens(), QList<unsigned>{CMainMenuDlg::IDD});
}

// The notice on show when the wait cursor of the file's writing comes up.
QString gNoticeWhileWriting;
// Keeps the first notice only. A missing notice is stored as "no notice", which is not null, so a
// later notice cannot take its place and hide that the writing began unannounced.
void recordNoticeWhileWriting(bool show) {
    auto* notice = qobject_cast<QLabel*>(platform::ui::shownNotice());
    if (show && gNoticeWhileWriting.isNull())
        gNoticeWhileWriting = notice ? notice->text() : QStringLiteral("no notice");
}

// The hand sees that the title is held, the picture does not, and it is told the screenshot is taken
// before the file is on the stick.
TEST_F(ScreenshotTest, AHeldTitleShowsItIsHeldAndTheTakingIsSaidBeforeTheWriting) {
    device.makeDir(QStringLiteral("Hard Disk"));
    // The handler is global to the process, so the previous one is kept and put back after the
    // menu has closed.
    const platform::WaitCursorHandler previous = platform::setWaitCursorHandler(recordNoticeWhileWriting);
    runMenu([&](Dialog& d) {
        gNoticeWhileWriting = QString(); // the menu's own wait for the printer is over
        QLabel* label = title(d);
        ASSERT_NE(label, nullptr);
        // The title's place in window coordinates. The saved picture has the window's size, so the
        // same rectangle cuts the title out of the live window and out of the file.
        const QRect band(label->mapTo(d.window(), QPoint(0, 0)), label->size());
        const auto titleBand = [&] {
            return d.window()->grab(band).toImage().convertToFormat(QImage::Format_RGB32);
        };
        // The reference for all later comparisons, so it has to be taken before the title is
        // touched.
        const QImage before = titleBand();
        ScreenHarness::touch(*label, true);
        EXPECT_NE(titleBand(), before) << "held";
        EXPECT_TRUE(ScreenHarness::pumpUntil([&] { return !entries(folder()).isEmpty(); }, kPatienceMs));
        EXPECT_EQ(titleBand(), before) << "as before once it took";
        ScreenHarness::touch(*label, false);
        const QImage saved = pngFile(folder() + u'/' + kFirstName).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(saved.copy(band), before) << "the picture shows the title as it is";
        EXPECT_EQ(noticeText(), savedNotice(kFirstName));

        // Press and release follow each other with no events run between them, so the long press
        // cannot come due; only the mark of the held title is under test here.
        ScreenHarness::touch(*label, true);
        ScreenHarness::touch(*label, false);
        EXPECT_EQ(titleBand(), before) << "a tap leaves no mark";
    });
    platform::setWaitCursorHandler(previous);
    EXPECT_EQ(gNoticeWhileWriting, QStringLiteral("Saving the screenshot…"));
}

TEST_F(ScreenshotTest, ATapOrAPressThatSlidesOffTheTitleDoesNothing) {
    device.makeDir(QStringLiteral("Hard Disk"));
    struct Case {
        const char* name;
        std::function<void(QLabel&)> gesture;
    };
    const Case cases[] = {
        {"tap",
         [](QLabel& label) {
             ScreenHarness::touch(label, true);
             // Lets events that the press has posted run before the release, as they would under a
             // real finger.
             QCoreApplication::processEvents();
             ScreenHarness::touch(label, false);
         }},
        {"slide off",
         [](QLabel& label) {
             ScreenHarness::touch(label, true);
             // A point 120 pixels below the title's middle, in the label's own coordinates. It is
             // sent to the label although it lies outside, as Qt does for the widget on which the
             // press began.
             const QPointF away = QRectF(label.rect()).center() + QPointF(0, 120);
             QMouseEvent move(QEvent::MouseMove, away, label.mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                              Qt::NoModifier);
             QApplication::sendEvent(&label, &move);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runMenu([&](Dialog& d) {
            QLabel* label = title(d);
            ASSERT_NE(label, nullptr);
            c.gesture(*label);
            // In the slide case the finger is still down during this wait, past the time at which
            // a held title would save, and is lifted only afterwards. The tap was lifted long
            // before and merely gets a second release.
            pumpFor(kPastLongPressMs);
            ScreenHarness::touch(*label, false);
            EXPECT_EQ(platform::ui::shownNotice(), nullptr);
        });
    }
    // Just the drive's folder is there: not even the export folder was created.
    EXPECT_EQ(tree(), QStringList{"Hard Disk"});
}

TEST_F(ScreenshotTest, OnlyTheScreenshotKeyIsSwallowed) {
    device.makeDir(QStringLiteral("Hard Disk"));
    CKeyboardLayoutDlg screen;
    run(screen, [&](Dialog& d) {
        QWidget* field = d.control(1010).widget();
        ASSERT_NE(field, nullptr);
        // pressKey() is given no widget, so the field needs the focus for the keys to reach it.
        field->setFocus();
        KeyRecorder recorder;
        // The recorder sits on the field and not on the application, so it sees what is left after
        // the screenshot key has been taken out. Four keys are pressed and three must arrive; F12
        // shows that function keys in general pass.
        field->installEventFilter(&recorder);
        ScreenHarness::pressKey(Qt::Key_A, QStringLiteral("a"));
        ScreenHarness::pressKey(platform::ui::kScreenshotKey);
        ScreenHarness::pressKey(Qt::Key_F12);
        ScreenHarness::pressKey(Qt::Key_B, QStringLiteral("b"));
        field->removeEventFilter(&recorder);
        EXPECT_EQ(recorder.keys, (QList<int>{Qt::Key_A, Qt::Key_F12, Qt::Key_B}));
        EXPECT_EQ(d.control(1010).text(), "ab");
    });
    EXPECT_EQ(entries(folder()), QStringList{kFirstName});
}

TEST_F(ScreenshotTest, AHeldKeyTakesOneScreenshot) {
    device.makeDir(QStringLiteral("Hard Disk"));
    runMenu([&](Dialog& d) {
        QWidget* target = d.window();
        // The first press is a plain one; the three that follow carry the auto-repeat flag, the
        // last constructor argument. The clock stands still, so if repeats counted, the folder
        // would also hold the names with (2), (3) and (4).
        QKeyEvent first(QEvent::KeyPress, platform::ui::kScreenshotKey, Qt::NoModifier);
        QApplication::sendEvent(target, &first);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, platform::ui::kScreenshotKey, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(target, &repeat);
        }
        QKeyEvent release(QEvent::KeyRelease, platform::ui::kScreenshotKey, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    });
    EXPECT_EQ(entries(folder()), QStringList{kFirstName});
}

TEST_F(ScreenshotTest, TwoScreenshotsInTheSameSecondGetTwoFilesAndNoFileIsReplaced) {
    device.makeDir(QStringLiteral("Hard Disk/HXN48 Diagnostics Files"));
    // A file of the third name in other letters is the same name on the stick's file system.
    const QString taken = QStringLiteral("SCREEN 2026-12-21 14-03-22 (3).PNG");
    device.writeFile(QStringLiteral("Hard Disk/HXN48 Diagnostics Files/") + taken, "kept");
    runMenu([&](Dialog& d) {
        // With the clock standing still the names go up by number: the key takes the plain name,
        // the long press takes (2), and the next key finds (3) taken by the file in capitals and
        // goes on to (4).
        ScreenHarness::pressKey(platform::ui::kScreenshotKey);
        EXPECT_EQ(noticeText(), savedNotice(kFirstName));
        ScreenHarness::touch(*title(d), true);
        // Three entries are the file put there beforehand, the first screenshot and the one this
        // long press saves.
        EXPECT_TRUE(ScreenHarness::pumpUntil([&] { return entries(folder()).size() == 3; }, kPatienceMs));
        ScreenHarness::touch(*title(d), false);
        EXPECT_EQ(noticeText(), savedNotice(kSecondName)) << "the newer notice in place of the first";
        ScreenHarness::pressKey(platform::ui::kScreenshotKey);
        EXPECT_EQ(noticeText(), savedNotice("Screen 2026-12-21 14-03-22 (4).png"));
    });
    // The order is that of the character codes: the capitals of "SCREEN" come before "Screen", and
    // the space before a bracket comes before the dot of ".png", so the plain name is last.
    EXPECT_EQ(entries(folder()), (QStringList{taken, "Screen 2026-12-21 14-03-22 (2).png",
                                              "Screen 2026-12-21 14-03-22 (4).png", kFirstName}));
    EXPECT_EQ(device.readFile(QStringLiteral("Hard Disk/HXN48 Diagnostics Files/") + taken), "kept");
    for (const QString& name : {kFirstName, kSecondName})
        EXPECT_EQ(pngFile(folder() + u'/' + name).size(), QSize(800, 480)) << name.toStdString();
}

TEST_F(ScreenshotTest, WithoutAStickTheNoticeSaysSoAndNothingIsWritten) {
    runMenu([&](Dialog&) {
        ScreenHarness::pressKey(platform::ui::kScreenshotKey);
        EXPECT_EQ(noticeText(), noticeOf(NewFile::Outcome::NoDrive));
    });
    EXPECT_EQ(tree(), QStringList()) << "not even the drive's folder";

    // A mount point with nothing mounted is no stick, whatever the default drive's folder holds.
    const QString stick = useMountPoint();
    device.makeDir(QStringLiteral("Hard Disk"));
    runMenu([&](Dialog& d) {
        ScreenHarness::touch(*title(d), true);
        // Waits for the notice, not for a file, because here no file may ever appear.
        EXPECT_TRUE(
            ScreenHarness::pumpUntil([] { return platform::ui::shownNotice() != nullptr; }, kPatienceMs));
        ScreenHarness::touch(*title(d), false);
        EXPECT_EQ(noticeText(), noticeOf(NewFile::Outcome::NoDrive));
    });
    EXPECT_EQ(entries(stick), QStringList()) << "nothing written where nothing is mounted";
    // The default drive's folder exists in this half of the test and stays empty: the screenshot
    // does not fall back to it when the mount point has nothing mounted.
    EXPECT_EQ(tree(), QStringList{"Hard Disk"});
    EXPECT_TRUE(harness.boxes().isEmpty());
}

TEST_F(ScreenshotTest, AMountedStickTakesTheScreenshotAndAFullOneTakesNothing) {
    const QString stick = useMountPoint();
    {
        // One mebibyte leaves room for the picture. The inner block ends this mount's life before
        // the small one is put on the same folder, and a machine that does not allow mounting
        // skips the test.
        TestMount mount = TestMount::tmpfs(stick, 1 << 20);
        if (!mount.mounted())
            GTEST_SKIP() << mount.failure().toStdString();
        runMenu([&](Dialog&) { ScreenHarness::pressKey(platform::ui::kScreenshotKey); });
        EXPECT_EQ(pngFile(stick + u'/' + kExportFolder + u'/' + kFirstName).size(), QSize(800, 480));
    }
    // 4096 bytes do not hold the picture, so the drive is found but the writing fails. A failed
    // mount is an error here, not a reason to skip, as the first mount has just worked.
    TestMount full = TestMount::tmpfs(stick, 4096);
    ASSERT_TRUE(full.mounted()) << full.failure().toStdString();
    runMenu([&](Dialog&) {
        ScreenHarness::pressKey(platform::ui::kScreenshotKey);
        EXPECT_EQ(noticeText(), noticeOf(NewFile::Outcome::Failed));
    });
    EXPECT_EQ(entries(stick + u'/' + kExportFolder), QStringList()) << "no partial file is left";
}

TEST_F(ScreenshotTest, AMessageBoxIsInThePictureAndTheNoticeShowsOverIt) {
    device.makeDir(QStringLiteral("Hard Disk"));
    platform::ui::setMessageBoxHook({}); // the real card
    QImage shown;
    QRect card;
    QRect notice;
    runMenu([&](Dialog& d) {
        // Queued before messageBox() is called, because that call blocks until the box is
        // answered; the timer then fires inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ASSERT_NE(box, d.window());
            shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            card = box->geometry();
            ScreenHarness::pressKey(platform::ui::kScreenshotKey);
            // Copied while the notice is up. If there is none, `notice` stays a null rectangle,
            // which contains() rejects, so the last check fails as it should.
            if (QWidget* n = platform::ui::shownNotice())
                notice = n->geometry();
            EXPECT_TRUE(box->isVisible()) << "the box stays for its answer";
            box->accept();
        });
        platform::ui::messageBox(QStringLiteral("The passcode is not correct."));
    });
    const QImage saved = pngFile(folder() + u'/' + kFirstName);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown);
    EXPECT_TRUE(card.contains(notice)) << "the notice shows over the box";
}

TEST_F(ScreenshotTest, TheNoticeGoesByItselfAndTakesNoTouch) {
    device.makeDir(QStringLiteral("Hard Disk"));
    runMenu([&](Dialog& d) {
        ScreenHarness::pressKey(platform::ui::kScreenshotKey);
        QWidget* notice = platform::ui::shownNotice();
        ASSERT_NE(notice, nullptr);
        // Two settings for two levels: the window flag has the window system pass touches to what
        // lies beneath, and the attribute does the same within Qt.
        EXPECT_TRUE(notice->windowFlags() & Qt::WindowTransparentForInput);
        EXPECT_TRUE(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_NE(QApplication::activeModalWidget(), notice) << "it blocks nothing";
        EXPECT_TRUE(
            ScreenHarness::pumpUntil([] { return platform::ui::shownNotice() == nullptr; }, kPatienceMs));
        EXPECT_TRUE(d.isOpen());
    });
}

TEST_F(ScreenshotTest, TheNoticeFitsAndCoversNoTargetOfAnyScreenInEveryLanguage) {
    const QString longest = QStringLiteral("Screen 2026-12-28 23-58-58 (99).png");
    for (const QString& prefix : QStringLiteral(QMT_LANGUAGES).split(u',')) {
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix));
        // Fetched inside the loop, after useLanguage(), because each text is looked up in the
        // language in force at the time of the call.
        const QString texts[] = {
            savedNotice(longest), noticeOf(NewFile::Outcome::NoDrive), noticeOf(NewFile::Outcome::Failed),
            platform::resourceString(platform::ui::kScreenshotSavingText).value_or(QString())};
        for (const ApplicationScreen& screen : applicationScreens()) {
            TemplateView view(screen.templateId);
            run(view, [&](Dialog& d) {
                for (const QString& text : texts) {
                    SCOPED_TRACE(
                        (prefix + QStringLiteral(" %1 ").arg(screen.templateId) + text).toStdString());
                    platform::ui::showNotice(text);
                    auto* notice = qobject_cast<QLabel*>(platform::ui::shownNotice());
                    ASSERT_NE(notice, nullptr);
                    // The notice is a window of its own, so its position is a global one and has
                    // to be mapped into the screen's coordinates before it can be compared with
                    // the controls.
                    const QRect placed(d.window()->mapFromGlobal(notice->pos()), notice->size());
                    EXPECT_TRUE(d.window()->rect().contains(placed));
                    // A label that wraps can be too low for its lines, one that does not wrap can
                    // be too narrow for its text, so each kind is measured in the direction in
                    // which it would be cut.
                    if (notice->wordWrap())
                        EXPECT_LE(notice->heightForWidth(notice->width()), notice->height())
                            << "nothing cut off";
                    else
                        EXPECT_LE(notice->sizeHint().width(), notice->width()) << "nothing cut off";
                    // A target is a widget that is visible in the window, can take the focus and
                    // has a name starting with "id". Plain labels and hidden controls may lie
                    // under the notice.
                    for (QWidget* w : d.window()->findChildren<QWidget*>()) {
                        if (w->isVisibleTo(d.window()) && w->focusPolicy() != Qt::NoFocus &&
                            w->objectName().startsWith(u"id")) {
                            const QRect target(w->mapTo(d.window(), QPoint(0, 0)), w->size());
                            EXPECT_FALSE(placed.intersects(target)) << w->objectName().toStdString();
                        }
                    }
                }
            });
        }
    }
}

} // namespace
