// The forced reset on a developer's machine: noted in the device folder, and the process goes on
// unless the profile asks it to end.
#include "platform/core/ForcedReset.h"

#include "support/FileMode.h"
#include "support/TempDevice.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QList<QByteArray> resetLines(const TempDevice& dev) {
    QFile f(QDir(dev.dir()).filePath(QLatin1String(platform::kForcedResetLog)));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

} // namespace

TEST(ForcedReset, RecordNotesEachRequestAndReturns) {
    const ScopedUmask umask(022);
    TempDevice dev;
    EXPECT_TRUE(platform::requestForcedReset());
    EXPECT_TRUE(platform::requestForcedReset());
    const auto lines = resetLines(dev);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(" forced reset")) << lines[0].constData();
    EXPECT_EQ(fileMode(QDir(dev.dir()).filePath(QLatin1String(platform::kForcedResetLog))), 0600);
}

TEST(ForcedReset, AnUnwritableDeviceFolderReportsFailure) {
    TempDevice dev;
    QDir(dev.dir()).mkdir(QLatin1String(platform::kForcedResetLog)); // a folder where the note goes
    EXPECT_FALSE(platform::requestForcedReset());
}

TEST(ForcedResetDeathTest, ExitEndsTheProcessAfterTheNote) {
    TempDevice dev(QStringLiteral("[device]\nforced_reset = exit\n"));
    EXPECT_EXIT(platform::requestForcedReset(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(resetLines(dev).size(), 1);
}
