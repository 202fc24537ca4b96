// The string table of the language libraries, kept as a C++ file that lupdate reads: one entry
// QT_TRANSLATE_NOOP3("StringTable", "text", "ID") per string; comments and other code are skipped.
#pragma once

#include <QList>
#include <QString>

namespace qmtrc {

inline const QString kStringContext = QStringLiteral("StringTable");

struct StringEntry {
    unsigned id = 0;
    QString text; // the source text, C escapes resolved
};

// The entries of the file in ID order; fails on any entry that lupdate would read otherwise than qmtrc.
QList<StringEntry> readStringTable(const QString& path);

} // namespace qmtrc
