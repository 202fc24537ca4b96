// The fixture of the application's screen tests: a fresh device and the English library as the
// resource source.
#pragma once

#include "support/ScreenHarness.h"
#include "support/TempDevice.h"

#include <gtest/gtest.h>

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), "EN_")); }

    // Presses the keys of `digits` on the passcode screen.
    static void typeCode(platform::ui::Dialog& passcode, const QString& digits) {
        for (QChar d : digits)
            ASSERT_TRUE(ScreenHarness::press(passcode, d == u'0' ? 1010 : 1000 + (d.unicode() - u'1')));
    }
    // Presses the keys of `digits` and lets the passcode check they start hand in its answer.
    static void enterCode(platform::ui::Dialog& passcode, const QString& digits) {
        typeCode(passcode, digits);
        ASSERT_TRUE(passcode.waitForWorkers(kCheckMs));
    }

    // Far more than the check takes on a loaded machine; only a lost check waits this long.
    static constexpr int kCheckMs = 20000;

    TempDevice device;
    ScreenHarness harness;
};
