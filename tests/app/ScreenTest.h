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

    TempDevice device;
    ScreenHarness harness;
};
