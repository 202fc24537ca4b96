// The passcode setting: its form, the default, a stored hash, stored values that are no hash, a hive
// that cannot be read, the back-off after wrong codes, and libsodium loaded only once a passcode is
// checked.
#include "security/ServicePasscode.h"

#include "support/BrokenHive.h"
#include "support/TempDevice.h"
#include "system/CESystem.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// Exercises the passcode from its form, through the hash kept in the registry, to the waits after
// wrong codes. The tests that need a registry create a TempDevice first and then call matches(),
// verify() or attempt(), of which attempt() also takes the time in seconds and keeps count of
// failures. That count lives on the device, so tries on one device depend on the order of those
// before them.
TEST(ServicePasscode, OnlySixAsciiDigitsAreWellFormed) {
    const std::pair<QString, bool> cases[] = {
        {"319405", true},  {"000000", true},
        {"31940", false},  {"3194051", false},
        {"", false},       {"31940a", false},
        {" 31940", false}, {QStringLiteral("31940\u0665"), false}, // an Arabic-Indic five
    };
    for (const auto& [code, ok] : cases)
        EXPECT_EQ(ServicePasscode::isWellFormed(code), ok) << code.toStdString();
}

TEST(ServicePasscode, TheDefaultAppliesUntilACodeIsStored) {
    TempDevice device;
    EXPECT_TRUE(ServicePasscode::matches("319405"));
    EXPECT_FALSE(ServicePasscode::matches("319406"));
    // A code of the wrong form is turned down by store() itself, before the valid one below
    // replaces the default.
    EXPECT_FALSE(ServicePasscode::store("12345"));
    EXPECT_TRUE(ServicePasscode::store("271828"));
    EXPECT_TRUE(ServicePasscode::matches("271828"));
    // A stored code takes the place of the default; the two are not accepted side by side.
    EXPECT_FALSE(ServicePasscode::matches("319405"));

    QString stored;
    ASSERT_TRUE(CESystem::GetRegistryString(platform::RegistryRoot::LocalMachine,
                                            ServicePasscode::kRegistryKey, ServicePasscode::kValueName,
                                            stored));
    // The prefix is how an encoded Argon2id hash names its algorithm. Together with the next line
    // it shows that a hash is kept and not the digits.
    EXPECT_TRUE(stored.startsWith("$argon2id$"));
    EXPECT_FALSE(stored.contains("271828"));
}

TEST(ServicePasscode, AStoredValueThatIsNoHashOfOursAcceptsNothing) {
    TempDevice device;
    // Any value under this name rules the default out, even the default's own digits as plain
    // text, which must not be compared as if they were a code.
    const QString values[] = {
        "",
        "319405",
        "$argon2id$v=19$m=65536,t=2,p=1$broken",
        // A well-formed hash of "319405" with parameters this system does not use.
        "$argon2id$v=19$m=8,t=1,p=1$c29tZXNhbHQ$2NB9nEy6TJP8kU2XDe+r+Q",
    };
    for (const QString& value : values) {
        // Written past store(), which could not produce these values. Each pass overwrites the one
        // before, so one device serves them all.
        CESystem::SetRegistryString(platform::RegistryRoot::LocalMachine, ServicePasscode::kRegistryKey,
                                    ServicePasscode::kValueName, value);
        EXPECT_FALSE(ServicePasscode::matches("319405")) << value.toStdString();
    }
}

using Outcome = ServicePasscode::Outcome;

// A readable hive that holds no hash means the default code: no hive at all, or one with other values.
TEST(ServicePasscode, OnlyAReadableHiveWithoutAHashMeansTheDefault) {
    TempDevice device;
    EXPECT_EQ(ServicePasscode::verify("319405"), Outcome::Accepted) << "no hive";
    CESystem::SetRegistryInt(platform::RegistryRoot::LocalMachine, ServicePasscode::kRegistryKey,
                             QStringLiteral("Other"), 1);
    closeHive();
    EXPECT_EQ(ServicePasscode::verify("319405"), Outcome::Accepted) << "a hive without the hash";
}

// Unreadable is an outcome of its own because a failed read must not look like a missing hash:
// falling back to the default would then let 319405 in on a device that has its own code.
TEST(ServicePasscode, AHiveThatCannotBeReadAcceptsNoCode) {
    for (const auto damage :
         {BrokenHive::Damage::FirstPage, BrokenHive::Damage::StorageFull, BrokenHive::Damage::ReadOnly}) {
        SCOPED_TRACE(BrokenHive::name(damage));
        TempDevice device(BrokenHive::kProfile);
        // The callback stores 024680 so that there is a right code to refuse. An ASSERT in the
        // lambda leaves only the lambda, so the state of the hive is still checked below.
        const BrokenHive hive(damage, [] { ASSERT_TRUE(ServicePasscode::store("024680")); });
        if (!hive.broken()) {
            ADD_FAILURE() << hive.failure().toStdString();
            // A damage that could not be set up counts as a failure, but the remaining kinds are
            // still tried.
            continue;
        }
        for (const char* code : {"024680", "319405"}) {
            EXPECT_EQ(ServicePasscode::verify(code), Outcome::Unreadable) << code;
            EXPECT_EQ(ServicePasscode::attempt(code, 1000).outcome, Outcome::Unreadable) << code;
        }
    }
}

