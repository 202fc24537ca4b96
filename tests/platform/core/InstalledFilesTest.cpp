// The program's installed files in the program's folder: found and read beneath the device's own
// files, never written, replaced, moved or deleted, and nowhere else.
#include "platform/core/FileHandle.h"
#include "platform/core/FileStatus.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Library.h"
#include "platform/core/PathResolver.h"
#include "support/TempDevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A device with its program folder \Boot, and an application folder holding languages.ini and a
// language library.
class InstalledFiles : public ::testing::Test {
protected:
    // The profile text has to be fixed when the device is constructed, which is before SetUp runs,
    // so a derived fixture can choose another program path by passing its own text here.
    explicit InstalledFiles(const QString& profile = {}) : dev(profile) {}

    // Runs before each test and fills the application folder first, then registers it. The
    // device's own program folder is not made here: each test makes it, because installed files
    // show only when the device has that folder.
    void SetUp() override {
        write(app.path() + "/languages.ini", "installed");
        write(app.path() + "/EN_QMTDiagnostic.dll", "library");
        // A folder among the installed files, so that a test can show that folders are not passed
        // on to the device.
        QDir(app.path()).mkdir("sub");
        setLibraryFolder(app.path());
    }
    // The library folder is set through a free function and outlives the fixture object. Without
    // this reset a later test in the same process would still be pointed at a temporary folder
    // that has been removed.
    void TearDown() override { setLibraryFolder({}); }

    // ASSERT_TRUE returns from this helper only, so a failed open records a failure but SetUp goes
    // on. The bytes reach the disk when f closes at the end of the scope.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Opens through the CE path layer and returns at most 64 bytes. A file that does not open
    // gives the text "(not open)", so a failure cannot be mistaken for an empty file.
    static QByteArray read(const QString& cePath) {
        FileHandle h = FileHandle::open(cePath, FileHandle::Read, FileHandle::ShareRead,
                                        FileHandle::Creation::OpenExisting);
        if (!h.isOpen())
            return "(not open)";
        QByteArray bytes(64, '\0');
        // Cuts the buffer to the count that was read: "installed" leaves 9 of the 64 bytes.
        bytes.resize(h.read(bytes.data(), bytes.size()));
        return bytes;
    }
    // Reads the host file directly, past the path layer under test, so a change on disk shows even
    // if that layer would report something else.
    QByteArray installedBytes() const {
        QFile f(app.path() + "/languages.ini");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TempDevice dev;
    QTemporaryDir app;
};

} // namespace

// Checks that resolving, reading, searching and status agree on an installed file, and that names
// come back as they are spelled on disk, not as they were asked for.
TEST_F(InstalledFiles, ShowInTheProgramFolderWithoutRegardToCase) {
    dev.makeDir("Boot");
    const auto r = resolveCePath("\\boot\\LANGUAGES.INI", Resolve::Existing);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->hostPath, app.path() + "/languages.ini");
    EXPECT_TRUE(r->exists);
    EXPECT_TRUE(r->installed);
    EXPECT_EQ(read("\\Boot\\languages.ini"), "installed");

    const auto exact = findFirstEntry("\\Boot\\languages.ini");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->name, "languages.ini");
    EXPECT_FALSE(exact->isDirectory);
    // The star stands for "EN_" and the rest matches in lower case, so the wildcard search also
    // ignores case among the installed files.
    const auto library = findFirstEntry("\\BOOT\\*qmtdiagnostic.dll");
    ASSERT_TRUE(library);
    EXPECT_EQ(library->name, "EN_QMTDiagnostic.dll");
    const auto status = fileStatus("\\Boot\\languages.ini");
    ASSERT_TRUE(status);
    // Installed files report read-only even though the host file was made writable; the flag comes
    // from where the file lies, not from its host mode.
    EXPECT_TRUE(status->readOnly);
    EXPECT_EQ(status->size, 9);
}

// The device's file differs from the installed one in letter case alone, which is enough to hide
// it. Resolving, reading, searching and status must all pick the device's file.
TEST_F(InstalledFiles, TheDevicesOwnFileComesFirst) {
    dev.writeFile("Boot/Languages.ini", "device");
    const auto r = resolveCePath("\\Boot\\languages.ini", Resolve::Existing);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->installed);
    EXPECT_EQ(read("\\Boot\\languages.ini"), "device");
    // The pattern fits both files, so the capital L in the result is what proves that the device's
    // entry was chosen.
    EXPECT_EQ(findFirstEntry("\\Boot\\*.ini")->name, "Languages.ini");
    EXPECT_FALSE(fileStatus("\\Boot\\languages.ini")->readOnly);
}

