// Mapped file names on a device whose internal store keeps only 8-bit names: resolution and
// registration, the mapping files, reverse resolution, removal of entries and the directory cache.
#include "MappedDevice.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kJapanese = QStringLiteral("日本語");

class MappedNames : public ::testing::Test, public DeviceTest {
protected:
    MappedNames() : DeviceTest(kLimitedProfile) {}
};

} // namespace

TEST_F(MappedNames, RegistersANewNameUnderTheNextNumber) {
    const QString path = "\\store\\Labels\\" + kJapanese + ".lbl";
    EXPECT_EQ(CEFile::RealPathName(path, true), QStringLiteral("\\store\\Labels\\File000001.lbl"));
    ASSERT_TRUE(exists(QStringLiteral("store/Labels/QuartzDir.ini")));
    EXPECT_TRUE(dev.readFile(QStringLiteral("store/Labels/QuartzDir.ini")).startsWith("\xFF\xFE"));
    EXPECT_EQ(storedName(QStringLiteral("store/Labels/QuartzDir.ini"), kJapanese + ".lbl"),
              QStringLiteral("File000001.lbl"));
    // The counter is kept in the same section as the entries and holds the number to use next, so
    // it reads 2 after the first registration.
    EXPECT_EQ(storedName(QStringLiteral("store/Labels/QuartzDir.ini"), QStringLiteral("NextFileNameIndex")),
              QStringLiteral("2"));

    struct Case {
        QString name, stored;
    };
    // The order counts, since each row takes the number after the one before. Just the last
    // extension is kept, so "漢.b.c" becomes File000004.c. Four more names after the first bring
    // the counter to 6.
    const Case next[] = {
        {"漢字.txt", "File000002.txt"},
        {"漢字", "File000003"},
        {"漢.b.c", "File000004.c"},
        {"写真.日本", "File000005"}, // an extension the store cannot hold either is left off
    };
    for (const Case& c : next)
        EXPECT_EQ(CEFile::RealPathName("\\store\\Labels\\" + c.name, true), "\\store\\Labels\\" + c.stored)
            << c.name.toStdString();
    EXPECT_EQ(storedName(QStringLiteral("store/Labels/QuartzDir.ini"), QStringLiteral("NextFileNameIndex")),
              QStringLiteral("6"));
}

TEST_F(MappedNames, ResolvesAKnownNameInAnyLetterCaseWithoutRegistering) {
    EXPECT_EQ(CEFile::RealPathName(QStringLiteral("\\store\\Labels\\Ωmega日.lbl"), true),
              QStringLiteral("\\store\\Labels\\File000001.lbl"));
    // The bytes are compared at the end: finding a known name must not rewrite the file, even when
    // the second argument allows registration.
    const QByteArray before = dev.readFile(QStringLiteral("store/Labels/QuartzDir.ini"));
    struct Case {
        QString user, real;
    };
    const Case again[] = {
        {"\\STORE\\labels\\ωMEGA日.LBL", "\\STORE\\labels\\File000001.lbl"},
        {"\\store\\Labels\\Ωmega日.lbl", "\\store\\Labels\\File000001.lbl"},
    };
    for (const Case& c : again) {
        EXPECT_EQ(CEFile::RealPathName(c.user, true), c.real);
        EXPECT_EQ(CEFile::RealPathName(c.user, false), c.real);
    }
    EXPECT_EQ(dev.readFile(QStringLiteral("store/Labels/QuartzDir.ini")), before);
}

TEST_F(MappedNames, UnregisteredNamesResolveToThemselvesWithoutRegistration) {
    const QString path = "\\store\\Labels\\" + kJapanese;
    // Without permission to register, an unknown name comes back as it is. A trailing backslash is
    // cut from the result, and it also prevents registration although the second argument is true.
    EXPECT_EQ(CEFile::RealPathName(path, false), path);
    EXPECT_EQ(CEFile::RealPathName(path + "\\", true), path) << "a path ending in \\ registers nothing";
    EXPECT_EQ(CEFile::RealPathName(QStringLiteral("\\store\\\\Labels\\\\") + kJapanese, false), path);
    EXPECT_FALSE(exists(QStringLiteral("store/Labels/QuartzDir.ini")));
}

