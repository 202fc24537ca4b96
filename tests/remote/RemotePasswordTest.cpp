// The remote service's password: its form, no default, a stored hash, and stored values that are no hash.
#include "security/RemotePassword.h"

#include "support/TempDevice.h"
#include "system/CESystem.h"

#include <gtest/gtest.h>

namespace {

TEST(RemotePassword, EightTo128CharactersWithoutControlCharacters) {
    const std::pair<QString, bool> cases[] = {
        {"12345678", true},
        {"1234567", false},
        {QString(128, u'x'), true},
        {QString(129, u'x'), false},
        {QStringLiteral("Grüße-äöü 日本語"), true},
        {"password\t1", false},
        {"password\n1", false},
        {"", false},
    };
    for (const auto& [password, ok] : cases)
        EXPECT_EQ(RemotePassword::isWellFormed(password), ok) << password.toStdString();
}

TEST(RemotePassword, NothingIsAcceptedUntilOneIsStored) {
    TempDevice device;
    EXPECT_FALSE(RemotePassword::isSet());
    EXPECT_FALSE(RemotePassword::matches("12345678"));
    EXPECT_FALSE(RemotePassword::matches(""));
    EXPECT_FALSE(RemotePassword::store("short"));
    EXPECT_FALSE(RemotePassword::isSet());
    ASSERT_TRUE(RemotePassword::store(QStringLiteral("Grüße-aus-Köln")));
    EXPECT_TRUE(RemotePassword::isSet());
    EXPECT_TRUE(RemotePassword::matches(QStringLiteral("Grüße-aus-Köln")));
    EXPECT_FALSE(RemotePassword::matches(QStringLiteral("grüße-aus-köln")));
    QString stored;
    ASSERT_TRUE(CESystem::GetRegistryString(platform::RegistryRoot::LocalMachine,
                                            RemotePassword::kRegistryKey, RemotePassword::kValueName,
                                            stored));
    EXPECT_TRUE(stored.startsWith("$argon2id$"));
    EXPECT_FALSE(stored.contains("Köln"));
}

TEST(RemotePassword, AStoredValueThatIsNoHashOfOursAcceptsNothing) {
    TempDevice device;
    const QString values[] = {
        "",
        "correct-horse",
        "$argon2id$v=19$m=65536,t=2,p=1$broken",
        "$argon2id$v=19$m=8,t=1,p=1$c29tZXNhbHQ$2NB9nEy6TJP8kU2XDe+r+Q",
    };
    for (const QString& value : values) {
        CESystem::SetRegistryString(platform::RegistryRoot::LocalMachine, RemotePassword::kRegistryKey,
                                    RemotePassword::kValueName, value);
        EXPECT_FALSE(RemotePassword::matches("correct-horse")) << value.toStdString();
    }
}

} // namespace
