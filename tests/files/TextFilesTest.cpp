// Whole UTF-16 text files through CEFile, on plain and on mapped names.
#include "MappedDevice.h"

#include <gtest/gtest.h>

namespace {

// Writes and reads whole text files through one CEFile object and checks them against the raw
// bytes on the device. CEFile is given device paths such as \store\a.txt, while dev reaches the
// same file as store/a.txt. The fixture picks the limited profile, on which a Japanese name is
// stored under a substitute.
class TextFiles : public ::testing::Test, public DeviceTest {
protected:
    TextFiles() : DeviceTest(kLimitedProfile) {}
    CEFile file;
};

} // namespace

TEST_F(TextFiles, WritesTheByteOrderMarkAndTwoBytesPerCharacter) {
    file.WriteUnicodeTextFile(QStringLiteral("\\store\\a.txt"), QStringLiteral("abc"));
    // The length is explicit because the literal holds zero bytes: 2 for the mark and 3 times 2
    // for the text make 8.
    EXPECT_EQ(dev.readFile(QStringLiteral("store/a.txt")), QByteArray("\xFF\xFE\x61\x00\x62\x00\x63\x00", 8));
    file.WriteUnicodeTextFile(QStringLiteral("\\store\\a.txt"), QStringLiteral("€"));
    EXPECT_EQ(dev.readFile(QStringLiteral("store/a.txt")), QByteArray("\xFF\xFE\xAC\x20", 4))
        << "truncated first";
    // An empty path and a missing directory both end without an exception, and the directory is
    // not created.
    file.WriteUnicodeTextFile(QString(), QStringLiteral("abc"));
    file.WriteUnicodeTextFile(QStringLiteral("\\none\\a.txt"), QStringLiteral("abc"));
    EXPECT_FALSE(exists(QStringLiteral("none")));
}

TEST_F(TextFiles, ReadsWithAndWithoutTheByteOrderMark) {
    struct Case {
        QByteArray bytes;
        QString text;
    };
    // Text stops at the first zero character, so a, b, 0, c reads as ab. An odd last byte counts
    // as a character with a zero high byte: the 5-byte row still ends in b.
    const Case cases[] = {
        {utf16le(QStringLiteral("héllo\r\n")), QStringLiteral("héllo\r\n")},
        {utf16le(QStringLiteral("plain"), false), QStringLiteral("plain")},
        {QByteArray("a\0b\0\0\0c\0", 8), QStringLiteral("ab")},
        {QByteArray("\xFF\xFE"
                    "a\0b",
                    5),
         QStringLiteral("ab")},
        {QByteArray(), QString()},
        {QByteArray("\xFF\xFE", 2), QString()},
    };
    for (const Case& c : cases) {
        dev.writeFile(QStringLiteral("store/t.txt"), c.bytes);
        // An empty file, or one with just the mark, must clear this value. The upper-case name
        // below also has to find t.txt.
        QString text = QStringLiteral("stale");
        file.ReadTextFile(QStringLiteral("\\store\\T.TXT"), text);
        EXPECT_EQ(text, c.text) << c.bytes.toHex().constData();
    }
}

TEST_F(TextFiles, NothingReadKeepsTheText) {
    // None of these paths yields a readable file, so the text stays, unlike with an empty file,
    // which clears it.
    QString text = QStringLiteral("kept");
    file.ReadTextFile(QString(), text);
    file.ReadTextFile(QStringLiteral("\\store\\missing.txt"), text);
    file.ReadTextFile(QStringLiteral("\\store\\Labels"), text);
    EXPECT_EQ(text, QStringLiteral("kept"));
}

TEST_F(TextFiles, MappedNamesAreWrittenAndReadThroughTheStoredName) {
    const QString path = QStringLiteral("\\store\\Labels\\日本語.txt");
    file.WriteUnicodeTextFile(path, QStringLiteral("xyz"));
    // The substitute name keeps the extension, and the content is the same as under a plain name.
    EXPECT_EQ(dev.readFile(QStringLiteral("store/Labels/File000001.txt")), utf16le(QStringLiteral("xyz")));
    EXPECT_FALSE(exists(QStringLiteral("store/Labels/日本語.txt")));
    QString text;
    file.ReadTextFile(path, text);
    EXPECT_EQ(text, QStringLiteral("xyz"));
}
