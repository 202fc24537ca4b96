// Owner-only files and folders: made so, or narrowed when they were there with a wider mode; what is made
// in the device's store is owner-only whatever the umask, what is made elsewhere keeps the usual modes.
#include "platform/core/PrivateFiles.h"

#include "platform/core/FileHandle.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StorageFlush.h"
#include "support/FileMode.h"
#include "support/TempDevice.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace platform;

TEST(PrivateFiles, FoldersAreMadeOrNarrowedToTheOwner) {
    // With no umask bits, plain creation gives the widest modes, so a 0700 below can come only
    // from the function under test and not from the environment.
    const ScopedUmask umask(0);
    TempDevice dev;
    const QString fresh = dev.dir() + QStringLiteral("/a/b/c");
    EXPECT_TRUE(makePrivateFolder(fresh));
    EXPECT_EQ(fileMode(fresh), 0700);
    EXPECT_EQ(fileMode(dev.dir() + QStringLiteral("/a/b")), 0777) << "parents keep the usual mode";

    const QString wide = dev.dir() + QStringLiteral("/wide");
    ASSERT_TRUE(QDir().mkdir(wide));
    // Shows that the folder really starts wide; otherwise the narrowing below would prove nothing.
    ASSERT_EQ(fileMode(wide), 0777);
    EXPECT_TRUE(makePrivateFolder(wide));
    EXPECT_EQ(fileMode(wide), 0700);

    const QString file = dev.dir() + QStringLiteral("/file");
    ASSERT_TRUE(makePrivateFile(file));
    EXPECT_FALSE(makePrivateFolder(file)) << "a file where the folder goes";
}

TEST(PrivateFiles, FilesAreMadeOrNarrowedToTheOwnerKeepingTheirContent) {
    const ScopedUmask umask(0);
    TempDevice dev;
    const QString fresh = dev.dir() + QStringLiteral("/fresh");
    EXPECT_TRUE(makePrivateFile(fresh));
    EXPECT_EQ(fileMode(fresh), 0600);
    EXPECT_EQ(QFileInfo(fresh).size(), 0);

    const QString wide = dev.dir() + QStringLiteral("/wide");
    {
        QFile f(wide);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    // Qt asks for 0666 on a new file and the zero umask takes nothing away, so this file needs
    // narrowing.
    ASSERT_EQ(fileMode(wide), 0666);
    EXPECT_TRUE(makePrivateFile(wide));
    EXPECT_EQ(fileMode(wide), 0600);
    QFile f(wide);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Making a file private must not truncate one that is already there.
    EXPECT_EQ(f.readAll(), "kept");

    const QString missing = dev.dir() + QStringLiteral("/missing");
    // A missing file counts as success, since there is nothing to narrow; callers cannot take true
    // to mean that the file exists.
    EXPECT_TRUE(narrowExistingFile(missing));
    EXPECT_FALSE(QFileInfo::exists(missing)) << "narrowing makes nothing";
    // Gives the file mode 0604, so the next call has one bit to remove.
    ASSERT_TRUE(QFile::setPermissions(fresh, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    EXPECT_TRUE(narrowExistingFile(fresh));
    EXPECT_EQ(fileMode(fresh), 0600);

    // Missing parents are an error for a file, while makePrivateFolder makes them for a folder.
    EXPECT_FALSE(makePrivateFile(dev.dir() + QStringLiteral("/no/such/folder/file")));
    EXPECT_FALSE(makePrivateFile(dev.dir())) << "a folder where the file goes";
    EXPECT_FALSE(narrowExistingFile(dev.dir()));
}

TEST(PrivateFiles, WhatTheStoreGetsIsOwnerOnlyWhateverTheUmask) {
    // Under 077 both roots end up owner-only anyway; the masks 022 and 0 are the ones that tell
    // the store from the other root.
    for (const mode_t mask : {mode_t{022}, mode_t{0}, mode_t{077}}) {
        SCOPED_TRACE(mask);
        const ScopedUmask umask(mask);
        TempDevice dev;
        dev.makeDir(QStringLiteral("store"));
        dev.makeDir(QStringLiteral("Hard Disk"));
        for (const char* root : {"store", "Hard Disk"}) {
            const bool store = QLatin1String(root) == QLatin1String("store");
            // The library calls take device paths with backslashes, while the modes are read from
            // the matching host path that dev.host gives.
            const QString ce = u'\\' + QLatin1String(root);
            ASSERT_TRUE(createDirectory(ce + QStringLiteral("\\Folder")));
            ASSERT_TRUE(writeFileThrough(ce + QStringLiteral("\\Folder\\Written.txt"), "text"));
            ASSERT_TRUE(copyFileDurably(ce + QStringLiteral("\\Folder\\Written.txt"),
                                        ce + QStringLiteral("\\Copied.txt")));
            // This handle stays open until the end of the loop body, so the mode is checked while
            // the file is still in use, not after a close.
            const FileHandle opened =
                FileHandle::open(ce + QStringLiteral("\\Opened.txt"), FileHandle::Write,
                                 FileHandle::ShareNone, FileHandle::Creation::CreateNew);
            ASSERT_TRUE(opened.isOpen());
            // The mask applies only outside the store, because & binds tighter than the
            // conditional. For a file there, 0644 under 022 stays 0644 and under 077 becomes 0600;
            // under 0 it is 0644, not 0666. A folder goes from 0755 to 0700 under 077.
            const int file = store ? 0600 : 0644 & ~static_cast<int>(mask);
            const int folder = store ? 0700 : 0755 & ~static_cast<int>(mask);
            EXPECT_EQ(fileMode(dev.host(QLatin1String(root) + QStringLiteral("/Folder"))), folder) << root;
            for (const char* name : {"/Folder/Written.txt", "/Copied.txt", "/Opened.txt"})
                EXPECT_EQ(fileMode(dev.host(QLatin1String(root) + QLatin1String(name))), file)
                    << root << name;
        }
    }
}
