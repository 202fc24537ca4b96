// Resolution of CE paths: letter case, new names, escapes from the root.
#include "platform/core/PathResolver.h"

#include "support/TempDevice.h"

#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;

// Five spellings of one file: as on disk, in other letter case, with forward slashes, with a
// doubled separator and without the leading one. All must give the same host path, in the spelling
// on disk.
TEST(PathResolver, ResolvesEveryComponentWithoutRegardToCase) {
    TempDevice dev;
    dev.writeFile(QStringLiteral("store/Labels/Shop.lbl"), "x");
    for (const char* path :
         {"\\store\\Labels\\Shop.lbl", "\\STORE\\labels\\SHOP.LBL", "/Store/LABELS/shop.lbl",
          "\\store\\\\Labels\\Shop.lbl", "store\\Labels\\Shop.lbl"}) {
        const auto r = resolveCePath(QString::fromLatin1(path), Resolve::Existing);
        ASSERT_TRUE(r) << path;
        EXPECT_EQ(r->hostPath, dev.host(QStringLiteral("store/Labels/Shop.lbl"))) << path;
        EXPECT_TRUE(r->exists);
        EXPECT_FALSE(r->isDirectory);
    }
}

// The two parts of the path are treated differently: "store" takes the spelling of the existing
// folder "Store", while the new name is kept as the caller wrote it.
TEST(PathResolver, NewLastComponentKeepsItsCaseUnderTheExistingFolder) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("Store"));
    const auto r = resolveCePath(QStringLiteral("\\store\\NewFile.TXT"), Resolve::AllowNew);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->hostPath, dev.host(QStringLiteral("Store/NewFile.TXT")));
    EXPECT_FALSE(r->exists);
    // Resolving a new name makes nothing, so asking for an existing file still fails. The folder
    // was found and only the last component is missing, hence FileNotFound and not PathNotFound.
    EXPECT_FALSE(resolveCePath(QStringLiteral("\\store\\NewFile.TXT"), Resolve::Existing));
    EXPECT_EQ(lastFileError(), FileError::FileNotFound);
}

// AllowNew excuses a missing last component only. Anything missing before it is an error.
TEST(PathResolver, MissingFolderOnTheWayIsPathNotFound) {
    TempDevice dev;
    EXPECT_FALSE(resolveCePath(QStringLiteral("\\nowhere\\file.txt"), Resolve::AllowNew));
    EXPECT_EQ(lastFileError(), FileError::PathNotFound);
    // A plain file in the middle of a path cannot hold anything, and is reported just like a
    // missing folder.
    dev.writeFile(QStringLiteral("plain"), "x");
    EXPECT_FALSE(resolveCePath(QStringLiteral("\\plain\\below"), Resolve::AllowNew));
    EXPECT_EQ(lastFileError(), FileError::PathNotFound);
}

// Paths that would leave the file root must fail, and with the same error as a missing folder, so
// a caller handles both alike.
TEST(PathResolver, DotComponentsAndEscapesFailLikeMissingPaths) {
    TempDevice dev;
    dev.writeFile(QStringLiteral("store/a.txt"), "x");
    // The first argument is what the link points to and the second is the link itself. One link
    // leads out of the root and the other back into it.
    QFile::link(QStringLiteral("/"), dev.host(QStringLiteral("store/outside")));
    QFile::link(dev.host(QStringLiteral("store")), dev.host(QStringLiteral("inside")));
    struct Case {
        const char* path;
        bool ok;
    };
    // The first and third paths would lead to the existing a.txt if dots were followed, so dot
    // components are refused wherever they lead. Links are judged by their target: the one to the
    // host's root fails even as the last component, while the one to "store" works.
    const Case cases[] = {
        {"\\store\\..\\store\\a.txt", false},
        {"\\..\\etc\\passwd", false},
        {"\\store\\.\\a.txt", false},
        {"\\store\\outside\\etc", false},
        {"\\store\\outside", false},
        {"\\inside\\a.txt", true},
        {"\\", true},
    };
    for (const Case& c : cases) {
        // AllowNew is the more lenient mode, so a refusal here is not merely a missing last name.
        const auto r = resolveCePath(QString::fromLatin1(c.path), Resolve::AllowNew);
        EXPECT_EQ(bool(r), c.ok) << c.path;
        if (!c.ok) {
            EXPECT_EQ(lastFileError(), FileError::PathNotFound) << c.path;
        }
    }
    // Host file calls stop at a null character and would see only "\store\a", a different name
    // from the one asked for, so the path is refused.
    EXPECT_FALSE(
        resolveCePath(QStringLiteral("\\store\\a") + QChar(0) + QStringLiteral("b"), Resolve::AllowNew));
}

// A space is part of a name, and a doubled separator gives no empty component. The root and a null
// string both give an empty list.
TEST(PathResolver, SplitsOnBothSeparatorsAndSkipsEmptyComponents) {
    EXPECT_EQ(cePathComponents(QStringLiteral("\\hard disk\\\\store/x")),
              (QStringList{QStringLiteral("hard disk"), QStringLiteral("store"), QStringLiteral("x")}));
    EXPECT_TRUE(cePathComponents(QStringLiteral("\\")).isEmpty());
    EXPECT_TRUE(cePathComponents(QString()).isEmpty());
}
