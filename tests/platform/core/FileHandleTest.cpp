// Opening files with access, share and creation modes; reading, writing, size.
#include "platform/core/FileHandle.h"

#include "support/TempDevice.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace platform;
using C = FileHandle::Creation;

TEST(FileHandle, WritesReadsAndMeasures) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("store"));
    {
        // The block closes the writer before the file is opened again: with a share mode of 0 it
        // would refuse the reader. The path finds the folder store whatever its case, while the
        // new file keeps the spelling Data.bin.
        FileHandle f =
            FileHandle::open(QStringLiteral("\\STORE\\Data.bin"), FileHandle::Write, 0, C::CreateNew);
        ASSERT_TRUE(f.isOpen());
        EXPECT_EQ(f.write("hello", 5), 5);
        EXPECT_EQ(f.size(), 5);
    }
    EXPECT_EQ(dev.readFile(QStringLiteral("store/Data.bin")), QByteArray("hello"));
    FileHandle f =
        FileHandle::open(QStringLiteral("\\store\\data.BIN"), FileHandle::Read, 0, C::OpenExisting);
    ASSERT_TRUE(f.isOpen());
    char buf[16] = {};
    // A read larger than the rest of the file returns what there was, here 5 of 16 bytes. After
    // that 0 means the end of the file, which callers can tell from -1 for a failure.
    EXPECT_EQ(f.read(buf, sizeof buf), 5);
    EXPECT_EQ(f.read(buf, sizeof buf), 0);
    EXPECT_EQ(f.write("x", 1), -1) << "a handle opened for reading does not write";
}

TEST(FileHandle, ReadsAtAnOffsetWithoutMovingThePosition) {
    TempDevice dev;
    dev.writeFile(QStringLiteral("log.txt"), "0123456789");
    // Both directions are shared because the write-only handle below opens the same file while
    // this one is still open.
    const unsigned share = FileHandle::ShareRead | FileHandle::ShareWrite;
    FileHandle f = FileHandle::open(QStringLiteral("\\log.txt"), FileHandle::Read, share, C::OpenExisting);
    ASSERT_TRUE(f.isOpen());
    char buf[8] = {};
    EXPECT_EQ(f.read(buf, 2), 2);
    // Ten bytes less an offset of 6 leaves 4, although 8 are asked for.
    EXPECT_EQ(f.readAt(6, buf, sizeof buf), 4);
    EXPECT_EQ(QByteArray(buf, 4), "6789");
    EXPECT_EQ(f.readAt(10, buf, sizeof buf), 0) << "at the end";
    EXPECT_EQ(f.readAt(99, buf, sizeof buf), 0) << "past the end";
    EXPECT_EQ(f.readAt(-1, buf, sizeof buf), -1);
    // The first read() took "01", so the position is 2 and the next three bytes are "234",
    // whatever readAt() did in between.
    EXPECT_EQ(f.read(buf, 3), 3);
    EXPECT_EQ(QByteArray(buf, 3), "234") << "the position stays where read() left it";
    FileHandle writeOnly =
        FileHandle::open(QStringLiteral("\\log.txt"), FileHandle::Write, share, C::OpenExisting);
    ASSERT_TRUE(writeOnly.isOpen());
    EXPECT_EQ(writeOnly.readAt(0, buf, 1), -1);
}

TEST(FileHandle, CreationModes) {
    TempDevice dev;
    dev.writeFile(QStringLiteral("a.txt"), "content");
    struct Case {
        C creation;
        const char* name;
        bool opens;
        FileError error;
        qint64 sizeAfter; // -1: file absent
    };
    // The size afterwards shows what each mode does to the 7 bytes of a.txt: a refused CreateNew
    // and OpenAlways keep them, CreateAlways and TruncateExisting leave 0. Only the modes that may
    // create make a file for a name that is missing.
    const Case cases[] = {
        {C::CreateNew, "a.txt", false, FileError::AlreadyExists, 7},
        {C::CreateNew, "new.txt", true, FileError::None, 0},
        {C::CreateAlways, "a.txt", true, FileError::None, 0},
        {C::OpenExisting, "missing.txt", false, FileError::FileNotFound, -1},
        {C::OpenAlways, "a.txt", true, FileError::None, 7},
        {C::OpenAlways, "other.txt", true, FileError::None, 0},
        {C::TruncateExisting, "a.txt", true, FileError::None, 0},
        {C::TruncateExisting, "missing.txt", false, FileError::FileNotFound, -1},
    };
    for (const Case& c : cases) {
        // Written anew for every row, because an earlier row may have emptied it and a later one
        // expects 7 bytes again.
        dev.writeFile(QStringLiteral("a.txt"), "content");
        const QString name = QString::fromLatin1(c.name);
        {
            // The handle lives in its own block, so it is closed before the file is measured on
            // the host and perhaps removed.
            FileHandle f = FileHandle::open(u'\\' + name, FileHandle::Write, 0, c.creation);
            EXPECT_EQ(f.isOpen(), c.opens) << c.name << int(c.creation);
            // The error is compared only after a refusal; the None in the other rows is not
            // checked.
            if (!c.opens) {
                EXPECT_EQ(lastFileError(), c.error) << c.name << int(c.creation);
            }
        }
        const QFileInfo info(dev.host(name));
        EXPECT_EQ(info.exists() ? info.size() : -1, c.sizeAfter) << c.name << int(c.creation);
        // Removes what the row created, so that the next one starts with a.txt alone.
        if (name != QLatin1String("a.txt"))
            QFile::remove(dev.host(name));
    }
}

