// The faults of qmtrc and the reading that most of its inputs share.
#include "Fault.h"

#include <QFile>

namespace qmtrc {

// Reports bad input by throwing a Failure that joins the place and the fault, and gives the
// readers of qmtrc their shared file, ID and quoting helpers.
void fail(const QString& where, const QString& what) {
    throw Failure{where + QStringLiteral(": ") + what};
}

QByteArray readFile(const QString& path) {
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

QString quoted(const QString& text) {
    QString out = text;
    // Backslashes go first: doubled later, they would also double those just written for a
    // newline, tab or carriage return.
    out.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
    out.replace(u'\t', QStringLiteral("\\t")).replace(u'\r', QStringLiteral("\\r"));
    return u'"' + out + u'"';
}

} // namespace qmtrc
