// New files on a drive: nothing made without the drive, the folder made on it, the next free name in
// any letter case, and a failure rather than a replaced file once every name is taken.
#include "platform/core/NewFile.h"

#include "platform/core/FileError.h"
#include "support/TempDevice.h"

#include <QDir>
#include <gtest/gtest.h>

using platform::NewFile;
using platform::writeNewFile;

namespace {

// The first component is the drive, which has to exist already; the second is a folder on it.
const QString kFolder = QStringLiteral("\\Hard Disk\\Export");

// Lists hidden entries too, so a leftover file whose name starts with a dot would be counted.
QStringList entries(const QString& hostFolder) {
    return QDir(hostFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A missing drive has an outcome of its own, apart from Failed, so a caller can tell it from a
// write error.
TEST(NewFile, WithoutTheDriveNothingIsMade) {
    TempDevice device;
    const NewFile result = writeNewFile(kFolder, QStringLiteral("Shot"), QStringLiteral(".png"), "data");
    EXPECT_EQ(result.outcome, NewFile::Outcome::NoDrive);
    // The root must stay empty: making "Hard Disk" as an ordinary folder would put the files on
    // the device instead of the drive.
    EXPECT_EQ(entries(device.root()), QStringList());
}

// Three writes with the same base name, traced against one older file whose name differs in letter
// case.
TEST(NewFile, TheFolderIsMadeAndEachFileGetsTheNextFreeName) {
    TempDevice device;
    device.makeDir(QStringLiteral("Hard Disk"));
    // The host may tell "shot (2).PNG" from "Shot (2).png", but on the device they are one name,
    // so number 2 is taken.
    device.writeFile(QStringLiteral("Hard Disk/Export/shot (2).PNG"), "old");
    QStringList names;
    for (const QByteArray data : {"one", "two", "three"}) {
        const NewFile result = writeNewFile(kFolder, QStringLiteral("Shot"), QStringLiteral(".png"), data);
        ASSERT_EQ(result.outcome, NewFile::Outcome::Written);
        names << result.name;
        EXPECT_EQ(device.readFile(QStringLiteral("Hard Disk/Export/") + result.name), data);
    }
    // The first write finds Shot.png free. The second finds it taken, passes over 2 because of the
    // older file and gets 3. The third gets 4.
    EXPECT_EQ(names, (QStringList{"Shot.png", "Shot (3).png", "Shot (4).png"}));
    EXPECT_EQ(device.readFile(QStringLiteral("Hard Disk/Export/shot (2).PNG")), "old");
}

// Fills every name the function may try and checks that it gives up without touching any of them.
TEST(NewFile, EveryNameTakenFailsAndReplacesNothing) {
    TempDevice device;
    device.writeFile(QStringLiteral("Hard Disk/Export/Shot.png"), "0");
    // The plain name counts as the first, so numbering starts at 2. With a limit of 5 the files
    // would be Shot.png and numbers 2 to 5, five in all.
    for (int n = 2; n <= platform::kMaxNewFileNames; ++n)
        device.writeFile(QStringLiteral("Hard Disk/Export/Shot (%1).png").arg(n), "0");
    const NewFile result = writeNewFile(kFolder, QStringLiteral("Shot"), QStringLiteral(".png"), "new");
    EXPECT_EQ(result.outcome, NewFile::Outcome::Failed);
    // The last error is read before any other file call of the platform can replace it.
    EXPECT_EQ(platform::lastFileError(), platform::FileError::AlreadyExists);
    const QStringList names = entries(device.host(QStringLiteral("Hard Disk/Export")));
    // An unchanged count also shows that no extra or half-made file was left behind.
    EXPECT_EQ(names.size(), platform::kMaxNewFileNames);
    for (const QString& name : names)
        EXPECT_EQ(device.readFile(QStringLiteral("Hard Disk/Export/") + name), "0") << name.toStdString();
}

// The drive is there, since writing the file made "Hard Disk", so the outcome is Failed and not
// NoDrive. The file that blocks the folder is kept as it was.
TEST(NewFile, AFileInTheFolderPlaceFails) {
    TempDevice device;
    device.writeFile(QStringLiteral("Hard Disk/Export"), "not a folder");
    const NewFile result = writeNewFile(kFolder, QStringLiteral("Shot"), QStringLiteral(".png"), "data");
    EXPECT_EQ(result.outcome, NewFile::Outcome::Failed);
    EXPECT_EQ(device.readFile(QStringLiteral("Hard Disk/Export")), "not a folder");
}

} // namespace
