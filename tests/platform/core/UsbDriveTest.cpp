// The USB drive "\Hard Disk": inside the file root by default; at a host mount point named by the
// profile, present only while a file system is mounted there, and then the only place its paths reach.
#include "platform/core/FileSystem.h"
#include "platform/core/MountPoint.h"
#include "platform/core/PathResolver.h"
#include "platform/core/StorageFlush.h"
#include "support/TempDevice.h"
#include "support/TestMount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A device whose profile names the folder "usb stick" of the device as the USB mount point (a name the
// mount table writes with an escape).
class MountedDrive : public ::testing::Test {
protected:
    // The mount name in the profile is relative and is taken from the device's folder. The folder
    // is made here because a file system can be mounted only on one that exists.
    MountedDrive() : device(QStringLiteral("[device]\nusb_mount = usb stick\n")) { QDir().mkpath(stick()); }

    // Linux writes the space in this name as \040 in the mount table, so the table's entry has to
    // be decoded before it is compared with this path.
    QString stick() const { return device.dir() + QStringLiteral("/usb stick"); }
    // Asks the host directly and includes hidden and system entries, so that even a broken link
    // would count as something left behind.
    QStringList stickEntries() const {
        return QDir(stick()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    TempDevice device;
};

} // namespace

// With no mount point in the profile, the plain folder in the file root is the drive, and it obeys
// the ordinary rules for letter case and new names.
TEST(UsbDrive, WithoutAMountPointTheDriveIsTheFileRootsHardDisk) {
    TempDevice dev;
    EXPECT_FALSE(resolveCePath(QStringLiteral("\\Hard Disk"), Resolve::Existing)) << "no folder, no drive";
    dev.makeDir(QStringLiteral("Hard Disk"));
    const auto r = resolveCePath(QStringLiteral("\\HARD DISK\\new.txt"), Resolve::AllowNew);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->hostPath, dev.host(QStringLiteral("Hard Disk/new.txt")));
}

// Plain folders, files, missing paths and the empty path all give false instead of an error. The
// true cases use mounts that a running Linux system has.
TEST(UsbDrive, MountPointsAreToldFromPlainFolders) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("plain"));
    dev.writeFile(QStringLiteral("file"), "x");
    EXPECT_FALSE(isMountPoint(dev.host(QStringLiteral("plain"))));
    EXPECT_FALSE(isMountPoint(dev.host(QStringLiteral("file"))));
    EXPECT_FALSE(isMountPoint(dev.host(QStringLiteral("missing"))));
    EXPECT_FALSE(isMountPoint(QString()));
    EXPECT_TRUE(isMountPoint(QStringLiteral("/")));
    EXPECT_TRUE(isMountPoint(QStringLiteral("/proc")));
}

// The mount folder exists but nothing is mounted on it, so every call on the drive has to fail.
// Otherwise files would land in the host folder and be hidden as soon as a stick was mounted over
// it.
TEST_F(MountedDrive, NothingMountedIsNoDriveAndNothingIsWrittenThere) {
    device.makeDir(QStringLiteral("Hard Disk")); // the file root's folder does not stand in for the stick
    for (const char* path : {"\\Hard Disk", "\\hard disk\\", "\\HARD DISK\\HXN48 Diagnostics Files"}) {
        EXPECT_FALSE(resolveCePath(QString::fromLatin1(path), Resolve::Existing)) << path;
        EXPECT_FALSE(findFirstEntry(QString::fromLatin1(path))) << path;
    }
    // The absent drive counts as a missing folder on the way, so even AllowNew cannot make a file
    // there.
    EXPECT_FALSE(resolveCePath(QStringLiteral("\\Hard Disk\\a.txt"), Resolve::AllowNew));
    EXPECT_EQ(lastFileError(), FileError::PathNotFound);
    EXPECT_FALSE(createDirectory(QStringLiteral("\\Hard Disk\\HXN48 Diagnostics Files\\")));
    // The drive itself cannot be made as a directory either; it appears only through a mount.
    EXPECT_FALSE(createDirectory(QStringLiteral("\\Hard Disk")));
    device.writeFile(QStringLiteral("store/Error_Log.txt"), "log");
    EXPECT_FALSE(
        copyFile(QStringLiteral("\\store\\Error_Log.txt"), QStringLiteral("\\Hard Disk\\log.txt"), false));
    // Checks the host folder after the refused calls, in case one failed only after writing
    // something.
    EXPECT_EQ(stickEntries(), QStringList());
    EXPECT_TRUE(resolveCePath(QStringLiteral("\\store\\Error_Log.txt"), Resolve::Existing))
        << "the rest as ever";
}

