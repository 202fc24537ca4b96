// The data exchange: decimal parsing, the prompt that ends a save at the first field that does not
// parse, and check boxes, radio groups and sliders both ways.
#include "EveryControlDlg.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

using platform::ui::Dialog;

namespace {

struct NumberCase {
    const char* signedText;
    bool signedOk;
    int signedValue;
    const char* unsignedText;
    bool unsignedOk;
    std::uint32_t unsignedValue;
};

class DataExchangeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.useLanguage(ScreenHarness::testLibraryFolder(), "TST_")); }

    // Puts the texts into the two number fields, saves, and returns whether the save succeeded.
    bool save(EveryControlDlg& dlg, const QString& signedText, const QString& unsignedText) {
        bool saved = false;
        dlg.exchangeNumbers = true;
        harness.whenOpened(900, [&](Dialog& d) {
            d.control(EveryControlDlg::NumberEdit).setText(signedText);
            d.control(EveryControlDlg::UnsignedEdit).setText(unsignedText);
            d.control(EveryControlDlg::Edit).setText("edited");
            saved = d.updateData(true);
            focusOnSigned = d.control(EveryControlDlg::NumberEdit).hasFocus();
            d.endDialog(platform::ui::kIdCancel);
        });
        dlg.runModal();
        return saved;
    }

    ScreenHarness harness;
    bool focusOnSigned = false;
};

TEST_F(DataExchangeTest, NumbersParseAsDecimalsInRange) {
    const NumberCase cases[] = {
        {"42", true, 42, "42", true, 42},
        {"  -7 ", true, -7, " 7 ", true, 7},
        {"+3", true, 3, "+3", false, 0},
        {"-2147483648", true, INT32_MIN, "4294967295", true, 4294967295u},
        {"2147483648", false, 0, "4294967296", false, 0},
        {"12a", false, 0, "-1", false, 0},
        {"", false, 0, "", false, 0},
        {"-", false, 0, "0x10", false, 0},
        {"99999999999999999999", false, 0, "1 2", false, 0},
    };
    for (const NumberCase& c : cases) {
        EveryControlDlg dlg;
        dlg.number = -1;
        dlg.unsignedNumber = 1;
        // The unsigned field is given a valid text when the signed one is under test, and the reverse.
        save(dlg, c.signedText, "5");
        EXPECT_EQ(dlg.number, c.signedOk ? c.signedValue : -1) << c.signedText;
        EveryControlDlg other;
        other.unsignedNumber = 1;
        EXPECT_EQ(save(other, "5", c.unsignedText), c.unsignedOk) << c.unsignedText;
        EXPECT_EQ(other.unsignedNumber, c.unsignedOk ? c.unsignedValue : 1u) << c.unsignedText;
    }
}

TEST_F(DataExchangeTest, AFieldThatDoesNotParsePromptsOnceAndEndsTheSave) {
    EveryControlDlg dlg;
    dlg.number = 11;
    dlg.unsignedNumber = 22;
    EXPECT_FALSE(save(dlg, "eleven", "33"));
    EXPECT_EQ(dlg.text, "edited"); // read before the failing field
    EXPECT_EQ(dlg.number, 11);
    EXPECT_EQ(dlg.unsignedNumber, 22u); // after it: untouched
    EXPECT_TRUE(focusOnSigned);
    ASSERT_EQ(harness.boxes().size(), 1);
    EXPECT_EQ(harness.boxes()[0].text, "Not a number (test library).");
    EXPECT_EQ(harness.boxes()[0].icon, platform::ui::MessageIcon::Stop);
}

TEST_F(DataExchangeTest, CheckBoxesRadioGroupsAndSlidersExchangeBothWays) {
    using E = EveryControlDlg;
    struct Case {
        bool checked;
        int radio;
        int slider;
        const char* shown; // check box, radio one, radio two
        int savedRadio;
        int savedSlider;
    };
    // The group is 11 and 12: 13 is a check box. The slider's range is 0 to 99.
    const Case cases[] = {
        {true, 0, 42, "110", 0, 42},  {false, 1, 0, "001", 1, 0},      {true, -1, 99, "100", -1, 99},
        {false, 2, -5, "000", -1, 0}, {false, -7, 500, "000", -1, 99},
    };
    for (const Case& c : cases) {
        EveryControlDlg dlg;
        dlg.exchangeStates = true;
        dlg.checked = c.checked;
        dlg.radio = c.radio;
        dlg.sliderPosition = c.slider;
        harness.whenOpened(900, [&](Dialog& d) {
            const QString shown = QString("%1%2%3")
                                      .arg(d.control(E::Check).isChecked())
                                      .arg(d.control(E::RadioOne).isChecked())
                                      .arg(d.control(E::RadioTwo).isChecked());
            EXPECT_EQ(shown, c.shown) << c.radio;
            EXPECT_TRUE(d.updateData(true));
            d.endDialog(platform::ui::kIdCancel);
        });
        dlg.runModal();
        EXPECT_EQ(dlg.checked, c.checked);
        EXPECT_EQ(dlg.radio, c.savedRadio) << c.radio;
        EXPECT_EQ(dlg.sliderPosition, c.savedSlider) << c.slider;
    }

    // Saving what the user chose, and showing a changed field again over the user's choice.
    EveryControlDlg dlg;
    dlg.exchangeStates = true;
    dlg.radio = 0;
    harness.whenOpened(900, [&](Dialog& d) {
        EXPECT_TRUE(ScreenHarness::press(d, E::RadioTwo));
        EXPECT_TRUE(ScreenHarness::press(d, E::Check));
        d.control(E::Slider).setPosition(17);
        EXPECT_TRUE(d.updateData(true));
        EXPECT_EQ(dlg.radio, 1);
        EXPECT_TRUE(dlg.checked);
        EXPECT_EQ(dlg.sliderPosition, 17);
        dlg.radio = -1;
        d.updateData(false);
        EXPECT_FALSE(d.control(E::RadioOne).isChecked());
        EXPECT_FALSE(d.control(E::RadioTwo).isChecked());
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
}

TEST_F(DataExchangeTest, PromptsWithoutALibraryTextUseTheFrameworksOwn) {
    EveryControlDlg dlg;
    EXPECT_FALSE(save(dlg, "1", "-1"));
    ASSERT_EQ(harness.boxes().size(), 1);
    EXPECT_EQ(harness.boxes()[0].text, "Enter a whole number that is not negative.");
}

} // namespace
