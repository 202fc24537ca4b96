// Auto-reset, manual-reset and named events.
#include "platform/core/Event.h"

#include "platform/core/WorkerThread.h"

#include <atomic>
#include <gtest/gtest.h>

using namespace platform;

TEST(Event, AutoResetReleasesOneWaitThenClears) {
    Event e(Event::Reset::Auto);
    // A wait of 0 only polls. The event starts cleared, and setCount() counts calls to set(), so
    // it is still 1 after a wait has consumed the signal.
    EXPECT_FALSE(e.wait(0));
    e.set();
    EXPECT_TRUE(e.wait(0));
    EXPECT_FALSE(e.wait(10)) << "cleared by the wait it released";
    EXPECT_EQ(e.setCount(), 1u);
}

TEST(Event, ManualResetStaysSetUntilReset) {
    // The second argument creates the event already set.
    Event e(Event::Reset::Manual, true);
    EXPECT_TRUE(e.wait(0));
    EXPECT_TRUE(e.wait(0));
    e.reset();
    EXPECT_FALSE(e.wait(0));
}

TEST(Event, WakesAWaiterOnAnotherThread) {
    Event e(Event::Reset::Auto);
    std::atomic<bool> woke{false};
    struct Ctx {
        Event* e;
        std::atomic<bool>* woke;
    } ctx{&e, &woke};
    // The thread gets a pointer to ctx on this stack, so the test must wait for the thread before
    // it returns.
    auto t = WorkerThread::start(
        [](void* arg) -> unsigned {
            auto* c = static_cast<Ctx*>(arg);
            const bool ok = c->e->wait(10000);
            c->woke->store(ok);
            return ok ? 1 : 0;
        },
        &ctx);
    ASSERT_TRUE(t);
    // This may run before the thread has begun to wait; the event stays set until a wait takes it,
    // so the wake is not lost.
    e.set();
    EXPECT_TRUE(t->wait(10000));
    EXPECT_TRUE(woke.load());
    EXPECT_EQ(t->exitCode(), 1u);
}

TEST(Event, NamedEventsAreSharedWhileOpen) {
    auto a = Event::named(QStringLiteral("PowerManager/ReloadActivityTimeouts"));
    auto b = Event::named(QStringLiteral("PowerManager/ReloadActivityTimeouts"));
    EXPECT_EQ(a.get(), b.get());
    a->set();
    // A set made through one holder is counted in the other, as both point to one event.
    EXPECT_EQ(b->setCount(), 1u);
    EXPECT_NE(Event::named(QStringLiteral("other")).get(), a.get());
}
