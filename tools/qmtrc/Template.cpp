// Checking and translating dialog templates. The texts are those that lupdate takes from a form: every
// <string> not marked notr="true" that is not empty, its "comment" attribute the disambiguation.
#include "Template.h"

#include "Fault.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace qmtrc {

namespace {

// Reads a folder of Designer forms named by ID and writes a form out again with its texts
// translated. Reading checks the structure once and keeps the raw bytes with the context name
// found in them. Translating parses those bytes a second time and copies them token by token,
// replacing only the translatable strings. Broken forms end the run through fail, while the
// translation lookup is handed a list for its faults, so that one run can gather several.
bool isTranslatable(const QXmlStreamReader& xml) {
    return xml.name() == u"string" && xml.attributes().value(QLatin1String("notr")) != u"true";
}

// The text of the <string> element the reader stands on, as lupdate reads it.
QString readString(QXmlStreamReader& xml) {
    // Leaves the reader on the end tag, so a caller has to take what it needs from the start tag
    // before this call.
    QString text = xml.readElementText();
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Walks through the form once and checks what the later steps rely on: the root, the class name,
// the top widget and the control names. Only names made of "id" and digits are checked for range
// and repetition; other names pass.
Template readTemplate(const QString& path, unsigned id) {
    static const QRegularExpression controlName(QStringLiteral("^id([0-9]+)$"));
    Template form{id, path, QString(), readFile(path)};
    QXmlStreamReader xml(form.bytes);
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
        // Only a <class> before the first widget names the context; elements of that name further
        // down are ignored.
        if (xml.name() == u"class" && form.context.isEmpty() && !sawTop) {
            form.context = xml.readElementText().trimmed();
            // readElementText has consumed the end tag, so the loop will not see it and the depth
            // is taken back here.
            --depth;
            continue;
        }
        if (xml.name() != u"widget")
            continue;
        if (!sawTop) {
            if (xml.attributes().value(QLatin1String("class")) != u"QWidget")
                fail(path, QStringLiteral("the top widget is not a QWidget"));
            if (form.context.isEmpty())
                fail(path, QStringLiteral("has no <class> before its widget (lupdate names the context of "
                                          "the template's texts after it)"));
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
    // atEnd() is also true after a parse error, so only this check tells a broken form from a
    // finished one.
    if (xml.hasError())
        fail(path, QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
    if (!sawTop)
        fail(path, QStringLiteral("has no widget"));
    return form;
}

} // namespace

QMap<unsigned, Template> readTemplates(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists())
        fail(folder, QStringLiteral("is not a folder"));
    QMap<unsigned, Template> templates;
    for (const QString& name : dir.entryList({QStringLiteral("*.ui")}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        // Drops the ".ui" from the name, so "120.ui" gives the ID 120. A form whose name is not a
        // number is refused.
        const unsigned id = parseId(name.chopped(3), path);
        templates.insert(id, readTemplate(path, id));
    }
    return templates;
}

QByteArray translateTemplate(const Template& form, const Translations& translations, const QString& language,
                             QStringList& faults) {
    const QString where = QStringLiteral("%1: template %2 (%3)").arg(language).arg(form.id).arg(form.context);
    QByteArray out;
    QXmlStreamReader xml(form.bytes);
    QXmlStreamWriter writer(&out);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && isTranslatable(xml)) {
            // The start tag has to be written, and its comment attribute read, before readString
            // moves the reader on to the end tag.
            writer.writeCurrentToken(xml);
            const QString disambiguation = xml.attributes().value(QLatin1String("comment")).toString();
            const QString source = readString(xml);
            // An empty text is not looked up, as lupdate has no entry for it that could be found.
            if (!source.isEmpty())
                writer.writeCharacters(
                    translations.translate(form.context, source, disambiguation, where, faults));
            // The reader already stands on the end tag and the next round moves past it, so it is
            // written here.
            writer.writeEndElement();
            continue;
        }
        writer.writeCurrentToken(xml);
    }
    if (xml.hasError())
        fail(form.path, QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
    return out;
}

} // namespace qmtrc
