// Workers of a screen: a member function runs on its own screen, their control changes and posts are
// carried out on the UI thread, none reaches a closed screen, closing stops their sleeps, and the modal run
// returns only after they have ended, telling of one that overstays.
#include "EveryControlDlg.h"
#include "platform/core/Event.h"
#include "support/ScreenHarness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using platform::ui::Dialog;

namespace {

// What the workers and the tests tell each other. The events are reset by hand: once set they stay
// set, so a wait that starts late still returns at once.
struct Shared {
    platform::Event screenClosed{platform::Event::Reset::Manual};
    platform::Event posted{platform::Event::Reset::Manual};
    // The flags are atomic because a worker or the test writes them while another thread may read
    // them.
    std::atomic<bool> finished = false;
    std::atomic<bool> started = false;
    std::atomic<bool> stopped = false;
    QStringList ran; // what posted code ran, UI thread only
    // Can only go from true to false: each posted function combines it with its own result, so a
    // single run on a wrong thread is remembered.
    bool ranOnUiThread = true;
};
// A worker gets only its screen as argument, so it reaches the shared state through this pointer.
// SetUp sets it and TearDown clears it, which is late enough because runModal returns only after
// the workers have ended.
Shared* gShared = nullptr;

unsigned fillFields(Dialog& dlg) {
    dlg.control(EveryControlDlg::Static).setText("from the worker");
    for (int i = 0; i < 50; ++i)
        dlg.control(EveryControlDlg::List).addString(QString::number(i));
    return 0;
}

unsigned outliveScreen(Dialog& dlg) {
    gShared->screenClosed.wait(5000);
    dlg.control(EveryControlDlg::Static).setText("too late");
    platform::sleepMs(20);
    gShared->finished = true;
    return 0;
}

// Posts a result at once, and another once the screen's close has stopped its sleep.
unsigned postBeforeAndAfterClose(Dialog& dlg) {
    const auto record = [](const char* what) {
        return [what] {
            gShared->ran << what;
            gShared->ranOnUiThread = gShared->ranOnUiThread && QThread::currentThread() == qApp->thread();
        };
    };
    dlg.post(record("while open"));
    gShared->posted.set();
    gShared->stopped = dlg.sleepOrStop(60000);
    dlg.post(record("after close"));
    dlg.control(EveryControlDlg::Static).setText("after close");
    gShared->finished = true;
    return 0;
}

// Sleeps past the close's bound whatever the stop signal says.
unsigned overstay(Dialog& dlg) {
    gShared->started = true;
    while (!dlg.stopRequested())
        platform::sleepMs(5);
    platform::sleepMs(platform::ui::kWorkerCloseBoundMs + 1000);
    dlg.control(EveryControlDlg::Static).setText("too late");
    dlg.post([] { gShared->ran << "too late"; });
    gShared->finished = true;
    return 0;
}

// A screen with another base before its dialog base: its address is not the dialog's.
struct Counters {
    virtual ~Counters() = default;
    int runs = 0;
};
class SecondBaseDlg final : public Counters, public Dialog {
public:
    SecondBaseDlg() : Dialog(EveryControlDlg::IDD, s_class) {}
    unsigned Fill() {
        ++runs;
        control(EveryControlDlg::Static).setText("from the member worker");
        return 0;
    }

private:
    static inline const platform::ui::DialogClass s_class = {"SecondBaseDlg", {}};
};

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
        ASSERT_TRUE(d.startWorker([&d] { return fillFields(d); }));
        ASSERT_TRUE(d.waitForWorkers(10000));
        EXPECT_EQ(d.control(EveryControlDlg::Static).text(), "from the worker");
        ASSERT_EQ(d.control(EveryControlDlg::List).count(), 50);
        EXPECT_EQ(d.control(EveryControlDlg::List).itemText(49), "49");
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
}

