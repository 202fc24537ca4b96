// Folder search, folder creation and removal, copy, flush, delete and rename in the CE namespace.
#include "platform/core/FileSystem.h"

#include "platform/core/FileHandle.h"
#include "platform/core/StorageFlush.h"
#include "support/TempDevice.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace platform;

TEST(FileSystem, FindFirstEntryReportsTheFolderAttribute) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("SD/Safe"));
    dev.writeFile(QStringLiteral("store/Error_Log.txt"), "12345");
    struct Case {
        const char* path;
        bool found;
        bool isDir;
        const char* name;
    };
    // Matching ignores case, but the name reported is the stored one. A path with a trailing
    // backslash finds nothing even when the folder exists, and the root is not an entry either.
    // Wildcards work in the last part of the path, where ? stands for the underscore in Error_Log.
    const Case cases[] = {
        {"\\sd", true, true, "SD"},
        {"\\SD\\safe", true, true, "Safe"},
        {"\\SD\\", false, false, ""},
        {"\\", false, false, ""},
        {"\\store\\error_log.TXT", true, false, "Error_Log.txt"},
        {"\\store\\*.txt", true, false, "Error_Log.txt"},
        {"\\store\\ERROR?LOG.*", true, false, "Error_Log.txt"},
        {"\\store\\*.lbl", false, false, ""},
        {"\\missing\\*", false, false, ""},
    };
    for (const Case& c : cases) {
        const auto e = findFirstEntry(QString::fromLatin1(c.path));
        EXPECT_EQ(bool(e), c.found) << c.path;
        // A search that finds nothing gives an empty result, so the entry is read only when there
        // is one; the isDir and name of the other rows are never compared.
        if (e) {
            EXPECT_EQ(e->isDirectory, c.isDir) << c.path;
            EXPECT_EQ(e->name, QString::fromLatin1(c.name)) << c.path;
        }
    }
    EXPECT_EQ(findFirstEntry(QStringLiteral("\\store\\error_log.txt"))->size, 5);
}

TEST(FileSystem, CreatesAndRemovesFolders) {
    TempDevice dev;
    EXPECT_TRUE(createDirectory(QStringLiteral("\\Store")));
    EXPECT_TRUE(QFileInfo(dev.host(QStringLiteral("Store"))).isDir());
    // The folder was created as Store; another spelling names the same folder and counts as
    // existing.
    EXPECT_FALSE(createDirectory(QStringLiteral("\\store")));
    EXPECT_EQ(lastFileError(), FileError::AlreadyExists);
    // Only one level is created at a time: \a is missing, so \a\b fails and \a is not made on the
    // way.
    EXPECT_FALSE(createDirectory(QStringLiteral("\\a\\b")));
    EXPECT_EQ(lastFileError(), FileError::PathNotFound);
    // One file is enough to keep the folder from being removed. The same call succeeds below once
    // that file is deleted.
    dev.writeFile(QStringLiteral("Store/f"), "x");
    EXPECT_FALSE(removeDirectory(QStringLiteral("\\STORE")));
    EXPECT_EQ(lastFileError(), FileError::DirectoryNotEmpty);
    EXPECT_FALSE(removeDirectory(QStringLiteral("\\store\\f"))) << "a file is not a folder";
    EXPECT_TRUE(deleteFile(QStringLiteral("\\store\\F")));
    EXPECT_TRUE(removeDirectory(QStringLiteral("\\STORE")));
    EXPECT_FALSE(QFileInfo::exists(dev.host(QStringLiteral("Store"))));
}