TEST_F(MappedNames, PathsThatNeedNoMappingNeverTouchAMappingFile) {
    // Mapping files where the lookups would find them: none of these paths may follow or change them.
    const QByteArray data = utf16le(QStringLiteral("[general]\r\nabc = File000009\r\n日本 = File000009\r\n"));
    const QByteArray labels = utf16le(QStringLiteral("[general]\r\nabc.lbl = File000009.lbl\r\n"));
    dev.writeFile(QStringLiteral("data/QuartzDir.ini"), data);
    dev.writeFile(QStringLiteral("store/Labels/QuartzDir.ini"), labels);
    // Each path is left alone for a different reason: the first has a plain name, the second and
    // third lie outside \store, and the last has no leading backslash. The files written above
    // hold entries for some of these names, so a lookup made by mistake would show in the result.
    const QString paths[] = {
        QStringLiteral("\\store\\Labels\\abc.lbl"),
        QStringLiteral("\\data\\日本"),
        QStringLiteral("\\data\\abc"),
        QStringLiteral("store\\Labels\\日本"),
    };
    for (const QString& p : paths) {
        EXPECT_EQ(CEFile::RealPathName(p, true), p);
        EXPECT_EQ(CEFile::UserPathName(p), p);
        EXPECT_EQ(Mapping::GetRealNameFromDirectory(p), p);
        Mapping::DeleteDirectoryEntry(p);
    }
    // A pair of backslashes becomes one and the result is not looked at again. The two before a
    // become one, while the three before b become two: one from the pair and the one left over.
    EXPECT_EQ(CEFile::RealPathName(QStringLiteral("\\data\\\\a\\\\\\b"), true),
              QStringLiteral("\\data\\a\\\\b"))
        << "doubled separators collapse in one pass";
    EXPECT_EQ(dev.readFile(QStringLiteral("data/QuartzDir.ini")), data);
    EXPECT_EQ(dev.readFile(QStringLiteral("store/Labels/QuartzDir.ini")), labels);
}

TEST_F(MappedNames, MapsRealPathsBackToUserPaths) {
    const QString user = QStringLiteral("\\store\\Labels\\Ωmega日.lbl");
    CEFile::RealPathName(user, true);
    // The user name comes back in lower case, so Ωmega returns as ωmega, while the folders keep
    // the caller's spelling. A stored name without an entry, such as File000002.lbl, is returned
    // unchanged.
    EXPECT_EQ(CEFile::UserPathName(QStringLiteral("\\store\\Labels\\File000001.lbl")),
              QStringLiteral("\\store\\Labels\\ωmega日.lbl"));
    EXPECT_EQ(CEFile::UserPathName(QStringLiteral("\\STORE\\Labels\\file000001.LBL")),
              QStringLiteral("\\STORE\\Labels\\ωmega日.lbl"));
    EXPECT_EQ(CEFile::UserPathName(QStringLiteral("\\store\\Labels\\File000002.lbl")),
              QStringLiteral("\\store\\Labels\\File000002.lbl"));
    // The directory may be given with or without its trailing backslash, and the result is the
    // bare name without the folder.
    EXPECT_EQ(CEFile::UserFileName(QStringLiteral("\\store\\Labels\\"), QStringLiteral("File000001.lbl")),
              QStringLiteral("ωmega日.lbl"));
    EXPECT_EQ(CEFile::UserFileName(QStringLiteral("\\store\\Labels"), QStringLiteral("other.lbl")),
              QStringLiteral("other.lbl"));
}

