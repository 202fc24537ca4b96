// Template loading through QUiLoader (standard widgets only, no plug-ins) and the check of the declared
// controls.
#include "platform/ui/Template.h"

#include "platform/core/ResourceSource.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/TemplateLoader.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QWidget>
#include <memory>

namespace platform::ui {

// Builds the form in three stages: fetch the bytes, wrap them in a buffer, let the loader create
// the widgets. The null returns each leave a line in `problem`, which templateProblems() passes
// on.
QWidget* loadTemplateForm(unsigned templateId, const DialogClass& dialogClass, QWidget* parent,
                          QString& problem) {
    // Cleared first, so a string reused from an earlier call is empty after a successful load.
    problem.clear();
    const QString where =
        QStringLiteral("dialog template %1 of %2 ").arg(templateId).arg(QString::fromUtf8(dialogClass.name));
    const std::optional<QByteArray> bytes = resourceTemplate(templateId);
    if (!bytes) {
        problem = where + QStringLiteral("is missing");
        return nullptr;
    }
    TemplateLoader loader;
    QBuffer buffer;
    // The data must be set before the buffer is opened: QBuffer ignores setData() while it is
    // open.
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QWidget* form = loader.load(&buffer, parent);
    if (!form)
        problem = where + QStringLiteral("does not load: ") + loader.errorString();
    return form;
}

QHash<int, QWidget*> templateControls(const QWidget& form) {
    // Anchored at both ends: "id1009" gives 1009, while "id1009b" or "grid7" is no control name.
    static const QRegularExpression controlName(QStringLiteral("^id([0-9]+)$"));
    QHash<int, QWidget*> controls;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        const auto match = controlName.match(widget->objectName());
        // toInt() answers 0 for a number too large for an int, so such a name is dropped below
        // together with "id0" and names that do not match.
        const int id = match.hasMatch() ? match.captured(1).toInt() : 0;
        // QHash::insert() would replace an earlier entry, so the contains() test is what lets the
        // first widget keep its ID.
        if (id > 0 && !controls.contains(id))
            controls.insert(id, widget);
    }
    return controls;
}

QStringList controlProblems(unsigned templateId, const DialogClass& dialogClass,
                            const QHash<int, QWidget*>& controls) {
    QStringList problems;
    const QString where = QStringLiteral("dialog template %1 of %2: control ")
                              .arg(templateId)
                              .arg(QString::fromUtf8(dialogClass.name));
    for (const DeclaredControl& declared : dialogClass.controls) {
        // The range includes both ends: 1009 to 1011 checks three controls. The 64-bit counter can
        // step past the largest int, where an int would overflow instead of ending the loop.
        for (qint64 id = declared.firstId; id <= declared.lastId; ++id) {
            const QWidget* widget = controls.value(static_cast<int>(id));
            const QString expected = QString::fromUtf8(controlKindName(declared.kind));
            if (!widget)
                problems << where + QStringLiteral("%1 is missing (expected: %2)").arg(id).arg(expected);
            else if (!isControlKind(*widget, declared.kind))
                problems << where + QStringLiteral("%1 is a %2 (expected: %3)")
                                        .arg(id)
                                        .arg(QString::fromUtf8(widget->metaObject()->className()), expected);
        }
    }
    return problems;
}

QStringList templateProblems(unsigned templateId, const DialogClass& dialogClass) {
    QString problem;
    // Loaded without a parent, so the form belongs to this function and goes with its child
    // widgets on return.
    const std::unique_ptr<QWidget> form(loadTemplateForm(templateId, dialogClass, nullptr, problem));
    if (!form)
        return {problem};
    return controlProblems(templateId, dialogClass, templateControls(*form));
}

} // namespace platform::ui
