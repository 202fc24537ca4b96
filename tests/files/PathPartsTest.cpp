// Path parts of CEFile and the component walk of CPathSeparator: pure text, no device involved.
#include "files/CEFile.h"
#include "files/CPathSeparator.h"

#include <gtest/gtest.h>

// Runs tables of paths through the static splitters of CEFile and the stateful walk of
// CPathSeparator. The splitters answer from the text alone, while each walk call moves a position
// forward, so the walk is repeated until it returns false and then called once more.
TEST(PathParts, SplitAtTheLastSeparator) {
    struct Case {
        QString path, file, dir, extension, noExtension;
    };
    const Case cases[] = {
        {"\\a\\b\\", "b", "\\a", "", "\\a\\b\\"},
        {"abc", "abc", "", "", "abc"},
        {"\\d.x\\name", "name", "\\d.x", "", "\\d.x\\name"},
        {"\\store\\a.b.c", "a.b.c", "\\store", "c", "\\store\\a.b"},
        {"\\store\\Labels\\x.lbl", "x.lbl", "\\store\\Labels", "lbl", "\\store\\Labels\\x"},
        {"\\x.", "x.", "", "", "\\x"},
        {"\\", "", "", "", "\\"},
        {"", "", "", "", ""},
        {"\\a\\b.c\\", "b.c", "\\a", "c", "\\a\\b.c\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CEFile::GetFilePart(c.path), c.file) << c.path.toStdString();
        EXPECT_EQ(CEFile::GetDirPart(c.path), c.dir) << c.path.toStdString();
        EXPECT_EQ(CEFile::GetExtension(c.path), c.extension) << c.path.toStdString();
        EXPECT_EQ(CEFile::GetNameNoExtension(c.path), c.noExtension) << c.path.toStdString();
    }
}

TEST(PathSeparator, WalksComponentsFromTheLeft) {
    struct Case {
        QString path;
        QStringList components;
    };
    const Case cases[] = {
        {"\\store\\a", {"\\", "store", "a"}},
        {"\\store\\\\a", {"\\", "store", "\\", "a"}},
        {"store\\a\\", {"store", "a"}},
        {"\\", {"\\"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        CPathSeparator walk(c.path);
        QStringList got;
        // The stale value shows that the failing last call empties the component, even when no
        // call succeeded before it.
        QString component = QStringLiteral("stale");
        while (walk.GetNextFileOrDirDown(component))
            got.append(component);
        EXPECT_EQ(got, c.components) << c.path.toStdString();
        EXPECT_TRUE(component.isEmpty()) << c.path.toStdString();
        EXPECT_FALSE(walk.GetNextFileOrDirDown(component)) << "stays at the end: " << c.path.toStdString();
    }
}

TEST(PathSeparator, CopiesCarryThePosition) {
    CPathSeparator walk(QStringLiteral("\\a\\b"));
    QString component;
    walk.GetNextFileOrDirDown(component);
    walk.GetNextFileOrDirDown(component);
    // The walk has passed the separator and a, so b is next. The copy's step must not advance
    // walk, or the assigned object below would find nothing.
    CPathSeparator copy = walk;
    ASSERT_TRUE(copy.GetNextFileOrDirDown(component));
    EXPECT_EQ(component, QStringLiteral("b"));
    CPathSeparator assigned;
    assigned = walk;
    ASSERT_TRUE(assigned.GetNextFileOrDirDown(component));
    EXPECT_EQ(component, QStringLiteral("b"));
    EXPECT_FALSE(CPathSeparator().GetNextFileOrDirDown(component));
}
