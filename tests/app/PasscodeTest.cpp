// The passcode screen on the English template: the keypad, the check at six characters (on a worker,
// keys ignored meanwhile), message 1102 and the empty field after a wrong code, the wait after too many,
// a passcode store that cannot be read, the accepted flag.
#include "ScreenTest.h"
#include "app/CPasscodeDlg.h"
#include "app/Keypad.h"
#include "controls/t134.h"
#include "security/ServicePasscode.h"
#include "support/BrokenHive.h"
#include "system/CESystem.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QRegularExpression>

using platform::ui::Dialog;

namespace {

using namespace controls::t134; // the screen's controls

// The boxes are compared with this as whole strings, so it must match the English library's text
// character for character.
const QString kWrongCodeText = QStringLiteral("The passcode is not correct. Please try again.");

// Tests drive the screen through run(), which plays a script on the open dialog and hands back the
// accepted flag. typeCode only presses keys and leaves a started check running, while enterCode
// also waits for its answer, so the choice between them decides whether a test sees the screen
// during the check or after it.
class PasscodeTest : public ScreenTest {
protected:
    // Runs the screen with `script`; the accepted flag afterwards.
    bool run(std::function<void(Dialog&)> script) {
        CPasscodeDlg dlg;
        harness.whenOpened(CPasscodeDlg::IDD, std::move(script));
        // An accepted code ends the dialog with kIdCancel just as Back does, so only Accepted()
        // tells the two outcomes apart.
        EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
        EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
        return dlg.Accepted();
    }

