// Reading and writing settings files: encodings, byte-exact output and bad input.
#include "files/CIniFile.h"
#include "platform/core/FileHandle.h"
#include "support/TempDevice.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Follows settings between device files and the tables of CIniFile. Tests place exact bytes in a
// TempDevice folder, load them by a device path with backslashes and look up values, or save and
// inspect the bytes written. File text is UTF-16, little-endian, and ends at the first zero unit
// or at the end of the file. A load that yields no text has to leave the earlier path, section and
// keys in place, so several tests load a good file first and check that it survives.
QString text(const char* s) {
    return QString::fromUtf8(s);
}

// Googletest builds a new fixture object for each test, so each one has its own TempDevice,
// already constructed when the test body opens its first path.
class CIniFileIo : public ::testing::Test {
protected:
    TempDevice dev;
};

} // namespace

TEST_F(CIniFileIo, LoadsUtf16WithAndWithoutByteOrderMark) {
    for (bool bom : {true, false}) {
        dev.writeFile(QStringLiteral("store/settings.ini"),
                      utf16le(text("[Main]\r\nLanguagePrefix = DE_\r\n"), bom));
        CIniFile ini;
        ini.LoadIniFile(QStringLiteral("\\store\\settings.ini"));
        EXPECT_EQ(ini.LoadedFilePathName(), QStringLiteral("\\store\\settings.ini"));
        // No section is selected first: loading leaves Main, the last header, as the current one.
        EXPECT_EQ(ini.GetStringValue(L"languageprefix"), text("DE_")) << "bom " << bom;
    }
}

TEST_F(CIniFileIo, ConstructorLoadsTheFile) {
    dev.writeFile(QStringLiteral("a.ini"), utf16le(text("k=v")));
    // The file was written as "a.ini", so this path also shows that device paths are matched
    // without regard to case.
    CIniFile ini(QStringLiteral("\\A.INI"), false);
    EXPECT_EQ(ini.GetStringValue(L"K"), text("v"));
}

TEST_F(CIniFileIo, FilesThatGiveNoTextChangeNothing) {
    dev.writeFile(QStringLiteral("good.ini"), utf16le(text("[Fonts]\nface=Arial")));
    dev.writeFile(QStringLiteral("empty.ini"), QByteArray());
    dev.writeFile(QStringLiteral("bom.ini"), QByteArray("\xFF\xFE", 2));
    // The first two bytes form a zero unit, so the text ends before the "a" and counts as empty,
    // just as for a file holding only a byte order mark.
    dev.writeFile(QStringLiteral("nul.ini"), QByteArray("\0\0a\0", 4));
    dev.makeDir(QStringLiteral("folder.ini"));
    for (const char* path : {"\\missing.ini", "\\empty.ini", "\\bom.ini", "\\nul.ini", "\\folder.ini", "",
                             "\\..\\outside.ini", "\\no\\such\\dir.ini"}) {
        CIniFile ini;
        // Each bad path is tried on an object that already holds data. The three checks below
        // would notice a load that cleared something before finding that there was nothing to
        // read.
        ini.LoadIniFile(QStringLiteral("\\good.ini"));
        ini.LoadIniFile(QString::fromLatin1(path));
        EXPECT_EQ(ini.LoadedFilePathName(), QStringLiteral("\\good.ini")) << path;
        EXPECT_EQ(ini.CurrentSection(), text("Fonts")) << path;
        EXPECT_EQ(ini.GetStringValue(L"face"), text("Arial")) << path;
    }
}

