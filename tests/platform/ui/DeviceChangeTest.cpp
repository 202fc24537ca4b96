// Broadcast records as a screen reads them: the three words and the name, read no further than the
// record's own size nor the bytes at hand.
#include "platform/ui/DeviceChange.h"

#include <gtest/gtest.h>

using platform::ui::deviceBroadcastRecord;

namespace {

// Overwrites the record's first word with the given size, low byte first, and leaves the number of
// bytes alone, so claimed and real length can be made to differ. 4096 is 0x1000 and becomes 00 10
// 00 00. The record is a copy, so the caller's stays as it was.
QByteArray withSize(QByteArray record, std::uint32_t size) {
    for (int i = 0; i < 4; ++i)
        record[i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    return record;
}

TEST(DeviceBroadcast, TheNameIsReadNoFurtherThanTheRecord) {
    const QByteArray com5 = deviceBroadcastRecord(3, QStringLiteral("COM5")); // 22 bytes with the terminator
    struct Case {
        const char* what;
        QByteArray record;
        std::uint32_t size;
        std::uint32_t type;
        QString name;
    };
    // Only whole two-byte units after the 12-byte header count. 17 bytes leave 5 for the name,
    // which is "CO" and half a unit; a size of 21 leaves 9, which is "COM5" and half a terminator.
    // The early terminator is built with an explicit length of 5 to keep the zero inside the
    // string, giving 12 + 6 * 2 = 24 bytes.
    const Case cases[] = {
        {"a named port", com5, 22, 3, "COM5"},
        {"a device interface without a name", deviceBroadcastRecord(5, {}), 12, 5, ""},
        {"a volume", deviceBroadcastRecord(2, QStringLiteral("sdb")), 20, 2, "sdb"},
        {"shorter than its claimed size", com5.left(17), 22, 3, "CO"},
        {"a size that ends inside the name", withSize(com5, 16), 16, 3, "CO"},
        {"a size that ends inside a unit", withSize(com5, 21), 21, 3, "COM5"},
        {"no terminator within its size", withSize(com5, 20), 20, 3, "COM5"},
        {"a terminator early", withSize(deviceBroadcastRecord(0, QString::fromUtf16(u"CO\0M5", 5)), 24), 24,
         0, "CO"},
        {"a size beyond the bytes, no terminator", withSize(com5.left(20), 4096), 4096, 3, "COM5"},
        {"bytes beyond its size", withSize(com5 + QByteArray("X\0Y\0", 4), 22), 22, 3, "COM5"},
    };
    for (const Case& c : cases) {
        const auto b = platform::ui::readDeviceBroadcast(c.record);
        ASSERT_TRUE(b.has_value()) << c.what;
        // The size is reported as the record claims it, even 4096 when only 20 bytes are there.
        EXPECT_EQ(b->size, c.size) << c.what;
        EXPECT_EQ(b->deviceType, c.type) << c.what;
        EXPECT_EQ(b->reserved, 0u) << c.what;
        EXPECT_EQ(b->name, c.name) << c.what;
    }
}

TEST(DeviceBroadcast, ARecordWithoutItsThreeWordsIsNone) {
    const QByteArray com5 = deviceBroadcastRecord(3, QStringLiteral("COM5"));
    EXPECT_FALSE(platform::ui::readDeviceBroadcast({}));
    // Three words need 12 bytes. With 11, either really present or merely claimed by the size
    // word, there is no record at all.
    EXPECT_FALSE(platform::ui::readDeviceBroadcast(com5.left(11)));
    EXPECT_FALSE(platform::ui::readDeviceBroadcast(withSize(com5, 11)));
    EXPECT_FALSE(platform::ui::readDeviceBroadcast(withSize(com5, 0)));
}

} // namespace
