// The libraries the application program names, which the dynamic loader maps and binds before main() on
// every start: those that most of the start-up's symbol lookups end in come first, and libsodium, which
// only the passcode needs, is not among them.
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The program's DT_NEEDED entries in order, without a sanitizer's run-time library ahead of them.
QStringList neededLibraries() {
    QProcess readelf;
    readelf.start(QStringLiteral(QMT_READELF), {QStringLiteral("-d"), QStringLiteral(QMT_APPLICATION)});
    if (!readelf.waitForFinished(60000) || readelf.exitCode() != 0)
        return {};
    static const QRegularExpression entry(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
    QStringList names;
    for (const auto& match : entry.globalMatch(QString::fromLocal8Bit(readelf.readAllStandardOutput())))
        names << match.captured(1);
    while (!names.isEmpty() && names.first().contains(QRegularExpression(QStringLiteral("^lib[a-z]*san\\."))))
        names.removeFirst();
    return names;
}

TEST(ProgramLibrariesTest, TheMostBoundLibrariesComeFirstAndLibsodiumIsLeftToThePasscode) {
    const QStringList names = neededLibraries();
    ASSERT_GE(names.size(), 5) << names.join(' ').toStdString();
    const char* first[] = {"libQt6Core.so.", "libQt6Gui.so.", "libc.so.", "libstdc++.so.", "libsqlite3.so."};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(names[i].startsWith(QLatin1String(first[i])))
            << i << ": " << names.join(' ').toStdString();
    for (const QString& name : names)
        EXPECT_FALSE(name.startsWith(QLatin1String("libsodium."))) << name.toStdString();
}

} // namespace
