// Worker threads with one argument.
#include "platform/core/WorkerThread.h"

#include "platform/core/Event.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(WorkerThread, RunsWithItsArgumentAndReportsItsEnd) {
    Event release(Event::Reset::Manual);
    auto t = WorkerThread::start(
        [](void* arg) -> unsigned {
            static_cast<Event*>(arg)->wait();
            return 42;
        },
        &release);
    ASSERT_TRUE(t);
    // The thread blocks on the manual event until it is set below, so this 20 ms wait has to time
    // out, and the exit code still reads 0.
    EXPECT_FALSE(t->wait(20));
    EXPECT_FALSE(t->isFinished());
    EXPECT_EQ(t->exitCode(), 0u);
    release.set();
    EXPECT_TRUE(t->wait());
    EXPECT_TRUE(t->isFinished());
    EXPECT_EQ(t->exitCode(), 42u);
}

TEST(WorkerThread, DroppedHandleLetsTheThreadFinish) {
    Event done(Event::Reset::Manual);
    // The returned handle is a temporary that dies with this statement while the thread still
    // sleeps. The event lives on the test's stack, so the wait below also keeps it alive until the
    // thread has set it.
    WorkerThread::start(
        [](void* arg) -> unsigned {
            sleepMs(10);
            static_cast<Event*>(arg)->set();
            return 0;
        },
        &done);
    EXPECT_TRUE(done.wait(10000));
    EXPECT_FALSE(WorkerThread::start(nullptr, nullptr));
}
