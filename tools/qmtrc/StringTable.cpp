// The reader of the string table: a small scanner of C++ tokens that knows comments, string and
// character literals, and the one macro whose calls are entries.
#include "StringTable.h"

#include "Fault.h"

#include <QMap>

namespace qmtrc {

namespace {

// Reads a C++ file token by token and collects the calls of one macro as string entries. The file
// is loaded and checked for valid UTF-8, then a Scanner walks through it once with a single
// position that its methods move forward. Comments, literals and other code are passed over, while
// anything malformed ends the run through fail with the file and line.
const QString kEntryMacro = QStringLiteral("QT_TRANSLATE_NOOP3");

bool isIdentifierStart(QChar c) {
    return c.isLetter() || c == u'_';
}

// lupdate takes texts from these as well; the string table holds entries only.
bool isOtherTranslationCall(const QString& name) {
    // The entry macro begins with QT_TR itself, so it has to be ruled out before the prefix is
    // tested.
    return name != kEntryMacro && (name.startsWith(QStringLiteral("QT_TR")) || name == u"tr" ||
                                   name == u"qtTrId" || name == u"translate");
}

class Scanner {
public:
    Scanner(const QString& path, const QString& text) : m_path(path), m_text(text) {}

    // Expects a fresh Scanner, as it reads from the current position to the end. The map finds an
    // ID that is used twice and also puts the entries in ID order, whatever their order in the
    // file.
    QList<StringEntry> entries() {
        QMap<unsigned, StringEntry> byId;
        while (skipBlanks(), m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (c == u'"' || c == u'\'') {
                // The value is dropped, but the literal has to be read as a whole: a macro name or
                // "//" inside quotes must not be taken for code.
                literal(c);
            } else if (isIdentifierStart(c)) {
                // Taking the whole name at once keeps a longer name that merely contains the
                // macro's name from being read as an entry.
                const QString name = identifier();
                if (name == kEntryMacro) {
                    const StringEntry entry = readEntry();
                    if (byId.contains(entry.id))
                        failHere(QStringLiteral("string %1 appears twice").arg(entry.id));
                    byId.insert(entry.id, entry);
                } else if (isOtherTranslationCall(name)) {
                    failHere(QStringLiteral("%1 is not an entry; entries are %2(\"%3\", \"text\", \"ID\")")
                                 .arg(name, kEntryMacro, kStringContext));
                }
            } else {
                ++m_pos;
            }
        }
        return byId.values();
    }

private:
    QString here() const {
        return QStringLiteral("%1:%2").arg(m_path).arg(m_text.left(m_pos).count(u'\n') + 1);
    }
    [[noreturn]] void failHere(const QString& what) const { fail(here(), what); }

    // Steps over white space and comments in any mixture and stops at the next token or at the end
    // of the text.
    void skipBlanks() {
        while (m_pos < m_text.size()) {
            if (m_text[m_pos].isSpace()) {
                ++m_pos;
            } else if (m_text.mid(m_pos, 2) == u"//") {
                const qsizetype end = m_text.indexOf(u'\n', m_pos);
                // The newline itself is left for the next round, which takes it as white space. A
                // comment on a last line without a newline runs to the end of the text.
                m_pos = end < 0 ? m_text.size() : end;
            } else if (m_text.mid(m_pos, 2) == u"/*") {
                const qsizetype end = m_text.indexOf(QStringLiteral("*/"), m_pos + 2);
                if (end < 0)
                    failHere(QStringLiteral("a comment does not end"));
                m_pos = end + 2;
            } else {
                return;
            }
        }
    }

    QString identifier() {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && (isIdentifierStart(m_text[m_pos]) || m_text[m_pos].isDigit()))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    // A string or character literal from its opening quote; its value with the escapes resolved.
    QString literal(QChar quote) {
        QString value;
        for (++m_pos; m_pos < m_text.size() && m_text[m_pos] != quote; ++m_pos) {
            QChar c = m_text[m_pos];
            if (c == u'\n')
                failHere(QStringLiteral("a literal ends at the end of its line"));
            // Moves on to the character after the backslash, so that an escaped quote does not end
            // the literal. The two strings run in parallel: n is at index 0 of the first, and
            // index 0 of the second is a newline. Numeric escapes such as \x41 are not in the list
            // and are refused.
            if (c == u'\\' && ++m_pos < m_text.size()) {
                static const QString escapes = QStringLiteral("nrt\\\"'?");
                static const QString values = QStringLiteral("\n\r\t\\\"'?");
                const qsizetype known = escapes.indexOf(m_text[m_pos]);
                if (known < 0)
                    failHere(QStringLiteral("unknown escape \\%1").arg(m_text[m_pos]));
                c = values[known];
            }
            value += c;
        }
        if (m_pos >= m_text.size())
            failHere(QStringLiteral("a literal does not end"));
        ++m_pos;
        return value;
    }

    // One or more adjacent string literals, joined.
    QString text(const char* what) {
        skipBlanks();
        if (m_pos >= m_text.size() || m_text[m_pos] != u'"')
            failHere(QStringLiteral("expected %1 as a string literal").arg(QLatin1String(what)));
        QString value;
        // Blanks and comments between the parts are skipped, so "ab" on one line and "c" on the
        // next give "abc".
        while (skipBlanks(), m_pos < m_text.size() && m_text[m_pos] == u'"')
            value += literal(u'"');
        return value;
    }

    void expect(QChar c) {
        skipBlanks();
        if (m_pos >= m_text.size() || m_text[m_pos] != c)
            failHere(QStringLiteral("expected \"%1\" in the %2 entry").arg(c).arg(kEntryMacro));
        ++m_pos;
    }

    // Called with the position just behind the macro's name. It takes the parts in their fixed
    // order and leaves the position behind the closing bracket, where entries() goes on.
    StringEntry readEntry() {
        expect(u'(');
        const QString context = text("the context");
        if (context != kStringContext)
            failHere(QStringLiteral("the context is \"%1\", not \"%2\"").arg(context, kStringContext));
        expect(u',');
        StringEntry entry;
        entry.text = text("the text");
        expect(u',');
        const QString id = text("the ID");
        entry.id = parseId(id, here());
        expect(u')');
        // Checked only after the ID has been read, so that the message can name the string.
        if (entry.text.isEmpty())
            failHere(QStringLiteral("string %1 has no text").arg(entry.id));
        return entry;
    }

    const QString m_path;
    const QString m_text;
    qsizetype m_pos = 0;
};

} // namespace

QList<StringEntry> readStringTable(const QString& path) {
    const QByteArray bytes = readFile(path);
    const QString text = QString::fromUtf8(bytes);
    // Decoding puts a replacement character where bytes are not valid UTF-8, so encoding the text
    // again gives other bytes and reveals them.
    if (text.toUtf8() != bytes)
        fail(path, QStringLiteral("is not UTF-8 text"));
    return Scanner(path, text).entries();
}

} // namespace qmtrc
