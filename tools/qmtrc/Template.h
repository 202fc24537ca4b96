// The dialog templates of a language library: Designer forms "<id>.ui" whose top widget is a plain
// QWidget, controls named "id<number>", and texts that lupdate finds under the form's <class> as context.
// A control the code refers to carries its constant's name in a dynamic property "controlName"; qmtrc
// takes those lines out of the template, so a library holds the form as Designer would write it without.
#pragma once

#include "Translations.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qmtrc {

struct Template {
    unsigned id = 0;
    QString path;
    QString context;                  // the form's <class>, the context of its texts in a .ts file
    QByteArray bytes;                 // without the "controlName" properties
    QSet<unsigned> controlIds;        // every "id<number>" control
    QMap<QString, unsigned> controls; // the named controls: constant name to control ID
};

// Every "*.ui" of a folder, checked, by ID.
QMap<unsigned, Template> readTemplates(const QString& folder);

// The template with each translatable text replaced by its translation in `language`; the faults of
// missing or unfinished translations go into `faults`.
QByteArray translateTemplate(const Template& form, const Translations& translations, const QString& language,
                             QStringList& faults);

} // namespace qmtrc
