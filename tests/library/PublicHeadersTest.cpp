// The public headers of the support library, the ones a program of the device includes: each exists,
// includes only public headers, and every header that declares an export is one of them or of the
// application's interface, which is exported for the application of this repository but not installed.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString kSourceDir = QStringLiteral(QMT_SUPPORT_SOURCE_DIR);

// The headers of a ":"-separated list of paths as include names ("files/CIniFile.h").
QSet<QString> includeNames(const QString& paths) {
    QSet<QString> names;
    for (const QString& path : paths.split(u':', Qt::SkipEmptyParts))
        names.insert(QDir(kSourceDir).relativeFilePath(path));
    return names;
}

QSet<QString> publicHeaders() {
    return includeNames(QStringLiteral(QMT_PUBLIC_HEADERS));
}

QSet<QString> applicationHeaders() {
    return includeNames(QStringLiteral(QMT_APPLICATION_HEADERS));
}

QString textOf(const QString& includeName) {
    QFile file(kSourceDir + u'/' + includeName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << includeName.toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST(PublicHeaders, IncludeOnlyPublicHeaders) {
    const QSet<QString> headers = publicHeaders();
    ASSERT_TRUE(headers.contains(QStringLiteral("files/CIniFile.h")));
    static const QRegularExpression include(QStringLiteral("^#include \"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    for (const QString& header : headers) {
        for (const auto& match : include.globalMatch(textOf(header)))
            EXPECT_TRUE(headers.contains(match.captured(1)))
                << header.toStdString() << " includes the private " << match.captured(1).toStdString();
    }
}

TEST(PublicHeaders, TheApplicationsInterfaceIsApartAndIncludesNothingPrivate) {
    const QSet<QString> pub = publicHeaders();
    const QSet<QString> application = applicationHeaders();
    ASSERT_TRUE(application.contains(QStringLiteral("platform/core/WorkerThread.h")));
    EXPECT_FALSE(pub.intersects(application));
    static const QRegularExpression include(QStringLiteral("^#include \"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    for (const QString& header : application) {
        for (const auto& match : include.globalMatch(textOf(header)))
            EXPECT_TRUE(pub.contains(match.captured(1)) || application.contains(match.captured(1)))
                << header.toStdString() << " includes the private " << match.captured(1).toStdString();
    }
}

TEST(PublicHeaders, HoldEveryExport) {
    const QSet<QString> headers = publicHeaders() + applicationHeaders();
    QDirIterator it(kSourceDir, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    int exporting = 0;
    while (it.hasNext()) {
        const QString name = QDir(kSourceDir).relativeFilePath(it.next());
        if (name == QLatin1String("platform/core/SupportExport.h") ||
            !textOf(name).contains(QLatin1String("QMT_SUPPORT_EXPORT")))
            continue;
        ++exporting;
        EXPECT_TRUE(headers.contains(name)) << name.toStdString() << " exports but is not public";
    }
    EXPECT_GT(exporting, 0);
}

} // namespace