TEST(FileSystem, CopyHonoursFailIfExists) {
    TempDevice dev;
    dev.writeFile(QStringLiteral("src.txt"), "new");
    dev.writeFile(QStringLiteral("dst.txt"), "old");
    // The last argument refuses an existing target. \DST.txt is the same file as dst.txt, so the
    // copy fails and the old content stays.
    EXPECT_FALSE(copyFile(QStringLiteral("\\src.txt"), QStringLiteral("\\DST.txt"), true));
    EXPECT_EQ(lastFileError(), FileError::AlreadyExists);
    EXPECT_EQ(dev.readFile(QStringLiteral("dst.txt")), QByteArray("old"));
    // With the flag off the content is replaced under the stored name, which is why the result is
    // read from dst.txt.
    EXPECT_TRUE(copyFile(QStringLiteral("\\src.txt"), QStringLiteral("\\DST.txt"), false));
    EXPECT_EQ(dev.readFile(QStringLiteral("dst.txt")), QByteArray("new"));
    EXPECT_TRUE(copyFile(QStringLiteral("\\src.txt"), QStringLiteral("\\Fresh.txt"), true));
    EXPECT_EQ(dev.readFile(QStringLiteral("Fresh.txt")), QByteArray("new"));
    EXPECT_FALSE(copyFile(QStringLiteral("\\none.txt"), QStringLiteral("\\x.txt"), false));
    EXPECT_FALSE(copyFile(QStringLiteral("\\src.txt"), QStringLiteral("\\no\\x.txt"), false));
    // The two spellings name one file. Opening the target for writing first would empty the
    // source, so the content is checked afterwards as well.
    EXPECT_FALSE(copyFile(QStringLiteral("\\src.txt"), QStringLiteral("\\SRC.TXT"), false)) << "onto itself";
    EXPECT_EQ(dev.readFile(QStringLiteral("src.txt")), QByteArray("new"));
}

TEST(FileSystem, FlushesFilesAndFoldersThatExist) {
    TempDevice dev;
    dev.writeFile(QStringLiteral("Stick/export.txt"), "x");
    EXPECT_TRUE(flushToStorage(QStringLiteral("\\stick\\EXPORT.txt")));
    // A trailing backslash is accepted for a folder here, unlike in findFirstEntry().
    EXPECT_TRUE(flushToStorage(QStringLiteral("\\Stick\\")));
    // The two failures differ in what is missing: the last part of the path gives FileNotFound, a
    // folder on the way to it gives PathNotFound.
    EXPECT_FALSE(flushToStorage(QStringLiteral("\\stick\\gone.txt")));
    EXPECT_EQ(lastFileError(), FileError::FileNotFound);
    EXPECT_FALSE(flushToStorage(QStringLiteral("\\none\\gone.txt")));
    EXPECT_EQ(lastFileError(), FileError::PathNotFound);
}

TEST(FileSystem, DeleteAndRenameRespectOpenHandles) {
    TempDevice dev;
    dev.writeFile(QStringLiteral("busy.txt"), "x");
    {
        // Sharing for reading does not extend to deleting or renaming, so both are refused for as
        // long as this handle is open, even under another spelling of the name.
        FileHandle h = FileHandle::open(QStringLiteral("\\busy.txt"), FileHandle::Read, FileHandle::ShareRead,
                                        FileHandle::Creation::OpenExisting);
        ASSERT_TRUE(h.isOpen());
        EXPECT_FALSE(deleteFile(QStringLiteral("\\BUSY.txt")));
        EXPECT_EQ(lastFileError(), FileError::SharingViolation);
        EXPECT_FALSE(moveFile(QStringLiteral("\\busy.txt"), QStringLiteral("\\moved.txt")));
    }
    // The block above has closed the handle, so the rename that was refused a moment ago now
    // works, and the old name is gone.
    EXPECT_TRUE(moveFile(QStringLiteral("\\busy.txt"), QStringLiteral("\\moved.txt")));
    EXPECT_FALSE(deleteFile(QStringLiteral("\\busy.txt")));
    EXPECT_EQ(lastFileError(), FileError::FileNotFound);
    EXPECT_TRUE(deleteFile(QStringLiteral("\\Moved.TXT")));
}

