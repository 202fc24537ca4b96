// Start-up: where the language prefix comes from, which library is loaded, and the end of the
// application when no library loads.
#include "app/CDiagnosticApp.h"
#include "app/CMainMenuDlg.h"
#include "platform/core/Registry.h"
#include "platform/core/ResourceSource.h"
#include "support/ScreenHarness.h"
#include "support/TempDevice.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Key under LocalMachine that holds the LanguagePrefix value. registryPrefix() writes the value,
// and one case creates the key without it to tell a missing value from an empty one.
const QString kLocalSetup = QStringLiteral("Software\\KTX\\SysSetup\\LocalSetup");

// Each case fills the language sources it needs (settings file, registry value or neither) and
// then runs the application's own steps against a private library folder. Which library was loaded
// is told by its file name, so a copy under another name counts as another library.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A library folder of this test's own: the English library, and the German one under the names
        // the cases need.
        addLibrary("EN_", "EN_QMTDiagnostic.dll");
        addLibrary("DE_", "DE_QMTDiagnostic.dll");
        addLibrary("JA_", "JA_QMTDiagnostic.dll");
        // The German library under a French name is enough, since the cases compare file names. No
        // IT_ library is added, which makes IT_ the prefix for a missing one.
        addLibrary("DE_", "FR_QMTDiagnostic.dll");
        // Libraries now load from the temporary folder, so a case can delete the English one
        // without touching the application's own.
        platform::setLibraryFolder(libraries.path());
    }

    void addLibrary(const char* from, const QString& as) const {
        // QFile::copy does not overwrite, so a name can be added once per case, and a subfolder
        // named in `as` must exist beforehand. A failed assertion here leaves this helper but not
        // the calling test.
        ASSERT_TRUE(QFile::copy(ScreenHarness::appLibraryFolder() + u'/' + from + "QMTDiagnostic.dll",
                                libraries.path() + u'/' + as));
    }
    void settings(const QString& text) const { device.writeFile("store/systemsettings.ini", utf16le(text)); }
    void registryPrefix(const QString& value) const {
        platform::RegistryKey key =
            platform::RegistryKey::create(platform::RegistryRoot::LocalMachine, kLocalSetup);
        // The two zero bytes are the UTF-16 terminator and count in the size written. An empty
        // prefix therefore still stores a value, which start-up treats differently from no value
        // at all.
        const QByteArray bytes = utf16le(value, false) + QByteArray(2, '\0');
        ASSERT_TRUE(key.write("LanguagePrefix", platform::RegistryType::Text, bytes.constData(),
                              static_cast<std::uint32_t>(bytes.size())));
    }
    // The file name of the library that start-up's language steps load.
    QString loadedLibrary() {
        // The prefix is looked up anew on each call, so a case can change a source or the folder
        // and call again on the same application.
        app.LoadLanguageResources(app.GetLanguagePrefix());
        EXPECT_EQ(platform::resourceSource(), app.LanguageDll());
        return QFileInfo(platform::libraryPath(app.LanguageDll())).fileName();
    }

    // Members are destroyed in reverse order: the application and the harness go first, while the
    // library folder and the device still exist.
    TempDevice device;
    QTemporaryDir libraries;
    ScreenHarness harness;
    CDiagnosticApp app;
};

TEST_F(StartupTest, TheSettingsFileComesFirst) {
    settings("[general]\r\nlanguageprefix=DE_\r\n");
    // The registry names a different library, so getting DE_ shows that the file wins and not
    // merely that both sources agree.
    registryPrefix("FR_");
    EXPECT_EQ(app.GetLanguagePrefix(), "DE_");
    EXPECT_EQ(loadedLibrary(), "DE_QMTDiagnostic.dll");
}

TEST_F(StartupTest, TheKeyIsLookedUpInTheLastSectionOfTheFile) {
    // The key stands in [display], but [network] is the last section, so it is not found. With no
    // registry value either, the prefix ends as EN_.
    settings("[display]\r\nlanguageprefix=DE_\r\n[network]\r\nhost=printer\r\n");
    EXPECT_EQ(app.GetLanguagePrefix(), "EN_");
}

TEST_F(StartupTest, TheRegistryServesWhenTheFileHasNoPrefix) {
    // No file, a file without the key, and a key with an empty value all lead to the registry. The
    // null entry has to come first, because the later rounds leave a settings file on the device.
    const char* files[] = {nullptr, "[general]\r\nbrightness=3\r\n", "[general]\r\nlanguageprefix=\r\n"};
    for (const char* file : files) {
        if (file)
            settings(file);
        registryPrefix("FR_");
        EXPECT_EQ(loadedLibrary(), "FR_QMTDiagnostic.dll") << (file ? file : "no file");
    }
}

TEST_F(StartupTest, WithoutEitherSourceTheEnglishLibraryLoads) {
    EXPECT_EQ(app.GetLanguagePrefix(), "EN_");
    EXPECT_EQ(loadedLibrary(), "EN_QMTDiagnostic.dll");
    platform::RegistryKey::create(platform::RegistryRoot::LocalMachine, kLocalSetup); // key without the value
    EXPECT_EQ(app.GetLanguagePrefix(), "EN_");
    // An over-long value is treated as absent, not cut to 255 characters, which would give a
    // prefix of X's.
    registryPrefix(QString(300, u'X')); // longer than the 255 characters the buffer holds
    EXPECT_EQ(app.GetLanguagePrefix(), "EN_");
}

