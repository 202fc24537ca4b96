// How qmtrc refuses its input: a fault names the place (a file, a line, a language's template or string)
// and what is wrong there.
#pragma once

#include <QByteArray>
#include <QString>

namespace qmtrc {

constexpr unsigned kMaxId = 65535;

struct Failure {
    QString text;
};

[[noreturn]] void fail(const QString& where, const QString& what);

// The whole file; fails when it cannot be read.
QByteArray readFile(const QString& path);
// A resource ID from 1 to kMaxId; fails otherwise.
unsigned parseId(const QString& text, const QString& where);
// A text on one line of a message, in quotes.
QString quoted(const QString& text);

} // namespace qmtrc
