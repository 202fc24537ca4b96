// The back-off after wrong passwords: doubling per address up to the cap, cleared by a right one,
// forgotten after a long quiet, and a bounded table.
#include "remote/LoginThrottle.h"

#include <gtest/gtest.h>

namespace {

const QHostAddress kFirst(QStringLiteral("192.0.2.1"));
const QHostAddress kSecond(QStringLiteral("2001:db8::2"));

TEST(LoginThrottle, EachWrongPasswordInARowDoublesTheWaitUpToTheCap) {
    LoginThrottle throttle(1000, 8000);
    EXPECT_EQ(throttle.waitMs(kFirst, 0), 0);
    const qint64 expected[] = {1000, 2000, 4000, 8000, 8000, 8000};
    qint64 now = 0;
    int row = 0;
    for (qint64 wait : expected) {
        ++row;
        int inRow = 0;
        EXPECT_EQ(throttle.recordFailure(kFirst, now, &inRow), wait) << "failure " << row;
        EXPECT_EQ(inRow, row);
        EXPECT_EQ(throttle.waitMs(kFirst, now), wait);
        EXPECT_EQ(throttle.waitMs(kFirst, now + wait - 1), 1);
        EXPECT_EQ(throttle.waitMs(kFirst, now + wait), 0);
        now += wait;
    }
    // Another address is not slowed by the first one's failures.
    EXPECT_EQ(throttle.waitMs(kSecond, now - 1), 0);
}

TEST(LoginThrottle, ARightPasswordClearsItsAddressOnly) {
    LoginThrottle throttle(500, 60000);
    for (int i = 0; i < 4; ++i) {
        throttle.recordFailure(kFirst, 0);
        throttle.recordFailure(kSecond, 0);
    }
    throttle.recordSuccess(kFirst);
    EXPECT_EQ(throttle.waitMs(kFirst, 0), 0);
    EXPECT_EQ(throttle.recordFailure(kFirst, 0), 500);
    EXPECT_EQ(throttle.waitMs(kSecond, 0), 4000);
}

TEST(LoginThrottle, AnAddressQuietForTwiceTheCapStartsAgain) {
    LoginThrottle throttle(1000, 4000);
    for (int i = 0; i < 5; ++i)
        throttle.recordFailure(kFirst, 0);
    EXPECT_EQ(throttle.recordFailure(kFirst, 8000), 4000);
    EXPECT_EQ(throttle.recordFailure(kFirst, 8000 + 8001), 1000);
}

TEST(LoginThrottle, ATableFullOfAddressesDropsTheOneIdleLongest) {
    LoginThrottle throttle(1000, 1000000);
    for (int i = 0; i < LoginThrottle::kMaxAddresses; ++i)
        throttle.recordFailure(QHostAddress(quint32(0x0A000000u + i)), i + 1);
    throttle.recordFailure(kFirst, LoginThrottle::kMaxAddresses + 1);
    EXPECT_EQ(throttle.waitMs(QHostAddress(quint32(0x0A000000u)), 1), 0);
    EXPECT_GT(throttle.waitMs(QHostAddress(quint32(0x0A000001u)), 2), 0);
    EXPECT_GT(throttle.waitMs(kFirst, LoginThrottle::kMaxAddresses + 1), 0);
}

TEST(LoginThrottle, NoDelayConfiguredNeverWaits) {
    LoginThrottle throttle(0, 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(throttle.recordFailure(kFirst, 0), 0);
    EXPECT_EQ(throttle.waitMs(kFirst, 0), 0);
}

} // namespace
