// CEFile on a device whose internal store takes any name: every operation is the plain platform
// operation on the names as passed, and no mapping file is read, made or removed.
#include "MappedDevice.h"

#include <gtest/gtest.h>

using platform::NamedFile;

namespace {

class UnlimitedDevice : public ::testing::Test, public DeviceTest {
protected:
    UnlimitedDevice() : DeviceTest(kUnlimitedProfile) {}
};

} // namespace

TEST_F(UnlimitedDevice, NamesResolveToThemselves) {
    const QString path = QStringLiteral("\\store\\Labels\\日本語.lbl");
    EXPECT_EQ(CEFile::RealPathName(path, true), path);
    EXPECT_EQ(CEFile::UserPathName(QStringLiteral("\\store\\Labels\\File000001.lbl")),
              QStringLiteral("\\store\\Labels\\File000001.lbl"));
    EXPECT_FALSE(exists(QStringLiteral("store/Labels/QuartzDir.ini")));
}

TEST_F(UnlimitedDevice, FileOperationsUseTheNamesAsPassed) {
    // A user's own file of that name is neither followed nor removed.
    const QByteArray own = utf16le(QStringLiteral("[general]\r\na.txt = b.txt\r\n"));
    dev.writeFile(QStringLiteral("store/Labels/QuartzDir.ini"), own);
    dev.writeFile(QStringLiteral("store/Labels/a.txt"), "a");

    const std::wstring dir = wide(QStringLiteral("\\store\\Labels\\日本語"));
    ASSERT_TRUE(CEFile::CreateDirectoryW(dir.c_str(), nullptr));
    EXPECT_TRUE(isDir(QStringLiteral("store/Labels/日本語")));
    EXPECT_TRUE(CEFile::RemoveDirectoryW(dir.c_str()));

    ASSERT_TRUE(CEFile::CopyFileW(L"\\store\\Labels\\a.txt",
                                  wide(QStringLiteral("\\store\\Labels\\写真.txt")).c_str(), 1));
    EXPECT_EQ(dev.readFile(QStringLiteral("store/Labels/写真.txt")), QByteArray("a"));
    EXPECT_FALSE(CEFile::CopyFileW(L"\\store\\Labels\\missing", L"\\store\\Labels\\c.txt", 0));

    CEFile::Rename(L"\\store\\Labels\\a.txt", L"\\store\\Labels\\c.txt");
    EXPECT_TRUE(exists(QStringLiteral("store/Labels/c.txt")));
    EXPECT_TRUE(CEFile::DeleteFileW(wide(QStringLiteral("\\store\\Labels\\写真.txt")).c_str()));

    CEFile f(wide(QStringLiteral("\\store\\Labels\\月.lbl")).c_str(),
             NamedFile::ModeCreate | NamedFile::ModeWrite);
    EXPECT_EQ(f.RealPathName(), QStringLiteral("\\store\\Labels\\月.lbl"));
    EXPECT_EQ(dev.readFile(QStringLiteral("store/Labels/QuartzDir.ini")), own);
}
