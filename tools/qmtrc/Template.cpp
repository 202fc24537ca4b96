// Checking and translating dialog templates. The texts are those that lupdate takes from a form: every
// <string> not marked notr="true" that is not empty, its "comment" attribute the disambiguation.
#include "Template.h"

#include "Fault.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace qmtrc {

namespace {

// Reads each form in one streaming pass and stops at the first broken rule through fail(), which
// does not return. The pass collects the context, the control IDs and the constants' names, after
// which the lines with those names are cut out of the bytes. Translating is a second pass over the
// cut bytes: it copies token by token and replaces only the translatable texts. Missing
// translations go into a list instead of ending the work, so one run can name them all.
bool isTranslatable(const QXmlStreamReader& xml) {
    return xml.name() == u"string" && xml.attributes().value(QLatin1String("notr")) != u"true";
}

// The text of the <string> element the reader stands on, as lupdate reads it.
QString readString(QXmlStreamReader& xml) {
    // Moves the reader on to the element's end tag; a child element inside the text becomes a
    // parse error.
    QString text = xml.readElementText();
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

const QString kControlNameProperty = QStringLiteral("controlName");

// The template's bytes without its "controlName" properties; each must stand on lines of its own.
QByteArray withoutControlNames(const Template& form) {
    // The match takes the line break before the property but only looks ahead at the one after it.
    // Of "\\n A\\n B\\n" the first match takes "\\n A" and leaves B the break it needs, so
    // properties on neighbouring lines are both found.
    static const QRegularExpression property(
        QStringLiteral("\\r?\\n[ \\t]*<property name=\"controlName\" stdset=\"0\">\\s*<string notr=\"true\">"
                       "k[A-Za-z0-9]*</string>\\s*</property>(?=\\r?\\n)"));
    QString text = QString::fromUtf8(form.bytes);
    qsizetype removed = 0;
    for (auto it = property.globalMatch(text); it.hasNext();) {
        it.next();
        ++removed;
    }
    text.remove(property);
    // Compares the pattern's count with what the XML reader found: with three named controls and
    // two matches, one is written in a form the pattern does not know. The second check refuses
    // the word left anywhere else in the form.
    if (removed != form.controls.size() || text.contains(kControlNameProperty))
        fail(form.path, QStringLiteral("a \"controlName\" property must be a dynamic one of its own lines, "
                                       "a <string notr=\"true\"> of the constant's name and nothing else"));
    return text.toUtf8();
}

// Reads the constant's name of the control `widget` from the <property name="controlName"> the reader stands
// on.
void readControlName(QXmlStreamReader& xml, Template& form, const QString& widget) {
    static const QRegularExpression constantName(QStringLiteral("^k[A-Z][A-Za-z0-9]*$"));
    static const QRegularExpression controlName(QStringLiteral("^id([0-9]+)$"));
    // A property whose parent is not a widget comes with an empty name and is refused here as
    // well.
    const auto match = controlName.match(widget);
    if (!match.hasMatch())
        fail(form.path, QStringLiteral("line %1: only a control \"id<number>\" has a constant's name")
                            .arg(xml.lineNumber()));
    QString name;
    // Reads up to the property's own end tag, so the caller neither sees that tag nor has to keep
    // an entry for it.
    while (xml.readNextStartElement()) {
        if (xml.name() != u"string" || !name.isEmpty())
            fail(form.path,
                 QStringLiteral("line %1: a control's name is one <string>").arg(xml.lineNumber()));
        name = xml.readElementText().trimmed();
    }
    // Also catches a property without any <string>, as the name is then empty. "kOpen" passes,
    // "kopen" does not.
    if (!constantName.match(name).hasMatch())
        fail(form.path, QStringLiteral("line %1: %2 is not a constant's name (k followed by a capital)")
                            .arg(xml.lineNumber())
                            .arg(quoted(name)));
    if (form.controls.contains(name))
        fail(form.path, QStringLiteral("the constant %1 names two controls").arg(name));
    // The map is keyed by name, so a second name for the same control shows only among the values:
    // kOpen and kStart on id7 would both map to 7.
    if (std::find(form.controls.cbegin(), form.controls.cend(), match.captured(1).toUInt()) !=
        form.controls.cend())
        fail(form.path, QStringLiteral("control %1 has two constant names").arg(widget));
    // The widget's start tag has already put this number through parseId(), so the conversion
    // cannot overflow.
    form.controls.insert(name, match.captured(1).toUInt());
}

Template readTemplate(const QString& path, unsigned id) {
    static const QRegularExpression controlName(QStringLiteral("^id([0-9]+)$"));
    Template form{id, path, QString(), readFile(path), {}, {}};
    QXmlStreamReader xml(form.bytes);
    QStringList widgets; // the name of each open element that is a widget, empty for any other element
    bool sawTop = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // Drops the entry its start tag added. Elements read whole below, <class> and the control
        // names, add no entry, and their end tags do not arrive here.
        if (xml.isEndElement())
            widgets.removeLast();
        if (!xml.isStartElement())
            continue;
        if (widgets.isEmpty() && xml.name() != u"ui")
            fail(path, QStringLiteral("the root element is not <ui>"));
        // Takes only a <class> ahead of the top widget; a later one, such as that of a custom
        // widget, is not the form's context.
        if (xml.name() == u"class" && form.context.isEmpty() && !sawTop) {
            form.context = xml.readElementText().trimmed();
            continue;
        }
        if (xml.name() == u"property" &&
            xml.attributes().value(QLatin1String("name")) == kControlNameProperty) {
            readControlName(xml, form, widgets.isEmpty() ? QString() : widgets.last());
            continue;
        }
        if (xml.name() != u"widget") {
            // The empty entry keeps a property from being credited to a widget further out: inside
            // a layout of id5 the stack is "", "id5", "" and the last name is empty.
            widgets.append(QString());
            continue;
        }
        if (!sawTop) {
            if (xml.attributes().value(QLatin1String("class")) != u"QWidget")
                fail(path, QStringLiteral("the top widget is not a QWidget"));
            if (form.context.isEmpty())
                fail(path, QStringLiteral("has no <class> before its widget (lupdate names the context of "
                                          "the template's texts after it)"));
            sawTop = true;
        }
        const QString name = xml.attributes().value(QLatin1String("name")).toString();
        widgets.append(name);
        const auto match = controlName.match(name);
        if (match.hasMatch()) {
            const unsigned control = parseId(match.captured(1), path);
            if (form.controlIds.contains(control))
                fail(path, QStringLiteral("control %1 appears twice").arg(name));
            form.controlIds.insert(control);
        }
    }
    // A parse error also ends the loop, so it is checked first; otherwise a broken file could be
    // reported as one without a widget.
    if (xml.hasError())
        fail(path, QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
    if (!sawTop)
        fail(path, QStringLiteral("has no widget"));
    // Without named controls the bytes stay exactly as read.
    if (!form.controls.isEmpty())
        form.bytes = withoutControlNames(form);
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
        // The ID is the file name without its ".ui": "120.ui" gives 120. The map then orders by
        // number, where the folder listing puts "1000.ui" before "120.ui".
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
            // The start tag is written and its "comment" read before readString() moves the reader
            // off this token.
            writer.writeCurrentToken(xml);
            const QString disambiguation = xml.attributes().value(QLatin1String("comment")).toString();
            const QString source = readString(xml);
            if (!source.isEmpty())
                writer.writeCharacters(
                    translations.translate(form.context, source, disambiguation, where, faults));
            // readString() has consumed the end tag, so it is not among the tokens copied below
            // and must be written here.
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
