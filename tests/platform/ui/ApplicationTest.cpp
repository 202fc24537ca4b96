// The application's run(): the Qt application with the touch look, the start-up of the one instance,
// and the end of both when the start-up declines the event loop; the font configuration read from the
// program's pre-initialisation, as the application program does.
#include "platform/ui/Application.h"

#include "EveryControlDlg.h"
#include "platform/ui/FontWarmUp.h"
#include "support/ScreenHarness.h"
#include "support/TempDevice.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

QMT_EARLY_FONT_CONFIGURATION;

// Opens the test screen once and notes what it looked like; declines the event loop.
class OneScreenApp final : public platform::ui::Application {
public:
    bool initInstance() override {
        ScreenHarness harness;
        if (!harness.useLanguage(ScreenHarness::testLibraryFolder(), "TST_"))
            return false;
        harness.whenOpened(EveryControlDlg::IDD, [this](platform::ui::Dialog& screen) {
            const QFontInfo font(screen.window()->font());
            family = font.family();
            pixelSize = font.pixelSize();
            screen.endDialog(platform::ui::kIdCancel);
        });
        EveryControlDlg dlg;
        result = dlg.runModal();
        styleSheet = qApp->styleSheet();
        return false;
    }

    int result = 0;
    QString family;
    int pixelSize = 0;
    QString styleSheet;
};

// Declines before any screen, while the start-up's font worker may still read Qt's font database.
class DecliningApp final : public platform::ui::Application {
public:
    bool initInstance() override { return false; }
};

// Each run on a device folder of its own: the instance lock belongs to the folder, and the tests of
// this program run side by side.
TEST(ApplicationTest, RunStartsTheInstanceInTheTouchLookAndEndsWhenItDeclines) {
    TempDevice device;
    OneScreenApp app;
    char name[] = "application-test";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(platform::ui::Application::run(1, argv), 0);
    EXPECT_EQ(app.result, platform::ui::kIdCancel);
    EXPECT_EQ(app.family, "DejaVu Sans");
    EXPECT_EQ(app.pixelSize, 20);
    EXPECT_FALSE(app.styleSheet.isEmpty());
    EXPECT_EQ(qApp, nullptr);
}

TEST(ApplicationTest, RunEndsWhenTheStartUpDeclinesBeforeAnyScreen) {
    TempDevice device;
    DecliningApp app;
    char name[] = "application-test";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(platform::ui::Application::run(1, argv), 0);
    EXPECT_EQ(qApp, nullptr);
}

} // namespace