TEST(FileHandle, ShareModesRefuseConflictingOpensWithoutHarmingTheFile) {
    TempDevice dev;
    dev.writeFile(QStringLiteral("f.txt"), "keep");
    FileHandle reader =
        FileHandle::open(QStringLiteral("\\f.txt"), FileHandle::Read, FileHandle::ShareRead, C::OpenExisting);
    ASSERT_TRUE(reader.isOpen());
    FileHandle second =
        FileHandle::open(QStringLiteral("\\F.TXT"), FileHandle::Read, FileHandle::ShareRead, C::OpenExisting);
    EXPECT_TRUE(second.isOpen()) << "two readers that share reading";
    // Sharing has to be agreed from both sides: this open allows everything, but the readers
    // already there share reading only. The check must come before CreateAlways empties the file.
    FileHandle writer = FileHandle::open(QStringLiteral("\\f.txt"), FileHandle::Write,
                                         FileHandle::ShareRead | FileHandle::ShareWrite, C::CreateAlways);
    EXPECT_FALSE(writer.isOpen());
    EXPECT_EQ(lastFileError(), FileError::SharingViolation);
    EXPECT_EQ(dev.readFile(QStringLiteral("f.txt")), QByteArray("keep"))
        << "a refused truncating open truncates nothing";
    reader.close();
    second.close();
    // Asks for the file alone, which works only now that both readers are closed. From here on
    // even an open that shares everything is refused.
    FileHandle exclusive = FileHandle::open(QStringLiteral("\\f.txt"), FileHandle::Write,
                                            FileHandle::ShareNone, C::OpenExisting);
    ASSERT_TRUE(exclusive.isOpen());
    EXPECT_FALSE(FileHandle::open(QStringLiteral("\\f.txt"), FileHandle::Read,
                                  FileHandle::ShareRead | FileHandle::ShareWrite, C::OpenExisting)
                     .isOpen());
    exclusive.close();
    // Closing the exclusive handle gives up its claim, and the file can be opened again at once.
    EXPECT_TRUE(
        FileHandle::open(QStringLiteral("\\f.txt"), FileHandle::Read, FileHandle::ShareRead, C::OpenExisting)
            .isOpen());
}

TEST(FileHandle, FoldersRootAndNoAccessAreRefused) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("store"));
    EXPECT_FALSE(FileHandle::open(QStringLiteral("\\store"), FileHandle::Read, 0, C::OpenExisting).isOpen());
    EXPECT_EQ(lastFileError(), FileError::AccessDenied);
    EXPECT_FALSE(FileHandle::open(QStringLiteral("\\"), FileHandle::Read, 0, C::OpenExisting).isOpen());
    // No access at all is refused before anything is created, so CreateAlways leaves no empty file
    // behind.
    EXPECT_FALSE(FileHandle::open(QStringLiteral("\\store\\x"), 0, 0, C::CreateAlways).isOpen());
    EXPECT_FALSE(QFileInfo::exists(dev.host(QStringLiteral("store/x"))));
}

TEST(FileHandle, MovedHandleKeepsTheFileOpenAndReleasesItsShareOnce) {
    TempDevice dev;
    dev.writeFile(QStringLiteral("m.txt"), "abc");
    // ShareNone makes the claim visible: the open at the end of the test succeeds only if the
    // claim has been released.
    FileHandle a =
        FileHandle::open(QStringLiteral("\\m.txt"), FileHandle::Read, FileHandle::ShareNone, C::OpenExisting);
    FileHandle b = std::move(a);
    // Looking at the moved-from handle is intended: it must be closed, or two handles would own
    // one file.
    EXPECT_FALSE(a.isOpen());
    ASSERT_TRUE(b.isOpen());
    // seek() returns the new position, 1, so the next byte read from "abc" is 'b'.
    EXPECT_EQ(b.seek(1, FileHandle::Origin::Begin), 1);
    char c = 0;
    EXPECT_EQ(b.read(&c, 1), 1);
    EXPECT_EQ(c, 'b');
    // Assigning an empty handle closes the file b held and frees its share. The handle a is still
    // in scope and must not hold a claim of its own.
    b = FileHandle();
    EXPECT_TRUE(
        FileHandle::open(QStringLiteral("\\m.txt"), FileHandle::Read, FileHandle::ShareNone, C::OpenExisting)
            .isOpen());
}
