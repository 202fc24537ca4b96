// The public headers of the support library, the ones a program of the device includes: each exists,
// includes only public headers, and every header that declares an export is one of them.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString kSourceDir = QStringLiteral(QMT_SUPPORT_SOURCE_DIR);

// The public headers as include names ("files/CIniFile.h").
QSet<QString> publicHeaders() {
    QSet<QString> names;
    for (const QString& path : QStringLiteral(QMT_PUBLIC_HEADERS).split(u':', Qt::SkipEmptyParts))
        names.insert(QDir(kSourceDir).relativeFilePath(path));
    return names;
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

TEST(PublicHeaders, HoldEveryExport) {
    const QSet<QString> headers = publicHeaders();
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