TEST_F(CIniFileIo, EightBitAndGarbageFilesYieldNoKeysAndNoCrash) {
    QByteArray garbage;
    quint32 x = 12345;
    for (int i = 0; i < 100000; ++i) {
        // A fixed seed and wrapping 32-bit arithmetic give the same bytes on each run, so a
        // failure can be repeated. The top byte is used because the low bits of such a generator
        // repeat after short periods.
        x = x * 1103515245u + 12345u;
        garbage.append(static_cast<char>(x >> 24));
    }
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Eight-bit text is read in pairs: "[G" becomes the single unit 0x475B, and "=v" becomes
    // 0x763D, so neither a header nor a key line is seen. The literal of odd.ini is split because
    // "\xFEa" would be read as one hex escape and "\01" as one octal escape. Its last byte, 0x31,
    // stands alone and becomes the unit 0x0031, the digit 1.
    const Case cases[] = {
        {"latin.ini", QByteArray("[General]\r\nkey=value\r\n")},
        {"garbage.ini", garbage},
        {"odd.ini", QByteArray("\xFF\xFE"
                               "a\0=\0"
                               "1",
                               7)},
    };
    for (const Case& c : cases) {
        dev.writeFile(QString::fromLatin1(c.name), c.bytes);
        CIniFile ini;
        ini.LoadIniFile(u'\\' + QString::fromLatin1(c.name));
        ini.CurrentSection(L"general");
        QString value;
        EXPECT_FALSE(ini.GetStringValue(L"key", value)) << c.name;
    }
    // A final odd byte is a code unit of its own, its high byte zero.
    CIniFile odd(QStringLiteral("\\odd.ini"), false);
    odd.CurrentSection(L"general");
    EXPECT_EQ(odd.GetStringValue(L"a"), text("1"));
}

TEST_F(CIniFileIo, TheFirstNulEndsTheFileText) {
    QByteArray bytes = utf16le(text("a=1\r\n"));
    bytes.append("\0\0", 2);
    // Added without a byte order mark, so that the zero unit is the only thing between the two
    // halves and alone accounts for the missing second key.
    bytes.append(utf16le(text("b=2\r\n"), false));
    dev.writeFile(QStringLiteral("n.ini"), bytes);
    CIniFile ini(QStringLiteral("\\n.ini"), false);
    EXPECT_EQ(ini.GetStringValue(L"a"), text("1"));
    EXPECT_EQ(ini.NumberOfStringsInCurrentSection(), 1);
}

TEST_F(CIniFileIo, SaveFileWritesByteForByte) {
    CIniFile ini;
    ini.SetStringValue(text("a"), text("1"));
    ASSERT_TRUE(ini.SaveFile(QStringLiteral("\\out.ini")));
    // Comparing raw bytes instead of loading the file again keeps a mistake shared by reader and
    // writer from cancelling itself out.
    const QByteArray expected = utf16le(text("\r\n\r\n[general]\r\na = 1\r\n"));
    EXPECT_EQ(dev.readFile(QStringLiteral("out.ini")), expected);

    // Much longer than the saved text, so any bytes left over from the old file would show up in
    // the comparison.
    dev.writeFile(QStringLiteral("long.ini"), QByteArray(5000, 'x'));
    ASSERT_TRUE(ini.SaveFile(QStringLiteral("\\LONG.ini")));
    EXPECT_EQ(dev.readFile(QStringLiteral("long.ini")), expected) << "an existing file is truncated";
}

TEST_F(CIniFileIo, SaveFileWithoutALoadedPathOrCreatableFileFails) {
    CIniFile fresh;
    // Without an argument SaveFile writes to the path of the last load, and this object has loaded
    // nothing.
    EXPECT_FALSE(fresh.SaveFile());
    EXPECT_FALSE(fresh.SaveFile(QStringLiteral("\\no\\such\\folder.ini")));
    dev.makeDir(QStringLiteral("dir.ini"));
    EXPECT_FALSE(fresh.SaveFile(QStringLiteral("\\dir.ini")));

    dev.writeFile(QStringLiteral("locked.ini"), utf16le(text("k=v")));
    CIniFile loaded(QStringLiteral("\\locked.ini"), false);
    {
        // The handle lets others read but not write, which is enough to make the save fail. It
        // closes at the end of this block, and the later save depends on that.
        auto holder = platform::FileHandle::open(QStringLiteral("\\locked.ini"), platform::FileHandle::Read,
                                                 platform::FileHandle::ShareRead,
                                                 platform::FileHandle::Creation::OpenExisting);
        ASSERT_TRUE(holder.isOpen());
        EXPECT_FALSE(loaded.SaveFile()) << "opened without sharing while another handle reads it";
    }
    // The file already holds "v", so only a changed value can prove that the save below really
    // wrote it.
    loaded.SetStringValue(text("k"), text("w"));
    EXPECT_TRUE(loaded.SaveFile());
    CIniFile reread(QStringLiteral("\\locked.ini"), false);
    EXPECT_EQ(reread.GetStringValue(L"k"), text("w"));
}

