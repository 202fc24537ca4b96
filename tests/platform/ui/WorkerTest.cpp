// Workers of a screen: their control changes are carried out on the UI thread, none reaches a closed
// screen, and the modal run returns only after they have ended.
#include "EveryControlDlg.h"
#include "platform/core/Event.h"
#include "support/ScreenHarness.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using platform::ui::Dialog;

namespace {

struct Shared {
    platform::Event screenClosed{platform::Event::Reset::Manual};
    std::atomic<bool> finished = false;
    std::atomic<bool> started = false;
};
Shared* gShared = nullptr;

unsigned fillFields(void* argument) {
    auto* dlg = static_cast<EveryControlDlg*>(argument);
    dlg->control(EveryControlDlg::Static).setText("from the worker");
    for (int i = 0; i < 50; ++i)
        dlg->control(EveryControlDlg::List).addString(QString::number(i));
    return 0;
}

unsigned outliveScreen(void* argument) {
    auto* dlg = static_cast<EveryControlDlg*>(argument);
    gShared->screenClosed.wait(5000);
    dlg->control(EveryControlDlg::Static).setText("too late");
    platform::sleepMs(20);
    gShared->finished = true;
    return 0;
}

class WorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::testLibraryFolder(), "TST_"));
        gShared = &shared;
    }
    void TearDown() override { gShared = nullptr; }
    ScreenHarness harness;
    Shared shared;
};

TEST_F(WorkerTest, ChangesFromAWorkerReachTheControlsOnTheUiThread) {
    EveryControlDlg dlg;
    harness.whenOpened(900, [&](Dialog& d) {
        ASSERT_TRUE(d.startWorker(fillFields));
        ASSERT_TRUE(d.waitForWorkers(10000));
        EXPECT_EQ(d.control(EveryControlDlg::Static).text(), "from the worker");
        ASSERT_EQ(d.control(EveryControlDlg::List).count(), 50);
        EXPECT_EQ(d.control(EveryControlDlg::List).itemText(49), "49");
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
}

TEST_F(WorkerTest, AClosedScreenWaitsForItsWorkerAndDropsItsChanges) {
    EveryControlDlg dlg;
    harness.whenOpened(900, [&](Dialog& d) {
        ASSERT_TRUE(d.startWorker(outliveScreen));
        shared.started = true;
        d.endDialog(platform::ui::kIdCancel);
    });
    // The worker waits for the screen to close, so release it from another thread once the run is over.
    std::thread releaser([&] {
        while (!shared.started || dlg.isOpen())
            platform::sleepMs(1);
        shared.screenClosed.set();
    });
    EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
    EXPECT_TRUE(shared.finished);
    releaser.join();
    EXPECT_EQ(dlg.control(EveryControlDlg::Static).widget(), nullptr);

    // The change the worker posted after the close does not reach the screen's next opening either.
    harness.whenOpened(900, [](Dialog& d) {
        EXPECT_NE(d.control(EveryControlDlg::Static).text(), "too late");
        d.endDialog(platform::ui::kIdCancel);
    });
    EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
    EXPECT_FALSE(dlg.startWorker(fillFields)) << "nothing would wait for a worker of a closed screen";
}

} // namespace
