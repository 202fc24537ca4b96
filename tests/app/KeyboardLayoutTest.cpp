// The keyboard layout screen on the real templates: the buttons redrawn from what the printer reports
// (the emulated printer, the driver stand-in, a stand-in reporting a layout above 6), exactly one button
// selected after every redraw (none when the read failed), the test field emptied and focused after every
// press, a layout that no printer took said to be not set.
#include "ScreenTest.h"
#include "app/CKeyboardLayoutDlg.h"
#include "controls/t131.h"
#include "printer/CEPrinter.h"
#include "support/EngineProcess.h"

using platform::ui::Dialog;

namespace {

using namespace controls::t131; // the screen's controls

class KeyboardLayoutTest : public ScreenTest {
protected:
    ~KeyboardLayoutTest() override { CEPrinter::Destroy(); }

    void startPrinter(const QStringList& arguments = {}) {
        ASSERT_TRUE(engine.start(device.dir(), arguments));
        CEPrinter::Create();
    }
    // Runs the screen with `script`, then goes back.
    void run(std::function<void(Dialog&)> script) {
        CKeyboardLayoutDlg dlg;
        harness.whenOpened(CKeyboardLayoutDlg::IDD, [&](Dialog& d) {
            script(d);
            EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
        });
        EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
        EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
    }
    // The layout buttons selected now.
    static QList<int> selected(Dialog& d) {
        QList<int> out;
        for (int id = kFirstLayoutButton; id <= kLastLayoutButton; ++id)
            if (d.control(id).isChecked())
                out << id;
        return out;
    }
    // Types into the test field, presses `id` and checks the field is empty and focused afterwards.
    static void choose(Dialog& d, int id) {
        ScreenHarness::paste(d, kTestField, "qwertz");
        ASSERT_TRUE(ScreenHarness::press(d, id)) << id;
        EXPECT_EQ(d.control(kTestField).text(), "") << id;
        EXPECT_TRUE(d.control(kTestField).hasFocus()) << id;
    }

    EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};
};

const QString kNotSet =
    QStringLiteral("The keyboard layout was not set: the printer is not connected or did not answer.");

TEST_F(KeyboardLayoutTest, WithoutAPrinterTheFirstLayoutStaysAndIsSaidToBeNotSet) {
    CEPrinter::Create();
    run([this](Dialog& d) {
        EXPECT_EQ(selected(d), QList<int>{1067});
        choose(d, 1070);
        EXPECT_EQ(selected(d), QList<int>{1067}) << "the printer reports 0, whatever was pressed";
        ASSERT_EQ(harness.boxes().size(), 1);
        EXPECT_EQ(harness.boxes()[0].text, kNotSet);
    });
}

// A set the keyboard refuses is not set; a read that fails selects no button rather than the first.
TEST_F(KeyboardLayoutTest, ARefusedSetIsSaidAndAFailedReadSelectsNoButton) {
    const struct {
        const char* fail;
        QList<int> selectedAfter;
        int boxes;
    } cases[] = {
        {"0x000B5F40", {1067}, 1}, // the set refused: the printer's layout stays in view
        {"0x000B5F44", {}, 0},     // the read refused: the set went through, but nothing to show
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fail);
        startPrinter({QStringLiteral("--fail"), QString::fromLatin1(c.fail)});
        const qsizetype boxesBefore = harness.boxes().size();
        run([&](Dialog& d) {
            choose(d, 1070);
            EXPECT_EQ(selected(d), c.selectedAfter);
        });
        EXPECT_EQ(harness.boxes().size() - boxesBefore, c.boxes);
        if (c.boxes) {
            EXPECT_EQ(harness.boxes().last().text, kNotSet);
        }
        CEPrinter::Destroy();
        ASSERT_EQ(engine.stop(), 0);
    }
}

TEST_F(KeyboardLayoutTest, ThePrintersLayoutIsSelectedAfterEveryPressAndSticks) {
    startPrinter();
    run([](Dialog& d) {
        EXPECT_EQ(selected(d), QList<int>{1067});
        for (int id : {1068, 1072, 1069, 1073, 1071, 1067, 1070, 1073}) {
            choose(d, id);
            EXPECT_EQ(selected(d), QList<int>{id});
        }
    });
    run([](Dialog& d) { EXPECT_EQ(selected(d), QList<int>{1073}) << "kept by the printer"; });
}

TEST_F(KeyboardLayoutTest, ALayoutAboveSixSelectsTheSecondButton) {
    startPrinter({QStringLiteral("--keyboard-layout"), QStringLiteral("9")});
    run([](Dialog& d) {
        EXPECT_EQ(selected(d), QList<int>{1068});
        for (int id : {1067, 1073}) {
            choose(d, id);
            EXPECT_EQ(selected(d), QList<int>{1068}) << id;
        }
    });
}

} // namespace