    static bool waitCursorShown() {
        // overrideCursor() is null while no override cursor is set, so the pointer is tested
        // before its shape is read.
        return QGuiApplication::overrideCursor() &&
               QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
};

TEST_F(PasscodeTest, OpensEmptyWithTheFieldFocused) {
    EXPECT_FALSE(run([](Dialog& d) {
        EXPECT_EQ(d.control(kInputField).text(), "");
        EXPECT_TRUE(d.control(kInputField).hasFocus());
        EXPECT_TRUE(ScreenHarness::press(d, keypad::kBackKey));
    }));
}

TEST_F(PasscodeTest, FiveDigitsDoNothingAndTheSixthChecksAtOnce) {
    EXPECT_TRUE(run([](Dialog& d) {
        typeCode(d, "31940");
        EXPECT_TRUE(d.isOpen());
        EXPECT_FALSE(waitCursorShown());
        EXPECT_EQ(d.control(kInputField).text(), "31940");
        // typeCode does not wait for the worker, so the wait cursor can still be seen on the next
        // line. The answer comes after the script has returned, and it closes the screen.
        typeCode(d, "5");
        EXPECT_TRUE(waitCursorShown()) << "the check has begun";
    }));
    EXPECT_TRUE(harness.boxes().isEmpty());
}

TEST_F(PasscodeTest, AWrongCodeShowsTheMessageOnceAndEmptiesTheField) {
    QString fieldDuringBox;
    EXPECT_FALSE(run([&](Dialog& d) {
        // Reads the field while the message is up. The wrong code is still there at that moment
        // (checked at the end of the test), and the field is empty only once enterCode has
        // returned.
        harness.onBox([&](const ScreenHarness::Box&) { fieldDuringBox = d.control(kInputField).text(); });
        enterCode(d, "123456");
        EXPECT_TRUE(d.isOpen());
        EXPECT_EQ(d.control(kInputField).text(), "");
        EXPECT_TRUE(ScreenHarness::press(d, keypad::kBackKey));
    }));
    ASSERT_EQ(harness.boxes().size(), 1);
    EXPECT_EQ(harness.boxes()[0].text, kWrongCodeText);
    EXPECT_EQ(harness.boxes()[0].icon, platform::ui::MessageIcon::Stop);
    EXPECT_EQ(fieldDuringBox, "123456");
}

TEST_F(PasscodeTest, ClearAfterThreeDigitsEmptiesTheField) {
    EXPECT_TRUE(run([](Dialog& d) {
        typeCode(d, "319");
        EXPECT_TRUE(ScreenHarness::press(d, keypad::kClearKey));
        EXPECT_EQ(d.control(kInputField).text(), "");
        typeCode(d, "319405");
    }));
    EXPECT_TRUE(harness.boxes().isEmpty());
}

TEST_F(PasscodeTest, PastedTextIsCheckedOnlyAtExactlySixCharacters) {
    EXPECT_TRUE(run([](Dialog& d) {
        // The first six of these seven characters are the default code, so a check of a mere
        // prefix would accept them and close the screen.
        ScreenHarness::paste(d, kInputField, "3194051");
        EXPECT_TRUE(d.isOpen());
        typeCode(d, "2");
        EXPECT_TRUE(d.isOpen());
        // A paste replaces the whole text, which brings the field to exactly six characters and
        // starts the check.
        ScreenHarness::paste(d, kInputField, "319405");
    }));
    EXPECT_TRUE(harness.boxes().isEmpty());
}

TEST_F(PasscodeTest, SixCharactersThatAreNotDigitsAreAWrongCode) {
    EXPECT_FALSE(run([](Dialog& d) {
        // The sixth character starts a check even when it is not a digit, so the answer has to be
        // waited for as with typed codes.
        ScreenHarness::paste(d, kInputField, "31940x");
        ASSERT_TRUE(d.waitForWorkers(kCheckMs));
        EXPECT_EQ(d.control(kInputField).text(), "");
        EXPECT_TRUE(ScreenHarness::press(d, keypad::kBackKey));
    }));
    EXPECT_EQ(harness.boxes().size(), 1);
}

TEST_F(PasscodeTest, AStoredCodeReplacesTheDefault) {
    ASSERT_TRUE(ServicePasscode::store("024680"));
    EXPECT_TRUE(run([](Dialog& d) {
        // With a code stored, the default counts as a wrong code and accounts for the single box
        // expected below.
        enterCode(d, "319405");
        EXPECT_TRUE(d.isOpen());
        typeCode(d, "024680");
    }));
    EXPECT_EQ(harness.boxes().size(), 1);
}

TEST_F(PasscodeTest, AfterTheFreeTriesTheScreenSaysHowLongToWaitAndChecksNothingMeanwhile) {
    EXPECT_FALSE(run([](Dialog& d) {
        // Each try must be answered before the next begins, because keys pressed during a check
        // are ignored and the tries would not all count.
        for (int i = 0; i < ServicePasscode::kFreeTries; ++i)
            enterCode(d, "111111");
        enterCode(d, "319405");
        EXPECT_TRUE(d.isOpen()) << "the right code during the wait is not checked";
        EXPECT_EQ(d.control(kInputField).text(), "");
        EXPECT_TRUE(ScreenHarness::press(d, keypad::kBackKey));
    }));
    const QList<ScreenHarness::Box> boxes = harness.boxes();
    // One box for each free try, plus one for the right code entered during the wait. With
    // kFreeTries at 5, for example, boxes 0 to 3 carry the plain message, box 4 announces the 30
    // s, and box 5 answers the right code.
    ASSERT_EQ(boxes.size(), ServicePasscode::kFreeTries + 1);
    for (int i = 0; i + 1 < ServicePasscode::kFreeTries; ++i)
        EXPECT_EQ(boxes[i].text, kWrongCodeText) << i;
    EXPECT_EQ(boxes[ServicePasscode::kFreeTries - 1].text,
              "Too many wrong passcodes. Please wait 30 s before the next try.");
    // The seconds left depend on how long the test has taken since the last wrong code, so the
    // number is captured and held to 1 to 30 instead of being compared exactly.
    const QRegularExpressionMatch wait =
        QRegularExpression("^Too many wrong passcodes. Please wait (\\d+) s before the next try.$")
            .match(boxes.last().text);
    ASSERT_TRUE(wait.hasMatch()) << boxes.last().text.toStdString();
    EXPECT_GE(wait.captured(1).toInt(), 1);
    EXPECT_LE(wait.captured(1).toInt(), 30);
    EXPECT_EQ(boxes.last().icon, platform::ui::MessageIcon::Stop);

    // Once the wait is over (the last wrong code half a minute ago) the right code opens the menu.
    CESystem::SetRegistryInt(platform::RegistryRoot::LocalMachine, ServicePasscode::kRegistryKey,
                             ServicePasscode::kLastFailureName,
                             static_cast<int>(QDateTime::currentSecsSinceEpoch() - 31));
    // The failure time stored just above is 31 s old, one second past the 30 s wait, so the test
    // need not sleep. This run opens a new dialog.
    EXPECT_TRUE(run([](Dialog& d) { enterCode(d, "319405"); }));
}

TEST_F(PasscodeTest, APasscodeStoreThatCannotBeReadRefusesEveryCodeAndSaysSo) {
    TempDevice broken(BrokenHive::kProfile);
    // SetUp chose the language before this second device existed, so it is chosen again here.
    ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), "EN_"));
    // A failed ASSERT inside the lambda leaves only the lambda, not the test.
    const BrokenHive hive(BrokenHive::Damage::FirstPage,
                          [] { ASSERT_TRUE(ServicePasscode::store("024680")); });
    ASSERT_TRUE(hive.broken()) << hive.failure().toStdString();
    EXPECT_FALSE(run([](Dialog& d) {
        enterCode(d, "024680");
        // The default code must be refused too: an unreadable store does not count as one in which
        // no code was set.
        enterCode(d, "319405");
        EXPECT_TRUE(ScreenHarness::press(d, keypad::kBackKey));
    }));
    ASSERT_EQ(harness.boxes().size(), 2);
    for (const ScreenHarness::Box& box : harness.boxes())
        EXPECT_EQ(box.text,
                  "The passcode store of this printer cannot be read. No passcode can be accepted.");
}