TEST_F(WorkerTest, AMemberWorkerRunsOnItsScreenWhereverTheDialogBaseIs) {
    SecondBaseDlg dlg;
    ASSERT_NE(static_cast<void*>(&dlg), static_cast<void*>(static_cast<Dialog*>(&dlg)));
    harness.whenOpened(900, [&](Dialog&) {
        ASSERT_TRUE(dlg.startWorker(&SecondBaseDlg::Fill));
        ASSERT_TRUE(dlg.waitForWorkers(10000));
        EXPECT_EQ(dlg.runs, 1);
        EXPECT_EQ(dlg.control(EveryControlDlg::Static).text(), "from the member worker");
        dlg.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
}

TEST_F(WorkerTest, AClosedScreenWaitsForItsWorkerAndDropsItsChanges) {
    EveryControlDlg dlg;
    harness.whenOpened(900, [&](Dialog& d) {
        ASSERT_TRUE(d.startWorker([&d] { return outliveScreen(d); }));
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
    EXPECT_FALSE(dlg.startWorker([&dlg] { return fillFields(dlg); }))
        << "nothing would wait for a worker of a closed screen";
}

TEST_F(WorkerTest, PostedCodeRunsOnTheUiThreadWhileTheScreenIsOpenOnly) {
    EveryControlDlg dlg;
    harness.whenOpened(900, [&](Dialog& d) {
        ASSERT_TRUE(d.startWorker([&d] { return postBeforeAndAfterClose(d); }));
        ASSERT_TRUE(shared.posted.wait(10000));
        EXPECT_TRUE(shared.ran.isEmpty()) << "posted code waits for the UI thread";
        EXPECT_FALSE(d.waitForWorkers(20)) << "the worker sleeps until the close";
        EXPECT_EQ(d.runningWorkers(), 1);
        EXPECT_EQ(shared.ran, QStringList{"while open"});
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
    EXPECT_TRUE(shared.finished);
    EXPECT_TRUE(shared.stopped);
    EXPECT_TRUE(shared.ranOnUiThread);

    // Neither the post after the close nor one made before it and not yet run reaches a later opening.
    // Ended while it opens, the screen runs no event loop before it closes: "while open" stays queued.
    shared.finished = false;
    shared.posted.reset();
    dlg.onInit = [&](EveryControlDlg& d) {
        ASSERT_TRUE(d.startWorker([&d] { return postBeforeAndAfterClose(d); }));
        ASSERT_TRUE(shared.posted.wait(10000));
        d.endDialog(platform::ui::kIdCancel);
    };
    dlg.runModal();
    dlg.onInit = nullptr;
    EXPECT_TRUE(shared.finished);
    harness.whenOpened(900, [&](Dialog& d) {
        EXPECT_EQ(d.runningWorkers(), 0) << "the workers of an earlier opening are not this one's";
        EXPECT_TRUE(d.waitForWorkers(1000));
        QCoreApplication::processEvents();
        EXPECT_NE(d.control(EveryControlDlg::Static).text(), "after close");
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
    EXPECT_EQ(shared.ran, QStringList{"while open"});
    dlg.post([&] { shared.ran << "closed"; });
    QCoreApplication::processEvents();
    EXPECT_EQ(shared.ran, QStringList{"while open"});
}

TEST_F(WorkerTest, ClosingReleasesASleepingWorkerAtOnceAndTheNextOpeningStartsUnstopped) {
    EveryControlDlg dlg;
    harness.whenOpened(900, [&](Dialog& d) {
        EXPECT_FALSE(d.stopRequested());
        ASSERT_TRUE(d.startWorker([&d] { return postBeforeAndAfterClose(d); }));
        d.endDialog(platform::ui::kIdCancel);
    });
    testing::internal::CaptureStderr();
    QElapsedTimer run;
    run.start();
    dlg.runModal();
    const qint64 elapsed = run.elapsed();
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_LT(elapsed, 20000) << "far below the worker's sleep of a minute";
    EXPECT_TRUE(shared.stopped);
    EXPECT_TRUE(dlg.stopRequested());
    EXPECT_EQ(report.find("still running"), std::string::npos) << report;

    harness.whenOpened(900, [&](Dialog& d) {
        EXPECT_FALSE(d.stopRequested());
        EXPECT_FALSE(d.sleepOrStop(1));
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
}

TEST_F(WorkerTest, AWorkerThatOverstaysTheCloseIsReportedAndStillWaitedFor) {
    EveryControlDlg dlg;
    harness.whenOpened(900, [&](Dialog& d) {
        ASSERT_TRUE(d.startWorker([&d] { return overstay(d); }));
        d.endDialog(platform::ui::kIdCancel);
    });
    testing::internal::CaptureStderr();
    dlg.runModal();
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(shared.finished) << "the run returns only after the worker has ended";
    EXPECT_NE(report.find("EveryControlDlg: 1 worker(s) still running"), std::string::npos) << report;
    harness.whenOpened(900, [&](Dialog& d) {
        QCoreApplication::processEvents();
        EXPECT_NE(d.control(EveryControlDlg::Static).text(), "too late");
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
    EXPECT_TRUE(shared.ran.isEmpty());
}

} // namespace
