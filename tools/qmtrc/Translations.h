// One language's texts: the messages of its Qt Linguist file (.ts), looked up by context, source text
// and disambiguation as lupdate wrote them. Without a file the language is the source language, whose
// texts stand as written.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <tuple>

namespace qmtrc {

class Translations {
public:
    Translations() = default; // the source language
    // Reads a .ts file; fails on anything but a well-formed file of messages.
    static Translations read(const QString& path);

    bool isSourceLanguage() const { return m_fileName.isEmpty(); }

    // The translation of `source`. When there is no finished one, the fault (naming `where`) goes into
    // `faults` and the source text stands in.
    QString translate(const QString& context, const QString& source, const QString& disambiguation,
                      const QString& where, QStringList& faults) const;

private:
    struct Message {
        QString translation;
        QString type; // empty when finished; "unfinished", "obsolete" or "vanished"
    };
    using Key = std::tuple<QString, QString, QString>; // context, source, disambiguation

    QString m_fileName;
    QMap<Key, Message> m_messages;
};

} // namespace qmtrc
