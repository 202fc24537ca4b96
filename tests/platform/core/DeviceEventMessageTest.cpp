// Device event messages: their bytes, the names they may carry, every malformed message refused, and
// the socket they travel on.
#include "platform/core/DeviceEventSender.h"
#include "support/TempDevice.h"

#include <gtest/gtest.h>

using platform::DeviceEventMessage;

namespace {

// Least significant byte first: shift runs through 0, 8, 16 and 24, so 0x8000 becomes 00 80 00 00.
// It does not use the platform's encoder, so the malformed messages built from it do not depend on
// the code under test.
QByteArray le32(std::uint32_t v) {
    QByteArray out;
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((v >> shift) & 0xFF));
    return out;
}

// A message's bytes with a name of `units` UTF-16 units given as `name`, whatever they hold.
QByteArray message(std::uint32_t event, std::uint32_t type, std::uint32_t units, const QByteArray& name) {
    // The length is written as given and never compared with name, which lets a case claim one
    // unit and carry none. A consistent message with 4 units is 12 header bytes plus 8 name bytes,
    // 20 in all.
    return le32(event) + le32(type) + le32(units) + name;
}

TEST(DeviceEventMessage, BytesAreTheWireFormat) {
    // The expected bytes are the event 0x8000, the type 3 and the length 4, then two bytes for
    // each unit, so 'C' is 43 00. The length counts UTF-16 units, not bytes, and no terminator
    // follows the name.
    const DeviceEventMessage com5{DeviceEventMessage::kArrival, 3, QStringLiteral("COM5")};
    const QByteArray bytes = platform::encodeDeviceEventMessage(com5);
    EXPECT_EQ(bytes.toHex(), QByteArray("00800000"
                                        "03000000"
                                        "04000000"
                                        "43004f004d003500"));
    EXPECT_EQ(platform::parseDeviceEventMessage(bytes), com5);

    // An empty name is valid and leaves just the 12 header bytes, with a length of 0.
    const DeviceEventMessage removal{DeviceEventMessage::kRemoveComplete, 5, {}};
    EXPECT_EQ(platform::encodeDeviceEventMessage(removal).toHex(), QByteArray("048000000500000000000000"));
    EXPECT_EQ(platform::parseDeviceEventMessage(platform::encodeDeviceEventMessage(removal)), removal);

    // The upper limits: 63 units make 126 name bytes, 138 with the header. The type with all its
    // bits set has to survive the round trip unchanged.
    const DeviceEventMessage longest{DeviceEventMessage::kArrival, 0xFFFFFFFF, QString(63, u'\u00E9')};
    const QByteArray longestBytes = platform::encodeDeviceEventMessage(longest);
    EXPECT_EQ(longestBytes.size(), DeviceEventMessage::kMaxBytes);
    EXPECT_EQ(platform::parseDeviceEventMessage(longestBytes), longest);
}

TEST(DeviceEventMessage, NamesAreBoundedAndPrintable) {
    struct Case {
        QString name;
        bool valid;
    };
    // The limit counts UTF-16 units, and control characters are refused on both sides of ASCII, as
    // 0x85 shows. U+1F4BE is the pair D83D DCBE, valid only as a whole; the last three rows each
    // hold one half of it without its partner.
    const Case cases[] = {
        {QString(), true},
        {QStringLiteral("USB-Stick Gr\u00F6\u00DFe 2"), true},
        {QString(63, u'x'), true},
        {QString(64, u'x'), false},
        {QStringLiteral("COM\t5"), false},
        {QStringLiteral("COM5\n"), false},
        {QStringLiteral("a\u007Fb"), false},
        {QStringLiteral("a\u0085b"), false},
        {QString(QChar(0)), false},
        {QStringLiteral("disk \U0001F4BE"), true},
        {QString(QChar(0xD83D)) + u'x', false},
        {u'x' + QString(QChar(0xDCBE)), false},
        {QString(QChar(0xD83D)), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::isValidDeviceEventName(c.name), c.valid) << c.name.toUtf8().toHex().constData();
}

TEST(DeviceEventMessage, AnythingButExactlyOneValidMessageIsRefused) {
    // The size 8 is given because the bytes contain NULs, where a plain C string would end. The
    // literal is split because \0 followed directly by 5 would be read as the single octal escape
    // \05.
    const QByteArray com5("C\0O\0M\0"
                          "5\0",
                          8);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // A row should fail for its own reason only, so the name of 64 units comes with all its 128
    // bytes. For 0x7FFFFFFF units, a size worked out in 32 bits would wrap: 0xFFFFFFFE plus 12
    // gives 10, which is less than the bytes present.
    const Case cases[] = {
        {"nothing", {}},
        {"a header cut short", message(0x8000, 3, 4, com5).left(11)},
        {"a name cut short", message(0x8000, 3, 4, com5).chopped(1)},
        {"bytes after the name", message(0x8000, 3, 4, com5) + '\0'},
        {"a length with no name", message(0x8000, 3, 1, {})},
        {"another event", message(0x8001, 3, 4, com5)},
        {"a query event", message(0x8002, 3, 0, {})},
        {"event zero", message(0, 3, 0, {})},
        {"a name of 64 units", message(0x8000, 3, 64, QByteArray(128, 'a'))},
        {"a huge length", message(0x8000, 3, 0x7FFFFFFF, com5)},
        {"a control character", message(0x8000, 3, 2, QByteArray("A\0\x07\0", 4))},
        {"a NUL unit", message(0x8000, 3, 2, QByteArray("A\0\0\0", 4))},
        {"an unpaired surrogate", message(0x8000, 3, 1, QByteArray("\x3D\xD8", 2))},
        {"more than the longest message", QByteArray(DeviceEventMessage::kMaxBytes + 1, 'a')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::parseDeviceEventMessage(c.bytes), std::nullopt) << c.what;
}

TEST(DeviceEventMessage, TheSocketIsInTheRunFolder) {
    TempDevice plain;
    EXPECT_EQ(platform::deviceEventSocketPath(), plain.dir() + "/run/usb/events");
    // Made while the first device still exists; the path has to follow the newer one. A relative
    // run_dir is taken from the device's own folder.
    TempDevice moved(QStringLiteral("[device]\nrun_dir = sockets\n"));
    EXPECT_EQ(platform::deviceEventSocketPath(), moved.dir() + "/sockets/usb/events");
}

TEST(DeviceEventMessage, WithoutAListenerNothingIsSent) {
    TempDevice device;
    const QString socket = platform::deviceEventSocketPath();
    const QByteArray bytes = platform::encodeDeviceEventMessage({});
    EXPECT_EQ(platform::sendDeviceEventMessage(socket, bytes), platform::DeviceEventReply::NoListener);
    // The 200 extra characters exceed what a Unix socket address can hold, and the sender reports
    // this the same way as a missing listener.
    EXPECT_EQ(platform::sendDeviceEventMessage(socket + QString(200, u'x'), bytes),
              platform::DeviceEventReply::NoListener)
        << "a path too long for a socket";
}

} // namespace