TEST_F(MappedNames, MapsEveryLevelOfANestedPath) {
    // The folder must exist first, because the mapping file for the name inside it is written into
    // the real folder File000001. That file has its own counter, so both levels can use number 1.
    ASSERT_TRUE(CEFile::CreateDirectoryW(wide(QStringLiteral("\\store\\Labels\\日")).c_str(), nullptr));
    const QString user = QStringLiteral("\\store\\Labels\\日\\本.lbl");
    EXPECT_EQ(CEFile::RealPathName(user, true),
              QStringLiteral("\\store\\Labels\\File000001\\File000001.lbl"));
    EXPECT_TRUE(exists(QStringLiteral("store/Labels/File000001/QuartzDir.ini")));
    EXPECT_EQ(CEFile::UserPathName(QStringLiteral("\\store\\Labels\\File000001\\File000001.lbl")), user);
    // The last name is still found in the mapping file of the real folder, but the folder part of
    // the result stays as the caller gave it.
    EXPECT_EQ(Mapping::GetRealNameFromDirectory(user), QStringLiteral("\\store\\Labels\\日\\File000001.lbl"))
        << "only the last component is resolved";
}

TEST_F(MappedNames, RemovingTheLastEntryDeletesTheMappingFile) {
    const QString a = QStringLiteral("\\store\\Labels\\甲.lbl");
    const QString b = QStringLiteral("\\store\\Labels\\乙.lbl");
    CEFile::RealPathName(a, true);
    CEFile::RealPathName(b, true);
    Mapping::DeleteDirectoryEntry(a);
    EXPECT_TRUE(exists(QStringLiteral("store/Labels/QuartzDir.ini")));
    EXPECT_EQ(CEFile::RealPathName(b, false), QStringLiteral("\\store\\Labels\\File000002.lbl"));
    EXPECT_EQ(CEFile::RealPathName(a, false), a);
    // With the last name gone just the counter would be left, and it does not count as an entry.
    // The whole file is deleted, so the next registration starts at 1 and not at 3.
    Mapping::DeleteDirectoryEntry(b);
    EXPECT_FALSE(exists(QStringLiteral("store/Labels/QuartzDir.ini")));
    EXPECT_EQ(CEFile::RealPathName(b, true), QStringLiteral("\\store\\Labels\\File000001.lbl"))
        << "numbering starts again";
}

TEST_F(MappedNames, AMappingFileWithEntriesLeftStaysWithoutItsNumber) {
    // This file has no NextFileNameIndex key, so the decision to delete it must rest on the names
    // left and not on a fixed number of keys. One name left keeps the file, none left removes it.
    dev.writeFile(
        QStringLiteral("store/Labels/QuartzDir.ini"),
        utf16le(QStringLiteral("[general]\r\n甲.lbl = File000001.lbl\r\n乙.lbl = File000002.lbl\r\n")));
    Mapping::DeleteDirectoryEntry(QStringLiteral("\\store\\Labels\\甲.lbl"));
    EXPECT_EQ(storedName(QStringLiteral("store/Labels/QuartzDir.ini"), QStringLiteral("乙.lbl")),
              QStringLiteral("File000002.lbl"));
    Mapping::DeleteDirectoryEntry(QStringLiteral("\\store\\Labels\\乙.lbl"));
    EXPECT_FALSE(exists(QStringLiteral("store/Labels/QuartzDir.ini")));
}

