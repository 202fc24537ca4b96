// Loading a screen's template runs no widget plug-in code, and leaves Qt's library paths as they were.
#include "EveryControlDlg.h"
#include "support/ScreenHarness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The "designer" folders of Qt's library paths, each with a trailing "/".
QStringList designerFolders() {
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths()) {
        const QString folder = QDir(path + QStringLiteral("/designer")).canonicalPath();
        if (!folder.isEmpty())
            folders.append(folder + u'/');
    }
    return folders;
}

bool anyPluginIn(const QStringList& folders) {
    for (const QString& folder : folders) {
        if (!QDir(folder).entryList({QStringLiteral("*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

// The files of this process's memory map that lie in one of `folders`.
QStringList mappedFilesIn(const QStringList& folders) {
    QStringList mapped;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no memory map)")};
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        const QString file = slash < 0 ? QString() : QString::fromLocal8Bit(line.mid(slash));
        for (const QString& folder : folders) {
            if (file.startsWith(folder) && !mapped.contains(file))
                mapped.append(file);
        }
    }
    return mapped;
}

TEST(TemplateLoaderTest, OpeningAScreenLoadsNoDesignerPlugin) {
    ScreenHarness harness;
    ASSERT_TRUE(harness.useLanguage(ScreenHarness::testLibraryFolder(), "TST_"));
    const QStringList folders = designerFolders();
    if (!anyPluginIn(folders))
        GTEST_SKIP() << "no Qt Designer plug-in is installed here";
    const QStringList paths = QCoreApplication::libraryPaths();

    EveryControlDlg dlg;
    harness.whenOpened(EveryControlDlg::IDD,
                       [](platform::ui::Dialog& d) { d.endDialog(platform::ui::kIdCancel); });
    EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);

    EXPECT_EQ(mappedFilesIn(folders), QStringList());
    EXPECT_EQ(QCoreApplication::libraryPaths(), paths);
}

} // namespace
