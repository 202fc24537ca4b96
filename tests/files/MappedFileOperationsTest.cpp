// CEFile objects and the mapping-aware file operations on a device whose internal store keeps only
// 8-bit names: the platform sees stored names, and the mapping files follow every change.
#include "MappedDevice.h"
#include "platform/core/FileException.h"

#include <gtest/gtest.h>

using platform::FileError;
using platform::FileException;
using platform::NamedFile;

namespace {

// Host path of the mapping file for \store\Labels. It appears with the first registered name and
// goes with the last, so a test that finds it missing knows that no entry is left.
const QString kMapping = QStringLiteral("store/Labels/QuartzDir.ini");

// Each test builds its own device through DeviceTest, so numbering in \store\Labels starts at
// File000001 every time.
class MappedFileOperations : public ::testing::Test, public DeviceTest {
protected:
    MappedFileOperations() : DeviceTest(kLimitedProfile) {}

    // Creates `user` through CEFile with `content`; its real path.
    static QString create(const QString& user, const QByteArray& content) {
        CEFile f(wide(user).c_str(), NamedFile::ModeCreate | NamedFile::ModeWrite);
        f.Write(content.constData(), content.size());
        // The path must be asked for while the file is open, because it is empty after closing.
        // The return value is made before f is destroyed, and f then closes the file.
        return f.RealPathName();
    }
};

} // namespace

TEST_F(MappedFileOperations, OpensThroughTheStoredNameAndReportsTheRealPath) {
    const QString user = QStringLiteral("\\store\\Labels\\日本語.lbl");
    EXPECT_EQ(create(user, "label"), QStringLiteral("\\store\\Labels\\File000001.lbl"));
    EXPECT_EQ(dev.readFile(QStringLiteral("store/Labels/File000001.lbl")), QByteArray("label"));

    CEFile f;
    EXPECT_EQ(f.RealPathName(), QString());
    // The name is found in any letter case. The result keeps the folders as the caller wrote them,
    // while the last part is the stored name as the mapping file has it, so the extension is .lbl
    // again and not .LBL.
    ASSERT_TRUE(f.Open(wide(QStringLiteral("\\STORE\\labels\\日本語.LBL")).c_str(), NamedFile::ModeRead));
    EXPECT_EQ(f.RealPathName(), QStringLiteral("\\STORE\\labels\\File000001.lbl"));
    EXPECT_EQ(f.GetLength(), 5);
    f.Close();
    EXPECT_EQ(f.RealPathName(), QString()) << "nothing open";

    FileException error;
    EXPECT_FALSE(
        f.Open(wide(QStringLiteral("\\store\\Labels\\未知.lbl")).c_str(), NamedFile::ModeRead, &error));
    EXPECT_EQ(error.cause(), FileError::FileNotFound);
    EXPECT_FALSE(exists(QStringLiteral("store/Labels/File000002.lbl")));
    EXPECT_EQ(storedName(kMapping, QStringLiteral("未知.lbl")), QString())
        << "opening to read registers nothing";
}

TEST_F(MappedFileOperations, TheOpeningConstructorRaises) {
    try {
        CEFile f(wide(QStringLiteral("\\store\\none\\日.lbl")).c_str(),
                 NamedFile::ModeCreate | NamedFile::ModeWrite);
        FAIL() << "opened a file in a missing folder";
    } catch (const FileException& e) {
        // The missing folder decides the cause, so it is PathNotFound and not FileNotFound as for
        // an unknown name in an existing folder.
        EXPECT_EQ(e.cause(), FileError::PathNotFound);
        EXPECT_EQ(e.fileName(), QStringLiteral("\\store\\none\\日.lbl")) << "no folder, no mapping file";
    }
}

TEST_F(MappedFileOperations, StatusOfAMappedName) {
    create(QStringLiteral("\\store\\Labels\\日.lbl"), "12345");
    platform::FileStatus status;
    ASSERT_TRUE(CEFile::GetStatus(wide(QStringLiteral("\\store\\Labels\\日.lbl")).c_str(), status));
    EXPECT_EQ(status.size, 5);
    EXPECT_FALSE(status.isDirectory);
    EXPECT_FALSE(CEFile::GetStatus(wide(QStringLiteral("\\store\\Labels\\月.lbl")).c_str(), status));
    // The file exists here because the first name is registered, so the second half decides. The
    // first half keeps the check valid if there were no mapping file at all.
    EXPECT_FALSE(exists(kMapping) && !storedName(kMapping, QStringLiteral("月.lbl")).isEmpty());
}