TEST_F(StartupTest, AnEmptyRegistryValueTriesTheBaseNameFirst) {
    // Present but empty is not the same as missing: the prefix stays empty and no EN_ is put in
    // its place. The name tried is then plain QMTDiagnostic.dll, which does not exist yet, so the
    // first load falls back to English.
    registryPrefix("");
    EXPECT_EQ(app.GetLanguagePrefix(), "");
    EXPECT_EQ(loadedLibrary(), "EN_QMTDiagnostic.dll");
    addLibrary("DE_", "QMTDiagnostic.dll");
    EXPECT_EQ(loadedLibrary(), "QMTDiagnostic.dll");
}

TEST_F(StartupTest, AMissingLibraryFallsBackToEnglishSilently) {
    registryPrefix("IT_");
    EXPECT_EQ(loadedLibrary(), "EN_QMTDiagnostic.dll");
    EXPECT_TRUE(harness.boxes().isEmpty());
}

TEST_F(StartupTest, APrefixThatLeavesTheFolderCountsAsMissing) {
    // A German library one folder up and one in a subfolder, where the bad prefixes would find them.
    QDir(libraries.path()).mkdir("sub");
    addLibrary("DE_", "sub/DE_QMTDiagnostic.dll");
    // The inner folder lies inside the library folder, so "../DE_" would lead from it to the
    // German library that SetUp copied. Finding the English one shows that the path was not
    // followed.
    QTemporaryDir inner(libraries.path() + "/innerXXXXXX");
    platform::setLibraryFolder(inner.path());
    // The fallback needs an English library in the folder now in use, as the one in the outer
    // folder no longer counts.
    ASSERT_TRUE(
        QFile::copy(libraries.path() + "/EN_QMTDiagnostic.dll", inner.path() + "/EN_QMTDiagnostic.dll"));
    const QString prefixes[] = {"../DE_",
                                "../sub/DE_",
                                "..\\DE_",
                                "/DE_",
                                "sub/DE_",
                                QStringLiteral("DE_\u0001"),
                                libraries.path() + "/DE_"};
    for (const QString& prefix : prefixes) {
        settings("languageprefix=" + prefix + "\r\n");
        EXPECT_EQ(loadedLibrary(), "EN_QMTDiagnostic.dll") << prefix.toStdString();
    }
}

TEST_F(StartupTest, LoadingAgainReleasesTheLibraryHeldAndKeepsNullOnlyWhenBothFail) {
    app.LoadLanguageResources("DE_");
    platform::LibraryHandle first = app.LanguageDll();
    ASSERT_NE(first, nullptr);
    app.LoadLanguageResources("FR_");
    EXPECT_EQ(QFileInfo(platform::libraryPath(app.LanguageDll())).fileName(), "FR_QMTDiagnostic.dll");
    // With the fallback gone, IT_ fails and so does English. The French library loaded before must
    // not stay behind: both the handle and the resource source become null.
    QFile::remove(libraries.path() + "/EN_QMTDiagnostic.dll");
    app.LoadLanguageResources("IT_");
    EXPECT_EQ(app.LanguageDll(), nullptr);
    EXPECT_EQ(platform::resourceSource(), nullptr);
}

TEST_F(StartupTest, StartUpRunsTheMenuInTheSettingsFilesLanguageAndEndsWhenItCloses) {
    struct Case {
        const char* prefix;
        const char* title;
        const char* exit;
    };
    const Case cases[] = {
        {"DE_", "Service und Diagnose", "Beenden"},
        {"JA_", "サービス・診断", "終了"},
    };
    for (const Case& c : cases) {
        settings(QStringLiteral("[general]\r\nlanguageprefix=%1\r\n").arg(c.prefix));
        // The menu runs inside initInstance(), so the handler has to be registered before that
        // call, and the reference to `c` is still valid when it runs.
        harness.whenOpened(CMainMenuDlg::IDD, [&c](platform::ui::Dialog& menu) {
            const auto* title = menu.window()->findChild<QLabel*>(QStringLiteral("title"));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text(), QString::fromUtf8(c.title)) << c.prefix;
            EXPECT_EQ(menu.control(1034).text(), QString::fromUtf8(c.exit)) << c.prefix;
            EXPECT_TRUE(ScreenHarness::press(menu, 1034));
        });
        // False is also the result of a normal run: the menu has opened and closed by the time the
        // call returns, and no main window remains.
        EXPECT_FALSE(app.initInstance());
        EXPECT_EQ(QFileInfo(platform::libraryPath(app.LanguageDll())).fileName(),
                  QString::fromLatin1(c.prefix) + "QMTDiagnostic.dll");
        EXPECT_EQ(app.mainWindow(), nullptr);
    }
    // One menu for each language, and no other screen.
    EXPECT_EQ(harness.openedScreens(), QList<unsigned>(std::size(cases), CMainMenuDlg::IDD));
    EXPECT_EQ(app.registryKey(), "Local AppWizard-Generated Applications");
}

TEST_F(StartupTest, WithNoLibraryAtAllNothingIsShownAndTheApplicationEnds) {
    QFile::remove(libraries.path() + "/EN_QMTDiagnostic.dll");
    registryPrefix("IT_");
    EXPECT_FALSE(app.initInstance());
    EXPECT_EQ(app.LanguageDll(), nullptr);
    // initInstance() returns false after a normal run too, so the empty list of screens is what
    // shows that the menu never opened.
    EXPECT_TRUE(harness.openedScreens().isEmpty());
    EXPECT_TRUE(harness.boxes().isEmpty());
}

} // namespace
