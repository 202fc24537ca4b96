// The dialog templates of a language library: Designer forms "<id>.ui" whose top widget is a plain
// QWidget, controls named "id<number>", and texts that lupdate finds under the form's <class> as context.
#pragma once

#include "Translations.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace qmtrc {

struct Template {
    unsigned id = 0;
    QString path;
    QString context; // the form's <class>, the context of its texts in a .ts file
    QByteArray bytes;
};

// Every "*.ui" of a folder, checked, by ID.
QMap<unsigned, Template> readTemplates(const QString& folder);

// The template with each translatable text replaced by its translation in `language`; the faults of
// missing or unfinished translations go into `faults`.
QByteArray translateTemplate(const Template& form, const Translations& translations, const QString& language,
                             QStringList& faults);

} // namespace qmtrc
