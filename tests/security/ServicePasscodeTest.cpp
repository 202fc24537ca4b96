// The passcode setting: its form, the default, a stored hash, stored values that are no hash, and libsodium
// loaded only once a passcode is checked.
#include "security/ServicePasscode.h"

#include "support/TempDevice.h"
#include "system/CESystem.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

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
    EXPECT_FALSE(ServicePasscode::store("12345"));
    EXPECT_TRUE(ServicePasscode::store("271828"));
    EXPECT_TRUE(ServicePasscode::matches("271828"));
    EXPECT_FALSE(ServicePasscode::matches("319405"));

    QString stored;
    ASSERT_TRUE(CESystem::GetRegistryString(platform::RegistryRoot::LocalMachine,
                                            ServicePasscode::kRegistryKey, ServicePasscode::kValueName,
                                            stored));
    EXPECT_TRUE(stored.startsWith("$argon2id$"));
    EXPECT_FALSE(stored.contains("271828"));
}

TEST(ServicePasscode, AStoredValueThatIsNoHashOfOursAcceptsNothing) {
    TempDevice device;
    const QString values[] = {
        "",
        "319405",
        "$argon2id$v=19$m=65536,t=2,p=1$broken",
        // A well-formed hash of "319405" with parameters this system does not use.
        "$argon2id$v=19$m=8,t=1,p=1$c29tZXNhbHQ$2NB9nEy6TJP8kU2XDe+r+Q",
    };
    for (const QString& value : values) {
        CESystem::SetRegistryString(platform::RegistryRoot::LocalMachine, ServicePasscode::kRegistryKey,
                                    ServicePasscode::kValueName, value);
        EXPECT_FALSE(ServicePasscode::matches("319405")) << value.toStdString();
    }
}

bool sodiumLoaded() {
    void* library = dlopen(QMT_SODIUM_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

// A program that links libsodium loads it before main() on every start, for a check few starts make.
TEST(ServicePasscode, LibsodiumIsLoadedWhenAPasscodeIsFirstChecked) {
    TempDevice device;
    EXPECT_FALSE(sodiumLoaded());
    EXPECT_FALSE(ServicePasscode::matches("31940"));
    EXPECT_FALSE(sodiumLoaded());
    EXPECT_TRUE(ServicePasscode::matches("319405"));
    EXPECT_TRUE(sodiumLoaded());
}

} // namespace
