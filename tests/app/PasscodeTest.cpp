// The passcode screen on the English template: the keypad, the check at six characters (on a worker,
// keys ignored meanwhile), message 1102 and the empty field after a wrong code, the accepted flag.
#include "ScreenTest.h"
#include "app/CPasscodeDlg.h"
#include "security/ServicePasscode.h"

#include <QCursor>
#include <QGuiApplication>

using platform::ui::Dialog;

namespace {

constexpr int kField = 1009;
constexpr int kClear = 1035;
constexpr int kBack = 1036;
const QString kWrongCodeText = QStringLiteral("The passcode is not correct. Please try again.");

// Every test hands its steps to run(), which plays them inside the modal screen and reports
// whether the code was accepted. The steps can't return a value, so they check the screen
// themselves with EXPECT and ASSERT.
class PasscodeTest : public ScreenTest {
protected:
    // Runs the screen with `script`; the accepted flag afterwards.
    bool run(std::function<void(Dialog&)> script) {
        // The script must be registered before runModal(), which returns only once the screen has
        // closed. A right code also ends in kIdCancel, so Accepted() alone tells success from
        // giving up.
        CPasscodeDlg dlg;
        harness.whenOpened(CPasscodeDlg::IDD, std::move(script));
        EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
        EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
        return dlg.Accepted();
    }