TEST_F(MappedFileOperations, CreatesAndRemovesAMappedFolder) {
    const std::wstring dir = wide(QStringLiteral("\\store\\Labels\\日本語"));
    ASSERT_TRUE(CEFile::CreateDirectoryW(dir.c_str(), nullptr));
    EXPECT_TRUE(isDir(QStringLiteral("store/Labels/File000001")));
    EXPECT_EQ(storedName(kMapping, QStringLiteral("日本語")), QStringLiteral("File000001"));

    // The folder is still on the disk as File000001. If the failed call removed the entry, nothing
    // would lead from the user's name to that folder any more.
    EXPECT_FALSE(CEFile::CreateDirectoryW(dir.c_str(), nullptr)) << "it exists";
    EXPECT_EQ(storedName(kMapping, QStringLiteral("日本語")), QStringLiteral("File000001"))
        << "the existing folder keeps its entry";

    EXPECT_FALSE(CEFile::CreateDirectoryW(wide(QStringLiteral("\\store\\none\\日")).c_str(), nullptr));
    EXPECT_FALSE(exists(QStringLiteral("store/none/QuartzDir.ini")));
    EXPECT_FALSE(exists(QStringLiteral("store/QuartzDir.ini"))) << "the failed creation leaves no entry";

    // Removing the folder also removes its entry, which was the last one, so the mapping file goes
    // too. The second attempt then finds neither a folder nor an entry.
    EXPECT_TRUE(CEFile::RemoveDirectoryW(dir.c_str()));
    EXPECT_FALSE(exists(QStringLiteral("store/Labels/File000001")));
    EXPECT_FALSE(exists(kMapping));
    EXPECT_FALSE(CEFile::RemoveDirectoryW(dir.c_str()));
}

TEST_F(MappedFileOperations, CopiesToAMappedName) {
    dev.writeFile(QStringLiteral("store/a.txt"), "first");
    dev.writeFile(QStringLiteral("store/b.txt"), "second");
    const std::wstring target = wide(QStringLiteral("\\store\\Labels\\写真.txt"));
    ASSERT_TRUE(CEFile::CopyFileW(L"\\store\\a.txt", target.c_str(), 0));
    EXPECT_EQ(dev.readFile(QStringLiteral("store/Labels/File000001.txt")), QByteArray("first"));

    // A last argument of 1 refuses to overwrite. Whether the copy fails for this reason or for a
    // missing source, the target File000001.txt is still there and needs its entry.
    EXPECT_FALSE(CEFile::CopyFileW(L"\\store\\b.txt", target.c_str(), 1)) << "fail-if-exists";
    EXPECT_EQ(dev.readFile(QStringLiteral("store/Labels/File000001.txt")), QByteArray("first"));
    EXPECT_EQ(storedName(kMapping, QStringLiteral("写真.txt")), QStringLiteral("File000001.txt"));

    EXPECT_FALSE(CEFile::CopyFileW(L"\\store\\missing.txt", target.c_str(), 0));
    EXPECT_EQ(storedName(kMapping, QStringLiteral("写真.txt")), QStringLiteral("File000001.txt"))
        << "a failed copy onto an existing file keeps its entry";

    // Overwriting goes to the stored name already registered and takes no new number.
    ASSERT_TRUE(CEFile::CopyFileW(L"\\store\\b.txt", target.c_str(), 0));
    EXPECT_EQ(dev.readFile(QStringLiteral("store/Labels/File000001.txt")), QByteArray("second"));
}

TEST_F(MappedFileOperations, AFailedCopyToANewNameLeavesNoEntry) {
    // The target name has to be registered before the copy can be tried, so a failure must take
    // the new entry out again. It was the only entry, hence no mapping file remains.
    EXPECT_FALSE(CEFile::CopyFileW(L"\\store\\missing.txt",
                                   wide(QStringLiteral("\\store\\Labels\\新.txt")).c_str(), 0));
    EXPECT_FALSE(exists(kMapping));
    dev.writeFile(QStringLiteral("store/a.txt"), "a");
    // This registers a name without creating a file. The mapping file therefore outlives the next
    // failed copy and can show that just the new name was taken out. The number is 1 because the
    // earlier failure left no counter behind.
    CEFile::RealPathName(QStringLiteral("\\store\\Labels\\旧.txt"), true);
    EXPECT_FALSE(CEFile::CopyFileW(L"\\store\\missing.txt",
                                   wide(QStringLiteral("\\store\\Labels\\新.txt")).c_str(), 1));
    EXPECT_EQ(storedName(kMapping, QStringLiteral("新.txt")), QString());
    EXPECT_EQ(storedName(kMapping, QStringLiteral("旧.txt")), QStringLiteral("File000001.txt"));

    // The source is only looked up and never registered, so an unknown source name leaves no
    // trace.
    EXPECT_FALSE(
        CEFile::CopyFileW(wide(QStringLiteral("\\store\\Labels\\無.txt")).c_str(), L"\\store\\b.txt", 0));
    EXPECT_EQ(storedName(kMapping, QStringLiteral("無.txt")), QString()) << "nor for a missing source";
}