// Follows the drive through one mount: it appears, takes files, and is gone once unmounted, with
// no new device or profile in between.
TEST_F(MountedDrive, AMountedFileSystemIsTheDriveUntilItIsUnmounted) {
    TestMount mount = TestMount::tmpfs(stick(), 1 << 20);
    // Mounting needs rights that a machine may not grant, so the test is skipped with the reason
    // instead of failing.
    if (!mount.mounted())
        GTEST_SKIP() << mount.failure().toStdString();
    EXPECT_TRUE(isMountPoint(stick()));
    const auto drive = resolveCePath(QStringLiteral("\\hard disk"), Resolve::Existing);
    ASSERT_TRUE(drive);
    EXPECT_EQ(drive->hostPath, stick());
    EXPECT_TRUE(drive->isDirectory);
    // Once mounted, the drive is an existing directory, so making it fails with AlreadyExists,
    // whereas without a mount the same call failed because there was no drive.
    EXPECT_FALSE(createDirectory(QStringLiteral("\\Hard Disk"))) << "the drive exists";
    EXPECT_EQ(lastFileError(), FileError::AlreadyExists);
    ASSERT_TRUE(createDirectory(QStringLiteral("\\Hard Disk\\Export\\")));
    device.writeFile(QStringLiteral("store/Error_Log.txt"), "log");
    // "export" finds the folder Export on the stick, and the new file keeps its own spelling,
    // Log.txt.
    ASSERT_TRUE(copyFile(QStringLiteral("\\store\\Error_Log.txt"),
                         QStringLiteral("\\HARD DISK\\export\\Log.txt"), false));
    QFile copied(stick() + QStringLiteral("/Export/Log.txt"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("log"));
    EXPECT_TRUE(flushToStorage(QStringLiteral("\\Hard Disk\\Export\\Log.txt")));
    // A link on the stick that points off it leads nowhere.
    ASSERT_TRUE(QFile::link(device.root(), stick() + QStringLiteral("/outside")));
    // The link leads to the device's own file root, which is allowed for other paths, but a path
    // on the drive may not leave the mount.
    EXPECT_FALSE(resolveCePath(QStringLiteral("\\Hard Disk\\outside\\store"), Resolve::Existing));

    mount.unmount();
    EXPECT_FALSE(isMountPoint(stick()));
    EXPECT_FALSE(resolveCePath(QStringLiteral("\\Hard Disk\\Export"), Resolve::Existing));
    // Unmounting uncovers the host folder beneath, which must still be empty if the writes really
    // went to the mounted file system.
    EXPECT_EQ(stickEntries(), QStringList()) << "what was copied is on the stick, not in its folder";
}

// Uses a file system of 64 KiB so that a write can run out of space partway through.
TEST_F(MountedDrive, AWholeFileWrittenThroughIsThereOrGoneAgain) {
    TestMount mount = TestMount::tmpfs(stick(), 64 * 1024);
    if (!mount.mounted())
        GTEST_SKIP() << mount.failure().toStdString();
    // First 1000 bytes, then a single one: the file must end up as just "b", with nothing left of
    // the longer content.
    ASSERT_TRUE(writeFileThrough(QStringLiteral("\\Hard Disk\\small.txt"), QByteArray(1000, 'a')));
    ASSERT_TRUE(writeFileThrough(QStringLiteral("\\Hard Disk\\small.txt"), "b"))
        << "an existing file is emptied first";
    QFile small(stick() + QStringLiteral("/small.txt"));
    ASSERT_TRUE(small.open(QIODevice::ReadOnly));
    EXPECT_EQ(small.readAll(), QByteArray("b"));

    // 256 KiB is four times what the drive holds, so the write fails after some of it may have
    // been stored.
    EXPECT_FALSE(writeFileThrough(QStringLiteral("\\Hard Disk\\large.txt"), QByteArray(256 * 1024, 'c')));
    EXPECT_EQ(lastFileError(), FileError::DiskFull);
    EXPECT_EQ(stickEntries(), QStringList{"small.txt"}) << "the part that fitted is taken away again";
    // The missing folder is not made for the file, and the error says that the path is wrong, not
    // the drive full.
    EXPECT_FALSE(writeFileThrough(QStringLiteral("\\Hard Disk\\none\\x.txt"), "x"));
    EXPECT_EQ(lastFileError(), FileError::PathNotFound);
}

// Comparing the device numbers of a folder and its parent, a common way to find mounts, would miss
// this case.
TEST_F(MountedDrive, ABindMountFromTheSameDeviceCountsAsMounted) {
    // The folder's device is its parent's: only the mount table tells.
    device.makeDir(QStringLiteral("elsewhere"));
    TestMount mount = TestMount::bind(device.host(QStringLiteral("elsewhere")), stick());
    if (!mount.mounted())
        GTEST_SKIP() << mount.failure().toStdString();
    EXPECT_TRUE(isMountPoint(stick()));
    EXPECT_TRUE(resolveCePath(QStringLiteral("\\Hard Disk"), Resolve::Existing));
    mount.unmount();
    // The same folder gives a different answer after unmounting, so the mount table has to be
    // looked at afresh and an earlier result cannot be kept.
    EXPECT_FALSE(isMountPoint(stick()));
}