TEST(FileSystem, RenameChangesCaseButNeverReplaces) {
    TempDevice dev;
    dev.writeFile(QStringLiteral("name.txt"), "a");
    dev.writeFile(QStringLiteral("other.txt"), "b");
    // The target differs from other.txt only in case, so it is taken, and a plain move does not
    // replace it.
    EXPECT_FALSE(moveFile(QStringLiteral("\\name.txt"), QStringLiteral("\\OTHER.txt")));
    EXPECT_EQ(lastFileError(), FileError::AlreadyExists);
    // Here the entry that matches the target is the source itself, which must not count as a
    // collision.
    EXPECT_TRUE(moveFile(QStringLiteral("\\name.txt"), QStringLiteral("\\Name.TXT")));
    EXPECT_TRUE(QFileInfo::exists(dev.host(QStringLiteral("Name.TXT"))));
    // The host is asked for the exact spelling, so this holds on a file system that distinguishes
    // case.
    EXPECT_FALSE(QFileInfo::exists(dev.host(QStringLiteral("name.txt"))));
    dev.makeDir(QStringLiteral("dir/sub"));
    // The target lies below the source, so the move would cut the folder off from its own parent.
    EXPECT_FALSE(moveFile(QStringLiteral("\\dir"), QStringLiteral("\\dir\\sub\\inner")))
        << "a folder into itself";
    EXPECT_TRUE(moveFile(QStringLiteral("\\dir"), QStringLiteral("\\Dir2")));
    EXPECT_TRUE(QFileInfo(dev.host(QStringLiteral("Dir2/sub"))).isDir());
}

TEST(FileSystem, AReplacingRenameTakesTheFilesPlaceButNeverAFoldersOrAHeldFiles) {
    TempDevice dev;
    dev.writeFile(QStringLiteral("store/History.tmp"), "new");
    dev.writeFile(QStringLiteral("store/history.txt"), "old");
    EXPECT_TRUE(
        replaceFileDurably(QStringLiteral("\\store\\History.tmp"), QStringLiteral("\\store\\History.txt")));
    EXPECT_EQ(dev.readFile(QStringLiteral("store/history.txt")), QByteArray("new")) << "the old entry's name";
    EXPECT_FALSE(QFileInfo::exists(dev.host(QStringLiteral("store/History.tmp"))));
    // The source is the file just replaced; with no Fresh.txt present, the call is a plain rename.
    EXPECT_TRUE(
        replaceFileDurably(QStringLiteral("\\store\\history.txt"), QStringLiteral("\\store\\Fresh.txt")))
        << "no file to replace";
    EXPECT_EQ(dev.readFile(QStringLiteral("store/Fresh.txt")), QByteArray("new"));

    dev.writeFile(QStringLiteral("store/other.txt"), "other");
    dev.makeDir(QStringLiteral("store/folder"));
    // The third argument allows replacing, but only a file by a file: neither a folder as the
    // target nor a folder moved onto a file is accepted, and both report AccessDenied.
    EXPECT_FALSE(moveFile(QStringLiteral("\\store\\other.txt"), QStringLiteral("\\store\\folder"), true));
    EXPECT_EQ(lastFileError(), FileError::AccessDenied);
    EXPECT_FALSE(moveFile(QStringLiteral("\\store\\folder"), QStringLiteral("\\store\\Fresh.txt"), true));
    EXPECT_EQ(lastFileError(), FileError::AccessDenied);
    {
        // The handle is on the target, not the source: a file that someone has open cannot be
        // replaced either.
        FileHandle held = FileHandle::open(QStringLiteral("\\store\\Fresh.txt"), FileHandle::Read,
                                           FileHandle::ShareRead, FileHandle::Creation::OpenExisting);
        ASSERT_TRUE(held.isOpen());
        EXPECT_FALSE(
            replaceFileDurably(QStringLiteral("\\store\\other.txt"), QStringLiteral("\\store\\Fresh.txt")));
        EXPECT_EQ(lastFileError(), FileError::SharingViolation);
    }
    // The refused attempts must leave both files whole, the target with its content and the source
    // under its old name.
    EXPECT_EQ(dev.readFile(QStringLiteral("store/Fresh.txt")), QByteArray("new"));
    EXPECT_EQ(dev.readFile(QStringLiteral("store/other.txt")), QByteArray("other"));
}

TEST(FileSystem, ProgramFileNameComesFromTheProfile) {
    {
        // The block ends this device before the next one is created with a different profile.
        TempDevice dev;
        EXPECT_EQ(programFileName(), QStringLiteral("\\Boot\\QMTDiagnostic.exe"));
    }
    // The profile text holds single backslashes, which are kept as they are and not read as
    // escapes. The value is a path on the device, so unlike file_root it is not resolved against
    // the host folder.
    TempDevice dev(QStringLiteral("[device]\nprogram = \\Flash\\Boot\\Apps\\Diag.exe\n"));
    EXPECT_EQ(programFileName(), QStringLiteral("\\Flash\\Boot\\Apps\\Diag.exe"));
}
