// Login tokens: random and distinct, valid until they expire or are revoked, and a bounded table.
#include "remote/SessionTokens.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Checks the life of login tokens on a clock that the caller supplies: issue() and isValid() both
// take the time as an argument, so nothing here waits. The constructor's argument is the lifetime
// in the same unit, so a token issued at 1000 with 60000 is good at 60999 and refused at 61000.
// Each test builds its own table, and tokens do not pass from one test to another.
TEST(SessionTokens, ATokenIsValidUntilItExpires) {
    SessionTokens tokens(60000);
    const QByteArray token = tokens.issue(1000);
    EXPECT_TRUE(tokens.isValid(token, 1000));
    EXPECT_TRUE(tokens.isValid(token, 60999));
    EXPECT_FALSE(tokens.isValid(token, 61000));
    // Once expired it stays so and leaves the table.
    EXPECT_FALSE(tokens.isValid(token, 1000));
    EXPECT_EQ(tokens.count(), 0);
}

TEST(SessionTokens, TokensAreLongRandomAndUrlSafe) {
    SessionTokens tokens(60000);
    QSet<QByteArray> seen;
    for (int i = 0; i < 200; ++i) {
        const QByteArray token = tokens.issue(0);
        // 256 bits at 6 bits a character round up to 43, the length of 32 bytes in unpadded
        // Base64.
        EXPECT_EQ(token.size(), 43);
        for (char c : token)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')
                << token.constData();
        seen.insert(token);
    }
    EXPECT_EQ(seen.size(), 200);
}

TEST(SessionTokens, ForgedRevokedAndOversizedTokensAreRefused) {
    SessionTokens tokens(60000);
    const QByteArray token = tokens.issue(0);
    QByteArray altered = token;
    // Swapping to whichever letter is not there keeps the length and guarantees a difference.
    altered[0] = altered[0] == 'A' ? 'B' : 'A';
    const QByteArray refused[] = {QByteArray(), altered, token.left(42), token + 'x', QByteArray(4096, 'a')};
    for (const QByteArray& candidate : refused)
        EXPECT_FALSE(tokens.isValid(candidate, 1)) << candidate.left(60).constData();
    tokens.revoke(token);
    // Time 1 is far inside the lifetime, so only the revocation can explain the refusal.
    EXPECT_FALSE(tokens.isValid(token, 1));
}

TEST(SessionTokens, AFullTableDropsTheTokenThatExpiresFirst) {
    SessionTokens tokens(1000);
    const QByteArray first = tokens.issue(0);
    const QByteArray second = tokens.issue(1);
    // Starts at 2 because two tokens exist already; the fillers expire at 1002, after first (1000)
    // and second (1001).
    for (int i = 2; i < SessionTokens::kMaxTokens; ++i)
        tokens.issue(2);
    EXPECT_EQ(tokens.count(), SessionTokens::kMaxTokens);
    // Nothing has expired at 3, so room must come from a valid token.
    const QByteArray newest = tokens.issue(3);
    EXPECT_EQ(tokens.count(), SessionTokens::kMaxTokens);
    EXPECT_FALSE(tokens.isValid(first, 3));
    EXPECT_TRUE(tokens.isValid(second, 3));
    EXPECT_TRUE(tokens.isValid(newest, 3));
}

} // namespace