    // overrideCursor() is null while no override is set, hence the test before shape().
    static bool waitCursorShown() {
        return QGuiApplication::overrideCursor() &&
               QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
};

TEST_F(PasscodeTest, OpensEmptyWithTheFieldFocused) {
    EXPECT_FALSE(run([](Dialog& d) {
        EXPECT_EQ(d.control(kField).text(), "");
        EXPECT_TRUE(d.control(kField).hasFocus());
        EXPECT_TRUE(ScreenHarness::press(d, kBack));
    }));
}

// The script ends while the check is still running. The screen then closes by itself when the
// answer comes in, which is why nothing here presses Back.
TEST_F(PasscodeTest, FiveDigitsDoNothingAndTheSixthChecksAtOnce) {
    EXPECT_TRUE(run([](Dialog& d) {
        typeCode(d, "31940");
        EXPECT_TRUE(d.isOpen());
        EXPECT_FALSE(waitCursorShown());
        EXPECT_EQ(d.control(kField).text(), "31940");
        typeCode(d, "5");
        EXPECT_TRUE(waitCursorShown()) << "the check has begun";
    }));
    EXPECT_TRUE(harness.boxes().isEmpty());
}

TEST_F(PasscodeTest, AWrongCodeShowsTheMessageOnceAndEmptiesTheField) {
    // Filled from inside the message hook, because the field is already empty again when
    // enterCode() returns. It proves the order: first the message over the rejected code, then the
    // clearing.
    QString fieldDuringBox;
    EXPECT_FALSE(run([&](Dialog& d) {
        harness.onBox([&](const ScreenHarness::Box&) { fieldDuringBox = d.control(kField).text(); });
        enterCode(d, "123456");
        EXPECT_TRUE(d.isOpen());
        EXPECT_EQ(d.control(kField).text(), "");
        EXPECT_TRUE(ScreenHarness::press(d, kBack));
    }));
    ASSERT_EQ(harness.boxes().size(), 1);
    EXPECT_EQ(harness.boxes()[0].text, kWrongCodeText);
    EXPECT_EQ(harness.boxes()[0].icon, platform::ui::MessageIcon::Stop);
    EXPECT_EQ(fieldDuringBox, "123456");
}

TEST_F(PasscodeTest, ClearAfterThreeDigitsEmptiesTheField) {
    EXPECT_TRUE(run([](Dialog& d) {
        typeCode(d, "319");
        EXPECT_TRUE(ScreenHarness::press(d, kClear));
        EXPECT_EQ(d.control(kField).text(), "");
        typeCode(d, "319405");
    }));
    EXPECT_TRUE(harness.boxes().isEmpty());
}

TEST_F(PasscodeTest, PastedTextIsCheckedOnlyAtExactlySixCharacters) {
    EXPECT_TRUE(run([](Dialog& d) {
        // Seven characters that begin with the right code: a check that looked at the first six
        // alone would accept them.
        ScreenHarness::paste(d, kField, "3194051");
        EXPECT_TRUE(d.isOpen());
        typeCode(d, "2");
        EXPECT_TRUE(d.isOpen());
        ScreenHarness::paste(d, kField, "319405");
    }));
    EXPECT_TRUE(harness.boxes().isEmpty());
}

TEST_F(PasscodeTest, SixCharactersThatAreNotDigitsAreAWrongCode) {
    EXPECT_FALSE(run([](Dialog& d) {
        // The length starts the check, not the content, so the letter in sixth place costs a
        // message like any wrong code.
        ScreenHarness::paste(d, kField, "31940x");
        ASSERT_TRUE(d.waitForWorkers(kCheckMs));
        EXPECT_EQ(d.control(kField).text(), "");
        EXPECT_TRUE(ScreenHarness::press(d, kBack));
    }));
    EXPECT_EQ(harness.boxes().size(), 1);
}

TEST_F(PasscodeTest, AStoredCodeReplacesTheDefault) {
    ASSERT_TRUE(ServicePasscode::store("024680"));
    EXPECT_TRUE(run([](Dialog& d) {
        // With a code stored, the default is just a wrong one and accounts for the single box.
        // enterCode() waits for that answer, since digits typed during the check would be ignored.
        enterCode(d, "319405");
        EXPECT_TRUE(d.isOpen());
        typeCode(d, "024680");
    }));
    EXPECT_EQ(harness.boxes().size(), 1);
}

TEST_F(PasscodeTest, KeysAndEditsDuringTheCheckAreIgnored) {
    const std::pair<const char*, bool> cases[] = {{"123456", false}, {"319405", true}};
    for (const auto& [code, correct] : cases) {
        // The harness outlives both passes and its boxes add up, so each pass counts from here: 0
        // to 1 for the wrong code, then 1 to 1 for the right one.
        const qsizetype boxesBefore = harness.boxes().size();
        // The init-captures make ordinary variables of the structured bindings, which a C++17
        // lambda can't capture directly.
        EXPECT_EQ(run([&, code = code, correct = correct](Dialog& d) {
                      typeCode(d, code);
                      for (int key : {1000, 1004, 1008, 1010, kClear, kBack})
                          EXPECT_TRUE(ScreenHarness::press(d, key)) << key;
                      // The opposite code goes into the field, so an answer taken from the field's
                      // later text would turn the result round.
                      ScreenHarness::paste(d, kField, correct ? "123456" : "319405");
                      EXPECT_TRUE(d.isOpen()) << code;
                      EXPECT_TRUE(waitCursorShown()) << code;
                      EXPECT_EQ(harness.boxes().size(), boxesBefore) << "no answer yet";
                      if (!correct) {
                          EXPECT_EQ(d.control(kField).text(), "319405") << "shown, but not checked";
                      }

                      ASSERT_TRUE(d.waitForWorkers(kCheckMs));
                      EXPECT_FALSE(waitCursorShown()) << code;
                      if (correct)
                          return; // the answer has closed the screen
                      EXPECT_TRUE(d.isOpen());
                      EXPECT_EQ(d.control(kField).text(), "");
                      EXPECT_TRUE(ScreenHarness::press(d, kBack));
                  }),
                  correct)
            << code;
        EXPECT_EQ(harness.boxes().size(), boxesBefore + (correct ? 0 : 1)) << code;
    }
}

TEST_F(PasscodeTest, ClosingDuringTheCheckDropsItsAnswer) {
    EXPECT_FALSE(run([](Dialog& d) {
        // The right code is used on purpose: if its late answer still counted, the flag would be
        // true.
        typeCode(d, "319405");
        d.endDialog(platform::ui::kIdCancel);
    }));
    EXPECT_TRUE(harness.boxes().isEmpty());
    EXPECT_FALSE(waitCursorShown());
}

} // namespace
