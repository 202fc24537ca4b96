// A program of the device on the shared support library alone: it links nothing else of ours, so
// everything here crosses the library's boundary (exceptions, virtual calls both ways, statics).
#include "files/CEFile.h"
#include "files/CIniFile.h"
#include "files/CLanguageIni.h"
#include "files/CPathSeparator.h"
#include "printer/CEPrinter.h"
#include "printer/CEXYCutterDisplayDriver.h"
#include "system/CESystem.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fresh device folder, made current before the library first asks for one.
class SharedLibrary : public ::testing::Test {
protected:
    SharedLibrary() {
        QDir(device.path()).mkdir(QStringLiteral("fs"));
        qputenv("QMT_DEVICE", device.path().toLocal8Bit());
    }
    QTemporaryDir device;
};

TEST_F(SharedLibrary, AFileExceptionFromInsideIsCaughtByItsType) {
    try {
        CEFile file(L"\\store\\missing.txt", platform::NamedFile::ModeRead);
        FAIL() << "opened a missing file";
    } catch (const platform::FileException& e) {
        EXPECT_NE(e.cause(), platform::FileError::None);
    }
}

// A program's settings file whose every lookup finds "42": the library's own typed reads go through it.
class Answering : public CIniFile {
public:
    using CIniFile::GetStringValue;
    QString GetStringValue(const QString&) override { return QStringLiteral("42"); }
};

TEST_F(SharedLibrary, TheLibrarysCallsReachAProgramsOverride) {
    Answering ini;
    int value = 0;
    EXPECT_TRUE(ini.GetIntValue(L"anything", value));
    EXPECT_EQ(value, 42);
}

// A program's display driver behind a device context.
class RecordingDriver : public platform::DisplayDriver {
public:
    int escape(int code, QByteArrayView input) override {
        codes.append(code);
        bytes += input.toByteArray();
        return 1;
    }
    QList<int> codes;
    QByteArray bytes;
};

TEST_F(SharedLibrary, TheCutterEscapesReachAProgramsDisplayDriver) {
    const auto driver = std::make_shared<RecordingDriver>();
    const platform::DisplayContextHandle dc = platform::openDisplayContext(driver);
    EXPECT_EQ(CEXYCutterDisplayDriver::XYCutMoveTo(dc, CPoint{1, -1}), 1);
    EXPECT_EQ(driver->codes.size(), 1);
    EXPECT_EQ(driver->bytes, QByteArray("\x01\x00\x00\x00\xFF\xFF\xFF\xFF", 8));
    platform::closeDisplayContext(dc);
    EXPECT_EQ(CEXYCutterDisplayDriver::StartCutPage(-1), -1);
}

TEST_F(SharedLibrary, TheFacadeAndTheSystemServicesWorkWithoutADriver) {
    EXPECT_EQ(GetCEPrinterObject(), nullptr);
    CEPrinter::Create();
    ASSERT_NE(GetCEPrinterObject(), nullptr);
    EXPECT_EQ(CEPrinter::GetPrinterType(), eOrlanPrinterTypeQRL48);
    CEPrinter::Destroy();
    EXPECT_EQ(GetCEPrinterObject(), nullptr);

    CESystem::SetRegistryInt(platform::RegistryRoot::LocalMachine, QStringLiteral("Software\\Test"),
                             QStringLiteral("N"), -5);
    int n = 0;
    EXPECT_TRUE(CESystem::GetRegistryInt(platform::RegistryRoot::LocalMachine,
                                         QStringLiteral("Software\\Test"), QStringLiteral("N"), n));
    EXPECT_EQ(n, -5);
    EXPECT_EQ(CESystem::StripTrailingDirSep(QStringLiteral("\\a\\")), QStringLiteral("\\a"));

    CPathSeparator path(QStringLiteral("a\\b"));
    QString part;
    EXPECT_TRUE(path.GetNextFileOrDirDown(part));
    EXPECT_EQ(part, QStringLiteral("a"));
    CLanguageIni catalogue;
    EXPECT_EQ(catalogue.NumLanguages(), 0);
}

} // namespace
