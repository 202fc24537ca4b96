// The fixture of the application's screen tests: a fresh device and the English library as the
// resource source, and a USB mount point for the device's profile.
#pragma once

#include "platform/core/DeviceProfile.h"
#include "support/ScreenHarness.h"
#include "support/TempDevice.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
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

    // The profile names the device's folder "stick" as the USB mount point; its host path.
    QString useMountPoint() {
        QFile profile(device.dir() + QStringLiteral("/platform.ini"));
        EXPECT_TRUE(profile.open(QIODevice::WriteOnly));
        profile.write("[device]\nusb_mount = stick\n");
        profile.close();
        platform::useDevice(device.dir());
        const QString stick = device.dir() + QStringLiteral("/stick");
        QDir().mkpath(stick);
        return stick;
    }

    // True when the whole of the field's text is in sight.
    static bool textFits(const QLineEdit& edit) {
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.rect = edit.rect();
        option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
        const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
        constexpr int kInnerMargins = 2 * 2; // the line edit's own margin on either side
        const QMargins margins = edit.textMargins();
        return edit.fontMetrics().horizontalAdvance(edit.text()) + kInnerMargins + margins.left() +
                   margins.right() <=
               contents.width();
    }

    // Far more than the check takes on a loaded machine; only a lost check waits this long.
    static constexpr int kCheckMs = 20000;

    TempDevice device;
    ScreenHarness harness;
};
