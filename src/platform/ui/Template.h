// Dialog templates of the current resource source: loading one as a widget tree, finding its controls
// by ID, and checking them against the controls a screen's run-time class record declares.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform::ui {

struct DialogClass;

// Loads template `templateId` for a screen of `dialogClass` as a widget under `parent` (the caller owns
// it when `parent` is null); null when the template is missing or does not load, with a line in
// `problem` that says so, naming the template and the screen class.
QWidget* loadTemplateForm(unsigned templateId, const DialogClass& dialogClass, QWidget* parent,
                          QString& problem);

// The controls of a loaded template, by the ID in their object name ("id1009"); the first widget of an
// ID wins.
QHash<int, QWidget*> templateControls(const QWidget& form);

// One line per declared control of `dialogClass` that `controls` lacks or has of another kind, naming
// the template, the screen class and the control ID; empty when every declaration holds.
QStringList controlProblems(unsigned templateId, const DialogClass& dialogClass,
                            const QHash<int, QWidget*>& controls);

// Loads template `templateId` and checks it as a modal run would; a template that is missing or does
// not load is one problem. UI thread.
QStringList templateProblems(unsigned templateId, const DialogClass& dialogClass);

} // namespace platform::ui
