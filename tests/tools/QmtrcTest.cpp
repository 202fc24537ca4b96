// The resource compiler on language folders a translator might hand in: what it accepts, and what it
// refuses with the place of the fault.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray kTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><widget class="QWidget" name="dialog5"><layout class="QVBoxLayout" name="page">
<item><widget class="QPushButton" name="id1034"><property name="text"><string>Back</string></property></widget></item>
</layout></widget></ui>
)";

struct Outcome {
    int status = -1;
    QString err;
    QByteArray source;
};

Outcome compile(const QList<std::pair<QString, QByteArray>>& files) {
    QTemporaryDir dir;
    for (const auto& [name, bytes] : files) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    QProcess p;
    const QString out = dir.filePath("out.c");
    p.start(QStringLiteral(QMTRC), {dir.path(), out});
    p.waitForFinished(60000);
    QFile source(out);
    source.open(QIODevice::ReadOnly);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError()), source.readAll()};
}

TEST(Qmtrc, CompilesTemplatesAndStringsIntoTheTable) {
    const Outcome ok =
        compile({{"5.ui", kTemplate}, {"strings.txt", "# c\r\n\r\n7\tTwo\\nlines\r\n8  Zurück\n"}});
    ASSERT_EQ(ok.status, 0) << ok.err.toStdString();
    EXPECT_TRUE(ok.source.contains("{5u, " + QByteArray::number(kTemplate.size()) + "u, template_5}"));
    EXPECT_TRUE(ok.source.contains("{7u, 9u, string_7}")) << "Two, a line feed, lines";
    EXPECT_TRUE(ok.source.contains("{8u, 7u, string_8}")) << "Zur, two bytes of u-umlaut, ck";
    EXPECT_TRUE(ok.source.contains("1u, templates, 2u, strings"));
}

TEST(Qmtrc, RefusesFaultyFoldersAndNamesTheFault) {
    const QByteArray strings = "7 Text\n";
    QByteArray twice = kTemplate;
    twice.replace("</layout>", "<item><widget class=\"QLabel\" name=\"id1034\"/></item></layout>");
    QByteArray dialog = kTemplate;
    dialog.replace("class=\"QWidget\"", "class=\"QDialog\"");
    const struct {
        QList<std::pair<QString, QByteArray>> files;
        const char* fault;
    } cases[] = {
        {{{"5.ui", kTemplate}}, "strings.txt: cannot be read"},
        {{{"strings.txt", "7 One\n7 Two\n"}}, "string 7 appears twice"},
        {{{"strings.txt", "7 Bad \\q escape\n"}}, "unknown escape"},
        {{{"strings.txt", "seven Text\n"}}, "strings.txt:1: expected an ID"},
        {{{"strings.txt", "7\n"}}, "expected an ID, blanks and a text"},
        {{{"strings.txt", "0 Text\n"}}, "is not an ID"},
        {{{"strings.txt", "70000 Text\n"}}, "is not an ID"},
        {{{"strings.txt", "7 \xff\xfe\n"}}, "is not UTF-8"},
        {{{"5.ui", twice}, {"strings.txt", strings}}, "control id1034 appears twice"},
        {{{"5.ui", dialog}, {"strings.txt", strings}}, "the top widget is not a QWidget"},
        {{{"5.ui", "<ui><widget class=\"QWidget\">"}, {"strings.txt", strings}}, "5.ui: line"},
        {{{"main.ui", kTemplate}, {"strings.txt", strings}}, "\"main\" is not an ID"},
    };
    for (const auto& c : cases) {
        const Outcome refused = compile(c.files);
        EXPECT_EQ(refused.status, 1) << c.fault;
        EXPECT_TRUE(refused.err.contains(QString::fromUtf8(c.fault))) << refused.err.toStdString();
    }
}

} // namespace
