// The start-up's font worker: it reads Qt's font database only once a Qt application exists and is let
// through, a screen's wait for it ends with its read of the configuration, and its end can be asked for
// any number of times.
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

// A Qt application for the worker's read of Qt's font database.
class FontWarmUpWithQtTest : public testing::Test {
protected:
    int m_argc = 1;
    char m_name[18] = "font-warm-up-test";
    char* m_argv[2] = {m_name, nullptr};
    QApplication m_app{m_argc, m_argv};
};

TEST_F(FontWarmUpWithQtTest, LettingThroughAndWaitingTwiceOrLateAreHarmless) {
    platform::ui::FontWarmUp fonts;
    fonts.readFontDatabase();
    fonts.readFontDatabase();
    platform::ui::waitForStartupFonts();
    platform::ui::waitForStartupFonts();
    fonts.finish();
    fonts.readFontDatabase();
    EXPECT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));
}

// A screen waits only for the configuration; the worker still goes on to the database afterwards.
TEST_F(FontWarmUpWithQtTest, WaitingBeforeLettingThroughLeavesTheDatabaseToTheWorker) {
    platform::ui::FontWarmUp fonts;
    platform::ui::waitForStartupFonts();
    fonts.readFontDatabase();
    EXPECT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));
    fonts.finish();
    platform::ui::waitForStartupFonts();
}

} // namespace