TEST_F(PasscodeTest, KeysAndEditsDuringTheCheckAreIgnored) {
    // Each code is paired with whether it is right. The paste further down puts in the opposite
    // one, so an edit that reached the check would turn the result round.
    const std::pair<const char*, bool> cases[] = {{"123456", false}, {"319405", true}};
    for (const auto& [code, correct] : cases) {
        const qsizetype boxesBefore = harness.boxes().size();
        // The init captures make ordinary variables of code and correct, since a C++17 lambda
        // cannot capture structured bindings.
        EXPECT_EQ(run([&, code = code, correct = correct](Dialog& d) {
                      typeCode(d, code);
                      // The digit keys 1, 5, 9 and 0, by typeCode's mapping, then Clear and Back.
                      // Each press succeeds, yet none may change the answer or close the screen.
                      for (int key : {1000, 1004, 1008, 1010, keypad::kClearKey, keypad::kBackKey})
                          EXPECT_TRUE(ScreenHarness::press(d, key)) << key;
                      ScreenHarness::paste(d, kInputField, correct ? "123456" : "319405");
                      EXPECT_TRUE(d.isOpen()) << code;
                      EXPECT_TRUE(waitCursorShown()) << code;
                      EXPECT_EQ(harness.boxes().size(), boxesBefore) << "no answer yet";
                      if (!correct) {
                          EXPECT_EQ(d.control(kInputField).text(), "319405") << "shown, but not checked";
                      }

                      // The answer is handed in here: a wrong code shows its box and empties the
                      // field, the right one closes the screen.
                      ASSERT_TRUE(d.waitForWorkers(kCheckMs));
                      EXPECT_FALSE(waitCursorShown()) << code;
                      if (correct)
                          return; // the answer has closed the screen
                      EXPECT_TRUE(d.isOpen());
                      EXPECT_EQ(d.control(kInputField).text(), "");
                      EXPECT_TRUE(ScreenHarness::press(d, keypad::kBackKey));
                  }),
                  correct)
            << code;
        // The boxes add up over both cases, hence the count relative to boxesBefore: the wrong
        // code takes it from 0 to 1, the right one leaves it at 1.
        EXPECT_EQ(harness.boxes().size(), boxesBefore + (correct ? 0 : 1)) << code;
    }
}

TEST_F(PasscodeTest, ClosingDuringTheCheckDropsItsAnswer) {
    EXPECT_FALSE(run([](Dialog& d) {
        typeCode(d, "319405");
        // The code being checked is the right one, so the flag stays false only if the late answer
        // is dropped.
        d.endDialog(platform::ui::kIdCancel);
    }));
    EXPECT_TRUE(harness.boxes().isEmpty());
    // The override cursor belongs to the whole application, so one left set would outlast the
    // closed dialog.
    EXPECT_FALSE(waitCursorShown());
}

} // namespace
