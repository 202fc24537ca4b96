// Windows-1252 and ISO 8859-1 conversions.
#include "platform/core/CodePage.h"

#include "support/TempDevice.h"

#include <gtest/gtest.h>

using namespace platform;

// Converts between bytes and text with code pages 1252 and 28591, then checks that
// decodeDeviceText takes its page from the current device's profile. Byte 0x80 tells the two
// apart: it is the euro sign in 1252 and U+0080 in 28591.
TEST(CodePage, Windows1252MapsTheHighRangeBothWays) {
    struct Case {
        unsigned char byte;
        char16_t ch;
    };
    const Case cases[] = {{0x41, u'A'},   {0x80, 0x20AC}, {0x8A, 0x0160},
                          {0x9F, 0x0178}, {0xE9, 0x00E9}, {0xFF, 0x00FF}};
    for (const Case& c : cases) {
        const char b = static_cast<char>(c.byte);
        EXPECT_EQ(decode8Bit(QByteArrayView(&b, 1), 1252), QString(QChar(c.ch))) << int(c.byte);
        EXPECT_EQ(encode8Bit(QString(QChar(c.ch)), 1252), QByteArray(1, b)) << int(c.byte);
    }
}

TEST(CodePage, UndefinedAndUnrepresentableCharacters) {
    const char undefined[] = {'\x81', '\x8D', '\x8F', '\x90', '\x9D'};
    // Bytes that 1252 leaves unassigned decode to U+FFFD, not to the control character of the same
    // value.
    for (char b : undefined)
        EXPECT_EQ(decode8Bit(QByteArrayView(&b, 1), 1252), QString(QChar(0xFFFD)));
    // Each character without a byte becomes one question mark, U+FFFD included, unless the caller
    // passes another substitute.
    EXPECT_EQ(encode8Bit(QStringLiteral("a\u65E5\uFFFDb"), 1252), QByteArray("a??b"));
    EXPECT_EQ(encode8Bit(QString(QChar(0x20AC)), 28591, '#'), QByteArray("#"));
    const char b80 = '\x80';
    EXPECT_EQ(decode8Bit(QByteArrayView(&b80, 1), 28591), QString(QChar(0x80)));
}

TEST(CodePage, DeviceTextFollowsTheProfile) {
    const char euro = '\x80';
    {
        // The inner scope ends this device, whose default page is 1252, before the next one is
        // made.
        TempDevice dev;
        EXPECT_EQ(decodeDeviceText(QByteArrayView(&euro, 1)), QString(QChar(0x20AC)));
    }
    TempDevice dev(QStringLiteral("[device]\ncode_page = 28591\n"));
    EXPECT_EQ(decodeDeviceText(QByteArrayView(&euro, 1)), QString(QChar(0x80)));
}