TEST(ServicePasscode, TheWaitDoublesAfterTheFreeTriesUpToFiveMinutes) {
    // From the fifth failure on the wait is 30 seconds doubled for each further one: 8 failures
    // give 30 * 8 = 240, and 9 would give 480 but stop at 300. The counts 40 and 1000 are there
    // because plain doubling would long have left the range of an int.
    const std::pair<int, int> cases[] = {{0, 0},   {4, 0},   {5, 30},   {6, 60},    {7, 120},
                                         {8, 240}, {9, 300}, {40, 300}, {1000, 300}};
    for (const auto& [failures, seconds] : cases)
        EXPECT_EQ(ServicePasscode::waitAfter(failures), seconds) << failures;
}

// Tries in turn: the code, when (seconds), the outcome and the wait it reports.
struct Try {
    const char* code;
    qint64 at;
    Outcome outcome;
    int wait;
};

// Runs the tries in the order given on the current device; each one meets the count and the wait
// that the earlier ones left.
void expectTries(const std::vector<Try>& tries) {
    for (const Try& t : tries) {
        const ServicePasscode::Answer answer = ServicePasscode::attempt(t.code, t.at);
        EXPECT_EQ(answer.outcome, t.outcome) << t.code << " at " << t.at;
        EXPECT_EQ(answer.waitSeconds, t.wait) << t.code << " at " << t.at;
    }
}

TEST(ServicePasscode, WrongCodesInARowMakeTheNextTryWaitUntilTheRightOne) {
    TempDevice device;
    // The fifth refusal at 1004 sets a wait of 30, so it ends at 1034: 24 seconds remain at 1010
    // and 1 at 1033. The code at 1034 is checked again, and its refusal, the sixth, sets 60
    // seconds to 1094.
    expectTries({
        {"000001", 1000, Outcome::Refused, 0},
        {"000002", 1001, Outcome::Refused, 0},
        {"000003", 1002, Outcome::Refused, 0},
        {"000004", 1003, Outcome::Refused, 0},
        {"000005", 1004, Outcome::Refused, 30},
        {"319405", 1010, Outcome::Waiting, 24}, // not checked, and not counted
        {"319405", 1033, Outcome::Waiting, 1},
        {"000006", 1034, Outcome::Refused, 60},
        {"000007", 1093, Outcome::Waiting, 1},
        {"319405", 1094, Outcome::Accepted, 0},
        {"000008", 1095, Outcome::Refused, 0}, // the right code cleared the count
    });
}

TEST(ServicePasscode, TheCountOutlastsARestart) {
    TempDevice device;
    for (int i = 0; i < ServicePasscode::kFreeTries; ++i)
        ServicePasscode::attempt("000000", 5000);
    // Plays the restart: the wait of 30 seconds from 5000 must come back from what was stored,
    // which leaves 1 second at 5029 and none at 5030.
    closeHive();
    expectTries({{"319405", 5029, Outcome::Waiting, 1}, {"319405", 5030, Outcome::Accepted, 0}});
}

TEST(ServicePasscode, AClockSetBackWaitsOnceMoreButNotUntilTheOldTime) {
    TempDevice device;
    for (int i = 0; i < ServicePasscode::kFreeTries; ++i)
        ServicePasscode::attempt("000000", 100000);
    // The old wait ran to 100030, which a clock at 500 would take more than a day to reach.
    // Instead the 30 seconds count from the first try under the new time and end at 530.
    expectTries({{"319405", 500, Outcome::Waiting, 30},
                 {"319405", 529, Outcome::Waiting, 1},
                 {"319405", 530, Outcome::Accepted, 0}});
}

TEST(ServicePasscode, ACountThatIsNoNumberAcceptsNoCode) {
    TempDevice device;
    // The count is expected as a number, and even a text that reads as zero is not taken for one,
    // since that would quietly clear the failures.
    CESystem::SetRegistryString(platform::RegistryRoot::LocalMachine, ServicePasscode::kRegistryKey,
                                ServicePasscode::kFailuresName, QStringLiteral("0"));
    EXPECT_EQ(ServicePasscode::attempt("319405", 1000).outcome, Outcome::Unreadable);
}

bool sodiumLoaded() {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
    // change the answer.
    void* library = dlopen(QMT_SODIUM_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

// A program that links libsodium loads it before main() on every start, for a check few starts make.
TEST(ServicePasscode, LibsodiumIsLoadedWhenAPasscodeIsFirstChecked) {
    TempDevice device;
    // Presumes that no earlier test in the same process has left libsodium loaded by checking a
    // passcode.
    EXPECT_FALSE(sodiumLoaded());
    // Five digits are turned down on their form alone, before any hash is needed, so the library
    // must still be absent afterwards.
    EXPECT_FALSE(ServicePasscode::matches("31940"));
    EXPECT_FALSE(sodiumLoaded());
    EXPECT_TRUE(ServicePasscode::matches("319405"));
    EXPECT_TRUE(sodiumLoaded());
}

} // namespace