TEST_F(MappedNames, TheCacheNeverWritesBackEntriesItHasNotRead) {
    const QString a = QStringLiteral("\\store\\Labels\\甲.lbl");
    Mapping::GetIniFile(a); // registers a and caches the directory
    // The second name is added after the directory was cached. Deleting the first must work on
    // what the file holds now, because writing back the cached state would lose the second.
    CEFile::RealPathName(QStringLiteral("\\store\\Labels\\乙.lbl"), true);
    Mapping::DeleteDirectoryEntry(a);
    EXPECT_EQ(storedName(QStringLiteral("store/Labels/QuartzDir.ini"), QStringLiteral("乙.lbl")),
              QStringLiteral("File000002.lbl"));

    // Another program adds an entry behind the cache's back.
    Mapping::GetIniFile(QStringLiteral("\\store\\Labels\\丙.lbl"));
    // The rewritten file holds a fourth name that the cache has never seen. Deleting the third
    // must remove that one key and keep the newcomer.
    dev.writeFile(QStringLiteral("store/Labels/QuartzDir.ini"),
                  utf16le(QStringLiteral("[general]\r\n乙.lbl = File000002.lbl\r\n丙.lbl = File000003.lbl\r\n"
                                         "丁.lbl = File000004.lbl\r\nNextFileNameIndex = 5\r\n")));
    Mapping::DeleteDirectoryEntry(QStringLiteral("\\store\\Labels\\丙.lbl"));
    EXPECT_EQ(storedName(QStringLiteral("store/Labels/QuartzDir.ini"), QStringLiteral("丁.lbl")),
              QStringLiteral("File000004.lbl"));
    EXPECT_EQ(storedName(QStringLiteral("store/Labels/QuartzDir.ini"), QStringLiteral("丙.lbl")), QString());
}

TEST_F(MappedNames, TheNumberKeyIsNoEntry) {
    ASSERT_TRUE(CEFile::CreateDirectoryW(wide(QStringLiteral("\\store\\日")).c_str(), nullptr));
    // \store's mapping file now holds "NextFileNameIndex" = 2.
    EXPECT_EQ(CEFile::RealPathName(QStringLiteral("\\store\\NextFileNameIndex\\日.lbl"), false),
              QStringLiteral("\\store\\NextFileNameIndex\\日.lbl"));
    EXPECT_EQ(CEFile::UserPathName(QStringLiteral("\\store\\2")), QStringLiteral("\\store\\2"));
}

TEST_F(MappedNames, NamesTheMappingFileCannotHoldAreNotRegistered) {
    // Written as keys, these names would not read back the same: an equals sign ends the key, a
    // semicolon or bracket at the start gives the line another meaning, and outer blanks,
    // including the wide space U+3000, are trimmed. They keep their own names, since an entry that
    // cannot be found again would lose the file.
    const QString names[] = {
        QStringLiteral("日=1.lbl"), QStringLiteral(";日.lbl"), QStringLiteral("[日].lbl"),
        QStringLiteral(" 日.lbl"),  QStringLiteral("日.lbl "), QStringLiteral("日\u3000"),
        QStringLiteral("\"日\""),   QStringLiteral("日\0x"),
    };
    for (const QString& name : names)
        EXPECT_EQ(CEFile::RealPathName("\\store\\Labels\\" + name, true), "\\store\\Labels\\" + name)
            << name.toStdString();
    EXPECT_FALSE(exists(QStringLiteral("store/Labels/QuartzDir.ini")));
}

TEST_F(MappedNames, RegistersNothingWhereTheMappingFileCannotBeWritten) {
    // A stored name is handed out only if its entry could be saved. Otherwise a file might be
    // created as File000001.lbl with nothing to lead back to the user's name, so the path returns
    // unchanged, both for a missing folder and for a blocked mapping file.
    const QString path = QStringLiteral("\\store\\none\\日.lbl");
    EXPECT_EQ(CEFile::RealPathName(path, true), path);
    dev.makeDir(QStringLiteral("store/Labels/QuartzDir.ini")); // a folder where the file would go
    EXPECT_EQ(CEFile::RealPathName(QStringLiteral("\\store\\Labels\\日.lbl"), true),
              QStringLiteral("\\store\\Labels\\日.lbl"));
}

