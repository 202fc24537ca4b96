// qmtrc: the resource compiler of the language libraries. Checks one language folder (dialog templates
// "<id>.ui" and the string table "strings.txt") and writes the C source of its data-only library.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

constexpr unsigned kMaxId = 65535;

struct Failure {
    QString text;
};

[[noreturn]] void fail(const QString& where, const QString& what) {
    throw Failure{where + QStringLiteral(": ") + what};
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(path, QStringLiteral("cannot be read"));
    return f.readAll();
}

unsigned parseId(const QString& text, const QString& where) {
    bool ok = false;
    const unsigned id = text.toUInt(&ok);
    if (!ok || id == 0 || id > kMaxId)
        fail(where, QStringLiteral("\"%1\" is not an ID from 1 to %2").arg(text).arg(kMaxId));
    return id;
}

// A template is a Designer form whose top widget is a plain QWidget; controls are named "id<number>",
// each number once.
void checkTemplate(const QString& path, const QByteArray& bytes) {
    static const QRegularExpression controlName(QStringLiteral("^id([0-9]+)$"));
    QXmlStreamReader xml(bytes);
    QSet<QString> names;
    int depth = 0;
    bool sawTop = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            --depth;
        if (!xml.isStartElement())
            continue;
        ++depth;
        if (depth == 1 && xml.name() != u"ui")
            fail(path, QStringLiteral("the root element is not <ui>"));
        if (xml.name() != u"widget")
            continue;
        if (!sawTop) {
            if (xml.attributes().value(QLatin1String("class")) != u"QWidget")
                fail(path, QStringLiteral("the top widget is not a QWidget"));
            sawTop = true;
        }
        const QString name = xml.attributes().value(QLatin1String("name")).toString();
        const auto match = controlName.match(name);
        if (match.hasMatch()) {
            parseId(match.captured(1), path);
            if (names.contains(name))
                fail(path, QStringLiteral("control %1 appears twice").arg(name));
            names.insert(name);
        }
    }
    if (xml.hasError())
        fail(path, QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
    if (!sawTop)
        fail(path, QStringLiteral("has no widget"));
}

// "ID text" per line; "#" starts a comment line; \n, \t and \\ are the only escapes.
QMap<unsigned, QByteArray> readStrings(const QString& path) {
    static const QRegularExpression entry(QStringLiteral("^([0-9]+)[ \\t]+(.+)$"));
    const QByteArray bytes = readAll(path);
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        fail(path, QStringLiteral("is not UTF-8 text"));
    QMap<unsigned, QByteArray> strings;
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString where = QStringLiteral("%1:%2").arg(path).arg(n + 1);
        QString line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        const auto match = entry.match(line);
        if (!match.hasMatch())
            fail(where, QStringLiteral("expected an ID, blanks and a text"));
        const unsigned id = parseId(match.captured(1), where);
        if (strings.contains(id))
            fail(where, QStringLiteral("string %1 appears twice").arg(id));
        const QString raw = match.captured(2).trimmed();
        QString value;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] != u'\\') {
                value += raw[i];
                continue;
            }
            const QChar next = i + 1 < raw.size() ? raw[++i] : QChar();
            if (next == u'n')
                value += u'\n';
            else if (next == u't')
                value += u'\t';
            else if (next == u'\\')
                value += u'\\';
            else
                fail(where, QStringLiteral("unknown escape \\%1").arg(next));
        }
        strings.insert(id, value.toUtf8());
    }
    return strings;
}

QByteArray cArray(const QByteArray& name, const QByteArray& bytes) {
    QByteArray out = "static const unsigned char " + name + "[] = {";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0)
            out += "\n   ";
        out += ' ' + QByteArray::number(static_cast<unsigned char>(bytes[i])) + ',';
    }
    return out + "\n    0};\n";
}

QByteArray itemTable(const QByteArray& name, const QByteArray& prefix,
                     const QMap<unsigned, QByteArray>& items) {
    QByteArray out;
    for (auto it = items.begin(); it != items.end(); ++it)
        out += cArray(prefix + QByteArray::number(it.key()), it.value());
    out += "static const struct QmtResourceItem " + name + "[] = {\n";
    for (auto it = items.begin(); it != items.end(); ++it)
        out += "    {" + QByteArray::number(it.key()) + "u, " + QByteArray::number(it.value().size()) +
               "u, " + prefix + QByteArray::number(it.key()) + "},\n";
    return out + "    {0u, 0u, 0}};\n";
}

QByteArray librarySource(const QMap<unsigned, QByteArray>& templates,
                         const QMap<unsigned, QByteArray>& strings) {
    QByteArray out = "/* Generated by qmtrc from a language folder; edit the folder, not this file. */\n"
                     "#include \"platform/core/LanguageResources.h\"\n\n";
    out += itemTable("templates", "template_", templates);
    out += itemTable("strings", "string_", strings);
    out += "\nstatic const struct QmtLanguageResources table = {QMT_LANGUAGE_RESOURCES_VERSION, " +
           QByteArray::number(templates.size()) + "u, templates, " + QByteArray::number(strings.size()) +
           "u, strings};\n\n"
           "__attribute__((visibility(\"default\"))) const struct QmtLanguageResources* "
           "qmt_language_resources(void) {\n    return &table;\n}\n";
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || args[1] == QStringLiteral("--help")) {
        std::fputs("usage: qmtrc LANGUAGE_DIR OUTPUT.c   compile a language folder into its library source\n",
                   args.size() == 2 ? stdout : stderr);
        return args.size() == 2 ? 0 : 2;
    }
    try {
        const QDir dir(args[1]);
        QMap<unsigned, QByteArray> templates;
        for (const QString& name : dir.entryList({QStringLiteral("*.ui")}, QDir::Files)) {
            const QString path = dir.filePath(name);
            const QByteArray bytes = readAll(path);
            checkTemplate(path, bytes);
            templates.insert(parseId(name.chopped(3), path), bytes);
        }
        const QMap<unsigned, QByteArray> strings = readStrings(dir.filePath(QStringLiteral("strings.txt")));
        QFile out(args[2]);
        const QByteArray source = librarySource(templates, strings);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(source) != source.size())
            fail(args[2], QStringLiteral("cannot be written"));
    } catch (const Failure& failure) {
        std::fprintf(stderr, "qmtrc: %s\n", qPrintable(failure.text));
        return 1;
    }
    return 0;
}
