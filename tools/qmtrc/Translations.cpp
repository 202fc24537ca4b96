// The reader of Qt Linguist files and the lookup of a translation with the faults that refuse a language.
#include "Translations.h"

#include "Fault.h"

#include <QFileInfo>
#include <QXmlStreamReader>

namespace qmtrc {

namespace {

// Takes the line where the reader stands now, so a caller must call it before reading on. Callers
// go on as if their check held, so it must never return.
[[noreturn]] void failAt(const QString& path, const QXmlStreamReader& xml, const QString& what) {
    fail(QStringLiteral("%1:%2").arg(path).arg(xml.lineNumber()), what);
}

// The text of the current element. Characters that XML cannot hold are <byte value="x1b"/> elements.
QString readText(QXmlStreamReader& xml, const QString& path) {
    // Copied, since name() is a view that changes with the next token.
    const QString element = xml.name().toString();
    QString text;
    // Text can arrive in several pieces, so they are joined; XML comments match no branch and drop
    // out. A parse error ends the loop with the text so far, and read() reports it through
    // hasError().
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            bool ok = false;
            // "x1b" is read as hexadecimal and "27" as decimal, both giving 27. Zero and anything
            // above 0xffff are refused, as one QChar holds a single UTF-16 unit.
            const uint code = value.startsWith(u'x') ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok);
            if (!ok || code == 0 || code > 0xffff)
                failAt(path, xml, QStringLiteral("<byte value=\"%1\"> is not a character").arg(value));
            text += QChar(char16_t(code));
            // Moves past </byte>, whose end tag would otherwise end the text early.
            xml.skipCurrentElement();
        } else if (xml.isStartElement()) {
            failAt(path, xml,
                   QStringLiteral("<%1> inside <%2> is not supported").arg(xml.name().toString(), element));
        } else if (xml.isEndElement()) {
            break;
        }
    }
    return text;
}

} // namespace

Translations Translations::read(const QString& path) {
    Translations result;
    result.m_fileName = QFileInfo(path).fileName();
    QXmlStreamReader xml(readFile(path));
    if (!xml.readNextStartElement() || xml.name() != u"TS")
        failAt(path, xml, QStringLiteral("is not a Qt Linguist file (no <TS>)"));
    // readNextStartElement() returns false at the end of the enclosing element, so each nested
    // loop stops at its own closing tag, provided every child is read or skipped whole.
    while (xml.readNextStartElement()) {
        if (xml.name() != u"context") {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name") {
                // Messages are keyed with the name read so far, so <name> has to come before them.
                context = readText(xml, path);
                continue;
            }
            if (xml.name() != u"message") {
                xml.skipCurrentElement();
                continue;
            }
            if (xml.attributes().value(QLatin1String("numerus")) == u"yes")
                failAt(path, xml, QStringLiteral("plural forms are not supported"));
            // Kept from the start of the message, because the reader is at its end when a
            // duplicate is found.
            const qint64 line = xml.lineNumber();
            QString source;
            QString comment;
            Message message;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    source = readText(xml, path);
                } else if (xml.name() == u"comment") {
                    comment = readText(xml, path);
                } else if (xml.name() == u"translation") {
                    // Read before readText() moves off the start tag. A missing attribute gives an
                    // empty type, which counts as finished.
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    message.translation = readText(xml, path);
                } else {
                    xml.skipCurrentElement();
                }
            }
            // The same source with another comment is another message. An equal key is refused
            // because insert() would silently replace the first translation.
            const Key key{context, source, comment};
            if (result.m_messages.contains(key))
                fail(QStringLiteral("%1:%2").arg(path).arg(line),
                     QStringLiteral("%1 in context %2 appears twice").arg(quoted(source), context));
            result.m_messages.insert(key, message);
        }
    }
    // One check is enough here: a parse error makes all the loops above end.
    if (xml.hasError())
        failAt(path, xml, xml.errorString());
    return result;
}

QString Translations::translate(const QString& context, const QString& source, const QString& disambiguation,
                                const QString& where, QStringList& faults) const {
    if (isSourceLanguage())
        return source;
    const auto it = m_messages.constFind(Key{context, source, disambiguation});
    const auto translation = [&](const QString& state) {
        return QStringLiteral("the translation of %1 in %2 %3").arg(quoted(source), m_fileName, state);
    };
    // The lookup result is tested first because the later branches dereference it. The state comes
    // before the text, so an unfinished message is a fault even when it has a translation.
    QString fault;
    if (it == m_messages.cend())
        fault = QStringLiteral(
                    "%1 has no translation of %2 (refresh it with scripts/translations, then translate "
                    "the text in Qt Linguist)")
                    .arg(m_fileName, quoted(source));
    else if (it->type == u"unfinished")
        fault = translation(QStringLiteral("is unfinished"));
    else if (it->type == u"obsolete" || it->type == u"vanished")
        fault = translation(QStringLiteral("is obsolete (refresh it with scripts/translations)"));
    else if (!it->type.isEmpty())
        fault = translation(QStringLiteral("has the unknown state \"%1\"").arg(it->type));
    else if (it->translation.isEmpty())
        fault = translation(QStringLiteral("is empty"));
    if (fault.isEmpty())
        return it->translation;
    const QString line = where + QStringLiteral(": ") + fault;
    if (!faults.contains(line)) // a text used twice in a template is one fault
        faults << line;
    // The source text lets the caller carry on and gather further faults in one run; compile() in
    // main.cpp writes nothing once there is a fault.
    return source;
}

} // namespace qmtrc