TEST_F(MappedNames, SkipsNumbersWhoseStoredNameIsInUse) {
    // A number that lags behind the entries, in any letter case, and behind files and folders.
    dev.writeFile(
        QStringLiteral("store/Labels/QuartzDir.ini"),
        utf16le(QStringLiteral("[general]\r\n乙.lbl = file000001.LBL\r\nNextFileNameIndex = 1\r\n")));
    dev.writeFile(QStringLiteral("store/Labels/File000002.lbl"), "someone else's");
    dev.makeDir(QStringLiteral("store/Labels/File000003.lbl"));
    // The counter says 1, but that number is taken by the entry file000001.LBL, which differs only
    // in letter case. Number 2 is taken by a file and 3 by a folder, so the name gets 4 and the
    // counter becomes 5. The existing entry keeps its spelling.
    EXPECT_EQ(CEFile::RealPathName(QStringLiteral("\\store\\Labels\\甲.lbl"), true),
              QStringLiteral("\\store\\Labels\\File000004.lbl"));
    EXPECT_EQ(storedName(QStringLiteral("store/Labels/QuartzDir.ini"), QStringLiteral("NextFileNameIndex")),
              QStringLiteral("5"));
    EXPECT_EQ(storedName(QStringLiteral("store/Labels/QuartzDir.ini"), QStringLiteral("乙.lbl")),
              QStringLiteral("file000001.LBL"));
}

TEST_F(MappedNames, ReadsTheNextNumberAsTheFileHasIt) {
    struct Case {
        QString index, stored, next;
    };
    // An empty or unreadable counter starts at 1. Six digits are the least width and not a limit,
    // so 1234567 is written in full. 2147483647 is the largest 32-bit int, so after it the counter
    // goes back to 1.
    const Case cases[] = {
        {"7", "File000007", "8"},
        {"", "File000001", "2"},
        {"abc", "File000001", "2"},
        {"1234567", "File1234567", "1234568"},
        {"2147483647", "File2147483647", "1"},
    };
    for (const Case& c : cases) {
        // Each case replaces the whole file, so the numbers of one case do not carry over to the
        // next. The old entry uses number 0, which none of the cases asks for.
        dev.writeFile(QStringLiteral("store/Labels/QuartzDir.ini"),
                      utf16le("[general]\r\nold = File000000\r\nNextFileNameIndex = " + c.index + "\r\n"));
        EXPECT_EQ(CEFile::RealPathName("\\store\\Labels\\新" + c.index, true), "\\store\\Labels\\" + c.stored)
            << c.index.toStdString();
        EXPECT_EQ(
            storedName(QStringLiteral("store/Labels/QuartzDir.ini"), QStringLiteral("NextFileNameIndex")),
            c.next)
            << c.index.toStdString();
    }
}

TEST_F(MappedNames, TheMappingFileOfADirectory) {
    // A backslash is added only where the directory does not already end in one, and an empty
    // directory gives the mapping file of the root.
    EXPECT_EQ(Mapping::MakeIniFileName(QStringLiteral("\\store\\Labels\\")),
              QStringLiteral("\\store\\Labels\\QuartzDir.ini"));
    EXPECT_EQ(Mapping::MakeIniFileName(QStringLiteral("\\store")), QStringLiteral("\\store\\QuartzDir.ini"));
    EXPECT_EQ(Mapping::MakeIniFileName(QString()), QStringLiteral("\\QuartzDir.ini"));
    // Directory and name are passed apart here, and the result is the stored name alone. With true
    // as the last argument the name is registered, so this call creates the mapping file in
    // \store\Labels.
    EXPECT_EQ(
        Mapping::GetRealFileNameFromDirectory(QStringLiteral("\\store\\Labels"), QStringLiteral("甲"), true),
        QStringLiteral("File000001"));
    EXPECT_EQ(Mapping::GetRealFileNameFromDirectory(QStringLiteral("\\data"), QStringLiteral("甲"), true),
              QStringLiteral("甲"))
        << "outside the store nothing is registered";
}
