// The platform's file class: open flags, the raising constructor, status and rename.
#include "platform/core/NamedFile.h"

#include "support/TempDevice.h"

#include <gtest/gtest.h>

using namespace platform;

// Reuses the object f through a chain of opens on one file. What each open may do depends on which
// handles are still open, so the Close calls between the steps are part of the test.
TEST(NamedFile, OpenFlagsChooseAccessSharingAndCreation) {
    TempDevice dev;
    dev.writeFile(QStringLiteral("a.txt"), "hello");
    NamedFile f;
    ASSERT_TRUE(f.Open(L"\\A.TXT", NamedFile::ModeRead));
    char buffer[8] = {};
    // The file is shorter than the buffer: a read of up to 8 bytes returns the 5 that are there.
    EXPECT_EQ(f.Read(buffer, sizeof buffer), 5);
    EXPECT_FALSE(f.Write("x", 1)) << "opened for reading";
    EXPECT_EQ(f.GetLength(), 5);

    NamedFile second;
    FileException error;
    // The first open gave no sharing flag, so it keeps the file to itself and even a second reader
    // is turned away. The exception object is filled in, not thrown, when its address is passed to
    // Open.
    EXPECT_FALSE(second.Open(L"\\a.txt", NamedFile::ModeRead, &error)) << "shared with nobody";
    EXPECT_EQ(error.cause(), FileError::SharingViolation);
    EXPECT_EQ(error.fileName(), QStringLiteral("\\a.txt"));
    f.Close();

    ASSERT_TRUE(f.Open(L"\\a.txt", NamedFile::ModeRead | NamedFile::ShareDenyWrite));
    EXPECT_TRUE(second.Open(L"\\a.txt", NamedFile::ModeRead | NamedFile::ShareDenyWrite));
    // The newcomer would share with everyone, but the two open handles deny writing, so what the
    // existing handles allow decides.
    EXPECT_FALSE(NamedFile().Open(L"\\a.txt", NamedFile::ModeWrite | NamedFile::ShareDenyNone));
    f.Close();
    second.Close();

    // ModeCreate alone empties an existing file; with ModeNoTruncate it opens the file and keeps
    // its 5 bytes.
    ASSERT_TRUE(
        f.Open(L"\\a.txt", NamedFile::ModeCreate | NamedFile::ModeNoTruncate | NamedFile::ModeReadWrite));
    EXPECT_EQ(f.GetLength(), 5) << "kept";
    // f still holds the file without sharing. If Open did not close it first, the object would
    // meet a sharing violation with itself.
    ASSERT_TRUE(f.Open(L"\\a.txt", NamedFile::ModeCreate | NamedFile::ModeWrite))
        << "the open file closes first";
    EXPECT_EQ(f.GetLength(), 0) << "emptied";
    EXPECT_TRUE(f.Write("abc", 3));
    f.Close();
    EXPECT_EQ(dev.readFile(QStringLiteral("a.txt")), QByteArray("abc"));

    EXPECT_FALSE(f.Open(L"\\a.txt", 0x0003)) << "no such access mode";
    // A refused open leaves the object closed, and a read on it then gives -1, which differs from
    // the 0 of a file's end.
    EXPECT_FALSE(f.IsOpen());
    EXPECT_FALSE(f.GetLength());
    EXPECT_EQ(f.Read(buffer, 1), -1);
}

// The constructor has no result to return, so it reports a failed open by throwing, with the cause
// and the path as given.
TEST(NamedFile, TheOpeningConstructorRaises) {
    TempDevice dev;
    // The temporary closes its file at the end of the statement.
    EXPECT_NO_THROW(NamedFile(QStringLiteral("\\new.txt"), NamedFile::ModeCreate | NamedFile::ModeWrite));
    try {
        NamedFile f(QStringLiteral("\\missing.txt"), NamedFile::ModeRead);
        // Reached only when nothing was thrown; without it a silent success would pass the test.
        FAIL() << "opened a missing file";
    } catch (const FileException& e) {
        EXPECT_EQ(e.cause(), FileError::FileNotFound);
        EXPECT_EQ(e.fileName(), QStringLiteral("\\missing.txt"));
        EXPECT_STREQ(e.what(), "file not found: \\missing.txt");
    }
}

TEST(NamedFile, StatusAndRename) {
    TempDevice dev;
    dev.writeFile(QStringLiteral("store/a.txt"), "12345");
    FileStatus status;
    ASSERT_TRUE(NamedFile::GetStatus(QStringLiteral("\\STORE\\a.txt"), status));
    EXPECT_EQ(status.size, 5);
    EXPECT_FALSE(status.isDirectory);
    // The full name repeats the caller's spelling \STORE, although the folder on disk is "store".
    EXPECT_EQ(status.fullName, QStringLiteral("\\STORE\\a.txt"));
    EXPECT_TRUE(status.modified.isValid());
    // The same object is filled again, so its size has to go from 5 to 0; a value left over from
    // the file would show.
    ASSERT_TRUE(NamedFile::GetStatus(QStringLiteral("\\store"), status));
    EXPECT_TRUE(status.isDirectory);
    EXPECT_EQ(status.size, 0);
    EXPECT_FALSE(NamedFile::GetStatus(QStringLiteral("\\store\\b.txt"), status));
    // The root itself has no status, although it resolves as a path.
    EXPECT_FALSE(NamedFile::GetStatus(QStringLiteral("\\"), status));

    // Rename returns nothing and reports failure by throwing, so an error here would end the test.
    NamedFile::Rename(QStringLiteral("\\store\\a.txt"), QStringLiteral("\\store\\b.txt"));
    EXPECT_EQ(dev.readFile(QStringLiteral("store/b.txt")), QByteArray("12345"));
    dev.writeFile(QStringLiteral("store/c.txt"), "c");
    try {
        NamedFile::Rename(QStringLiteral("\\store\\b.txt"), QStringLiteral("\\store\\c.txt"));
        FAIL() << "renamed onto an existing file";
    } catch (const FileException& e) {
        EXPECT_EQ(e.cause(), FileError::AlreadyExists);
        // The exception names the source of the rename, not the target that was in the way.
        EXPECT_EQ(e.fileName(), QStringLiteral("\\store\\b.txt"));
    }
}
