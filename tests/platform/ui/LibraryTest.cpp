// Library loading from the library folder only, and templates and strings of the resource source.
#include "platform/core/Library.h"

#include "platform/core/ResourceSource.h"
#include "support/ScreenHarness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One name and the verdict expected of isPlainFileName. The name is UTF-16 so that control
// characters and letters outside ASCII can be written as escapes.
struct NameCase {
    const char16_t* name;
    bool plain;
};

TEST(LibraryName, OnlyNamesThatStayInTheFolderArePlain) {
    const NameCase cases[] = {
        {u"EN_QMTDiagnostic.dll", true},
        {u"QMTDiagnostic.dll", true},
        {u"", false},
        {u"../EN_QMTDiagnostic.dll", false},
        {u"a/b.dll", false},
        {u"a\\b.dll", false},
        {u"..QMTDiagnostic.dll", false},
        {u"EN\u0001QMTDiagnostic.dll", false},
        {u"EN\u007fQMTDiagnostic.dll", false},
        {u"EN\u0085QMTDiagnostic.dll", false},
        {u"C:QMTDiagnostic.dll", false},
        {u"E*QMTDiagnostic.dll", false},
        {u"FR_QMTDiagnostic.dll", true},
        {u"\u00c4_QMTDiagnostic.dll", true},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(platform::isPlainFileName(QString::fromUtf16(c.name)), c.plain)
            << QString::fromUtf16(c.name).toStdString();
    // A null inside the name cannot stand in the table: fromUtf16 stops at the first null and
    // would test just "EN_". The name is therefore joined from pieces that keep the null.
    EXPECT_FALSE(platform::isPlainFileName(QStringLiteral("EN_") + QChar(u'\0') + QStringLiteral("x.dll")));
}

TEST(LibraryLoading, LoadsByPlainNameFromTheLibraryFolderOnly) {
    QTemporaryDir dir;
    const QString inner = dir.path() + QStringLiteral("/inner");
    ASSERT_TRUE(QDir().mkpath(inner));
    const QString source = ScreenHarness::testLibraryFolder() + QStringLiteral("/TST_QMTDiagnostic.dll");
    ASSERT_TRUE(QFile::copy(source, dir.path() + QStringLiteral("/TST_QMTDiagnostic.dll")));

    platform::setLibraryFolder(inner);
    // The library does lie one folder up, so a null here means that the name was refused, not that
    // the file was missing. The next line shows that the plain name is not looked for in the
    // parent folder either.
    EXPECT_EQ(platform::loadLibrary(QStringLiteral("../TST_QMTDiagnostic.dll")), nullptr);
    EXPECT_EQ(platform::loadLibrary(QStringLiteral("TST_QMTDiagnostic.dll")), nullptr);

    platform::setLibraryFolder(dir.path());
    platform::LibraryHandle library = platform::loadLibrary(QStringLiteral("TST_QMTDiagnostic.dll"));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(platform::libraryPath(library), dir.path() + QStringLiteral("/TST_QMTDiagnostic.dll"));
    EXPECT_NE(platform::librarySymbol(library, "qmt_language_resources"), nullptr);
    platform::releaseLibrary(library);

    platform::setLibraryFolder(QStringLiteral("relative/folder"));
    EXPECT_EQ(platform::loadLibrary(QStringLiteral("TST_QMTDiagnostic.dll")), nullptr);
    // An empty name brings back the default folder, the one that holds the test program. It also
    // keeps the temporary folder, deleted at the end of this test, from staying set for later
    // tests.
    platform::setLibraryFolder(QString());
    EXPECT_TRUE(QFileInfo::exists(platform::libraryFolder() + QStringLiteral("/platform_ui_tests")));
}

TEST(ResourceSource, TemplatesAndStringsComeFromTheCurrentLibrary) {
    ScreenHarness harness;
    // Nothing is found before a language is chosen, so what is found below comes from the library
    // just loaded.
    EXPECT_FALSE(platform::resourceTemplate(900));
    ASSERT_TRUE(harness.useLanguage(ScreenHarness::testLibraryFolder(), QStringLiteral("TST_")));
    const auto page = platform::resourceTemplate(900);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->contains("Every control"));
    EXPECT_FALSE(platform::resourceTemplate(901));
    EXPECT_EQ(platform::resourceTemplateIds(), (QList<unsigned>{900, 902, 910}));
    EXPECT_EQ(platform::resourceString(7001), QStringLiteral("Plain text"));
    // The line break, the backslash and the tab arrive as single characters, not as escape
    // sequences.
    EXPECT_EQ(platform::resourceString(7002), QStringLiteral("Two\nlines with a \\ and a\ttab"));
    EXPECT_FALSE(platform::resourceString(7003));

    // Without a source, lookups that worked a moment ago come back empty instead of failing.
    platform::setResourceSource(nullptr);
    EXPECT_FALSE(platform::resourceString(7001));
    EXPECT_TRUE(platform::resourceTemplateIds().isEmpty());
}

} // namespace
