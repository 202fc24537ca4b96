// The stand-in's log: lines are appended whole, and a full log moves aside.
#include "engine/RequestLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a missing log shows
// up as a failed comparison in the calling test.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(RequestLog, AppendsOneStampedLinePerCall) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/request.log");
    {
        // The inner scope closes the file, so its text is on disk before the log uses the same
        // path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier run\n");
    }
    engine::RequestLog log(path);
    log.line(QStringLiteral("PRN1 0x00186038 GetRasterDots in=0 out=4 ok"));
    log.line(QStringLiteral("event cut"));
    const QList<QByteArray> lines = contents(path).split('\n');
    ASSERT_EQ(lines.size(), 4); // three lines and the empty rest after the last break
    EXPECT_EQ(lines[0], QByteArray("earlier run"));
    // Only the end of the line is compared, because the stamp in front of it differs from run to
    // run.
    EXPECT_TRUE(lines[1].endsWith(" PRN1 0x00186038 GetRasterDots in=0 out=4 ok"));
    EXPECT_TRUE(lines[2].endsWith(" event cut"));
}

TEST(RequestLog, AFullLogMovesAsideAndANewOneStarts) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/request.log");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Resizing sets the length without writing data: 8 * 1024 * 1024 + 1 is 8388609 bytes, one
        // past 8 MiB.
        ASSERT_TRUE(f.resize(8 * 1024 * 1024 + 1));
    }
    engine::RequestLog log(path);
    log.line(QStringLiteral("first after the move"));
    // The unchanged size shows that the old file moved as it was, without the new line being added
    // to it first.
    EXPECT_EQ(QFile(path + QStringLiteral(".1")).size(), 8 * 1024 * 1024 + 1);
    EXPECT_TRUE(contents(path).endsWith(" first after the move\n"));
    log.line(QStringLiteral("second"));
    EXPECT_TRUE(contents(path).endsWith(" second\n")) << "the new log grows without moving again";
    EXPECT_EQ(QFile(path + QStringLiteral(".1")).size(), 8 * 1024 * 1024 + 1);
}