// Tries the ways to change an installed file, checks the error of each, and then confirms that
// reading and copying out still work.
TEST_F(InstalledFiles, CanBeReadAndCopiedButNeverChanged) {
    dev.makeDir("Boot");
    dev.makeDir("store");
    using C = FileHandle::Creation;
    // Each pair asks for a change either through its access or through its creation mode. The last
    // one asks for read access only, yet truncating would empty the file, so a check of the access
    // bits alone would let it through.
    const std::pair<unsigned, C> writes[] = {
        {FileHandle::Write, C::OpenExisting},
        {FileHandle::Read | FileHandle::Write, C::OpenAlways},
        {FileHandle::Write, C::CreateAlways},
        {FileHandle::Read, C::TruncateExisting},
    };
    for (const auto& [access, creation] : writes) {
        EXPECT_FALSE(
            FileHandle::open("\\Boot\\languages.ini", access, FileHandle::ShareNone, creation).isOpen())
            << int(creation);
        EXPECT_EQ(lastFileError(), FileError::AccessDenied) << int(creation);
    }
    // An installed file counts as an existing name, so CreateNew fails for that reason before the
    // question of write access matters.
    EXPECT_FALSE(
        FileHandle::open("\\Boot\\languages.ini", FileHandle::Write, FileHandle::ShareNone, C::CreateNew)
            .isOpen());
    EXPECT_EQ(lastFileError(), FileError::AlreadyExists);
    // OpenAlways is allowed with read access because the file exists and nothing has to be made;
    // the same mode with write access was refused above.
    EXPECT_TRUE(
        FileHandle::open("\\Boot\\languages.ini", FileHandle::Read, FileHandle::ShareRead, C::OpenAlways)
            .isOpen());

    EXPECT_FALSE(deleteFile("\\Boot\\languages.ini"));
    EXPECT_EQ(lastFileError(), FileError::AccessDenied);
    // Moving takes the file away from its old name, so an installed file is refused as a source as
    // well as a target.
    EXPECT_FALSE(moveFile("\\Boot\\languages.ini", "\\Boot\\moved.ini"));
    EXPECT_EQ(lastFileError(), FileError::AccessDenied);
    dev.writeFile("store/other.ini", "other");
    EXPECT_FALSE(copyFile("\\store\\other.ini", "\\Boot\\languages.ini", false));
    EXPECT_EQ(lastFileError(), FileError::AccessDenied);
    // A move onto an installed file reports the name as taken, while the copy onto it just above
    // reports denied access. Callers that tell the two errors apart depend on this.
    EXPECT_FALSE(moveFile("\\store\\other.ini", "\\Boot\\languages.ini"));
    EXPECT_EQ(lastFileError(), FileError::AlreadyExists);
    // Looks at the host file after all the refused calls, since a call could return an error and
    // still have done damage.
    EXPECT_EQ(installedBytes(), "installed");

    // Copying out only reads the installed file, and the copy is an ordinary file of the device.
    EXPECT_TRUE(copyFile("\\Boot\\languages.ini", "\\store\\copy.ini", true));
    EXPECT_EQ(dev.readFile("store/copy.ini"), "installed");
}

TEST_F(InstalledFiles, ShowOnlyAsFilesOfTheProgramFolderTheDeviceHas) {
    // Has to come before the folders are made: the library folder is already registered, yet
    // nothing shows while the device has no \Boot.
    EXPECT_FALSE(resolveCePath("\\Boot\\languages.ini", Resolve::Existing)) << "no program folder";
    dev.makeDir("Boot/Other");
    dev.makeDir("store");
    // The paths cover the root, another folder, a folder below the program folder, an installed
    // folder, a missing name and two patterns. The last pattern would match just the installed
    // folder "sub", so it must find nothing.
    for (const char* path : {"\\languages.ini", "\\store\\languages.ini", "\\Boot\\Other\\languages.ini",
                             "\\Boot\\sub", "\\Boot\\missing.ini", "\\store\\*.ini", "\\Boot\\s*"}) {
        EXPECT_FALSE(resolveCePath(path, Resolve::Existing)) << path;
        EXPECT_FALSE(findFirstEntry(path)) << path;
    }
}

namespace {

// The same installed files on a device whose profile puts the program in a different folder.
class InstalledFilesElsewhere : public InstalledFiles {
protected:
    // Only the folder part of this path matters to the test: Diag.exe itself is not made, and the
    // installed files still show in \Flash\Apps.
    InstalledFilesElsewhere() : InstalledFiles("[device]\nprogram = \\Flash\\Apps\\Diag.exe\n") {}
};

} // namespace

// \Boot exists here and still shows nothing, so the place follows the profile and is not a fixed
// name. The folder is made as flash/apps to show that the profile's path is matched without regard
// to case.
TEST_F(InstalledFilesElsewhere, FollowTheProgramsFolder) {
    dev.makeDir("Boot");
    dev.makeDir("flash/apps");
    EXPECT_FALSE(resolveCePath("\\Boot\\languages.ini", Resolve::Existing));
    EXPECT_EQ(read("\\Flash\\Apps\\languages.ini"), "installed");
}