TEST_F(CIniFileIo, SavedFileLoadsBackWithEscapesAndUnicode) {
    CIniFile ini;
    ini.CurrentSection(QStringLiteral("Sprache"));
    // The value contains a real line break, so it also has to pass through escaping on the way out
    // and be restored on the way back.
    ini.SetStringValue(QStringLiteral("Grüße"), QStringLiteral("日本語\r\nzweite"));
    ASSERT_TRUE(ini.SaveFile(QStringLiteral("\\u.ini")));
    CIniFile back(QStringLiteral("\\u.ini"), false);
    back.CurrentSection(QStringLiteral("SPRACHE"));
    EXPECT_EQ(back.GetStringValue(QStringLiteral("GRÜSSE")), QString()) << "lower-casing is not case folding";
    EXPECT_EQ(back.GetStringValue(QStringLiteral("GRÜßE")), QStringLiteral("日本語\r\nzweite"));
}

TEST_F(CIniFileIo, MillionCharacterLinesAndHugeFiles) {
    // At two bytes a character this makes a file of about two million bytes, which has to stay
    // within kMaxFileBytes. The key after it shows that parsing goes on beyond the long line.
    const QString longValue(1000000, u'v');
    dev.writeFile(QStringLiteral("long.ini"), utf16le(text("k=") + longValue + text("\r\nafter=1")));
    CIniFile ini(QStringLiteral("\\long.ini"), false);
    EXPECT_EQ(ini.GetStringValue(L"k"), longValue);
    EXPECT_EQ(ini.GetStringValue(L"after"), text("1"));
}

// A file larger than any settings file counts as missing, however it is made up: real keys at the start
// and then zeros (a sparse file of gigabytes), or one endless line.
TEST_F(CIniFileIo, AFileLargerThanASettingsFileCanBeIsNotRead) {
    const QByteArray keys = utf16le(text("first=1\r\n"));
    // The limit is inclusive: a file of exactly kMaxFileBytes is read and one more byte is
    // refused. The LL suffix matters, since 3 * 1024 * 1024 * 1024 is 3221225472 and does not fit
    // a 32-bit int.
    const std::pair<const char*, qint64> cases[] = {
        {"the largest file read", CIniFile::kMaxFileBytes},
        {"one byte more", CIniFile::kMaxFileBytes + 1},
        {"three gigabytes, sparse", 3LL * 1024 * 1024 * 1024},
    };
    dev.writeFile(QStringLiteral("good.ini"), utf16le(text("[Fonts]\nface=Arial")));
    for (const auto& [what, bytes] : cases) {
        const QString big = dev.host(QStringLiteral("big.ini"));
        {
            QFile f(big);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(keys);
            // Growing the file this way avoids holding gigabytes in memory. For the size that is
            // accepted, the text ends at the first zero after the key line, so "first" can still
            // be found.
            ASSERT_TRUE(f.resize(bytes));
        }
        CIniFile ini(QStringLiteral("\\good.ini"), false);
        ini.LoadIniFile(QStringLiteral("\\big.ini"));
        const bool read = bytes <= CIniFile::kMaxFileBytes;
        EXPECT_EQ(ini.LoadedFilePathName(), read ? QStringLiteral("\\big.ini") : QStringLiteral("\\good.ini"))
            << what;
        EXPECT_EQ(ini.GetStringValue(L"first"), read ? text("1") : QString()) << what;
    }
    // Half the limit in characters fills the whole limit in bytes, and the "k=" in front adds four
    // more, which takes the file over it.
    const QString line(CIniFile::kMaxFileBytes / 2, u'v');
    dev.writeFile(QStringLiteral("line.ini"), utf16le(text("k=") + line));
    CIniFile endless(QStringLiteral("\\line.ini"), false);
    EXPECT_EQ(endless.GetStringValue(L"k"), QString()) << "one line of more than the largest file";
}