TEST_F(MappedFileOperations, DeletesAMappedFileAndItsEntry) {
    const QString a = QStringLiteral("\\store\\Labels\\甲.lbl");
    const QString b = QStringLiteral("\\store\\Labels\\乙.lbl");
    create(a, "a");
    create(b, "b");
    // The entry goes together with the file, but the second name keeps the mapping file alive. The
    // repeated delete finds no file, returns false and leaves the other entry alone.
    EXPECT_TRUE(CEFile::DeleteFileW(wide(a).c_str()));
    EXPECT_FALSE(exists(QStringLiteral("store/Labels/File000001.lbl")));
    EXPECT_EQ(storedName(kMapping, QStringLiteral("甲.lbl")), QString());
    EXPECT_FALSE(CEFile::DeleteFileW(wide(a).c_str()));
    EXPECT_EQ(storedName(kMapping, QStringLiteral("乙.lbl")), QStringLiteral("File000002.lbl"));

    {
        // The entry may go only after the platform has really deleted the file. The inner scope
        // closes the file, so that the Remove after it can succeed.
        CEFile open(wide(b).c_str(), NamedFile::ModeRead);
        EXPECT_FALSE(CEFile::DeleteFileW(wide(b).c_str())) << "an open file cannot go";
        EXPECT_EQ(storedName(kMapping, QStringLiteral("乙.lbl")), QStringLiteral("File000002.lbl"));
    }
    CEFile::Remove(wide(b).c_str());
    EXPECT_FALSE(exists(QStringLiteral("store/Labels/File000002.lbl")));
    EXPECT_FALSE(exists(kMapping));

    dev.writeFile(QStringLiteral("store/Labels/plain.lbl"), "p");
    EXPECT_TRUE(CEFile::DeleteFileW(L"\\store\\Labels\\plain.lbl"));
    EXPECT_FALSE(exists(QStringLiteral("store/Labels/plain.lbl")));
}

TEST_F(MappedFileOperations, RenamesBetweenMappedAndPlainNames) {
    const QString mapped = QStringLiteral("\\store\\Labels\\日.lbl");
    create(mapped, "x");
    // Moving to a plain name drops the only entry and with it the mapping file and its counter.
    // That is why the rename back to a mapped name gets File000001 once more.
    CEFile::Rename(wide(mapped).c_str(), L"\\store\\Labels\\plain.lbl");
    EXPECT_TRUE(exists(QStringLiteral("store/Labels/plain.lbl")));
    EXPECT_FALSE(exists(QStringLiteral("store/Labels/File000001.lbl")));
    EXPECT_FALSE(exists(kMapping));

    CEFile::Rename(L"\\store\\Labels\\plain.lbl", wide(QStringLiteral("\\store\\Labels\\月.lbl")).c_str());
    EXPECT_EQ(dev.readFile(QStringLiteral("store/Labels/File000001.lbl")), QByteArray("x"));
    EXPECT_EQ(storedName(kMapping, QStringLiteral("月.lbl")), QStringLiteral("File000001.lbl"));

    // Rename reports failure by an exception and not by a return value. The entries must be the
    // same afterwards as before.
    EXPECT_THROW(
        CEFile::Rename(wide(QStringLiteral("\\store\\Labels\\無.lbl")).c_str(), L"\\store\\Labels\\y.lbl"),
        FileException);
    EXPECT_EQ(storedName(kMapping, QStringLiteral("月.lbl")), QStringLiteral("File000001.lbl"));
    EXPECT_EQ(storedName(kMapping, QStringLiteral("無.lbl")), QString()) << "a missing file gets no entry";
}

TEST_F(MappedFileOperations, ARenameThatOnlyChangesLetterCaseKeepsTheEntry) {
    create(QStringLiteral("\\store\\Labels\\Ωmega日.lbl"), "x");
    // Both names lead to one entry, because lookups ignore letter case. Removing the old name
    // after registering the new one would delete the entry still in use and leave File000001.lbl
    // without its user name.
    CEFile::Rename(wide(QStringLiteral("\\store\\Labels\\Ωmega日.lbl")).c_str(),
                   wide(QStringLiteral("\\store\\Labels\\ωMEGA日.lbl")).c_str());
    EXPECT_EQ(storedName(kMapping, QStringLiteral("ωmega日.lbl")), QStringLiteral("File000001.lbl"));
    EXPECT_TRUE(exists(QStringLiteral("store/Labels/File000001.lbl")));
}
