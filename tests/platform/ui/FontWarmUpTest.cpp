// The start-up's font worker: it reads Qt's font database only once a Qt application exists and is let
// through, and its end can be asked for any number of times.
#include "platform/ui/FontWarmUp.h"

#include <QApplication>
#include <QFontDatabase>
#include <gtest/gtest.h>

namespace {

// Qt ends the process when its font database is read without a Qt application.
TEST(FontWarmUpTest, AWorkerNotLetThroughReadsOnlyTheConfigurationAndNeedsNoQtApplication) {
    { platform::ui::FontWarmUp fonts; }
    {
        platform::ui::FontWarmUp fonts;
        fonts.finish();
        platform::ui::waitForStartupFonts();
    }
    EXPECT_EQ(qApp, nullptr);
}

TEST(FontWarmUpTest, LettingThroughAndWaitingTwiceOrLateAreHarmless) {
    int argc = 1;
    char name[] = "font-warm-up-test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    platform::ui::FontWarmUp fonts;
    fonts.readFontDatabase();
    fonts.readFontDatabase();
    platform::ui::waitForStartupFonts();
    platform::ui::waitForStartupFonts();
    fonts.finish();
    fonts.readFontDatabase();
    EXPECT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));
}

} // namespace
