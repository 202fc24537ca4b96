// Control kinds by the Qt widget classes that stand for them in Designer templates.
#include "platform/ui/ControlKind.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

namespace platform::ui {

// Checks a widget against the kind a screen expects and names kinds for reports. Kinds tested with
// qobject_cast accept subclasses too, while LongList and Pane compare the meta-object and so
// demand the exact class. A new kind needs a case in both switches; without one it matches no
// widget and is reported as "control".
bool isControlKind(const QWidget& widget, ControlKind kind) {
    const QWidget* w = &widget;
    switch (kind) {
    case ControlKind::Button:
        return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
    case ControlKind::Radio:
        return qobject_cast<const QRadioButton*>(w);
    case ControlKind::CheckBox:
        return qobject_cast<const QCheckBox*>(w);
    case ControlKind::Edit:
        return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
    case ControlKind::Static:
        return qobject_cast<const QLabel*>(w);
    case ControlKind::List:
        return qobject_cast<const QListWidget*>(w);
    case ControlKind::LongList:
        // Exactly a table view: the long list sets its own model, which a QTableWidget refuses.
        return w->metaObject() == &QTableView::staticMetaObject;
    case ControlKind::Slider:
        return qobject_cast<const QAbstractSlider*>(w);
    case ControlKind::Pane:
        // A cast would be too wide here: every control is a QWidget, and QLabel is a QFrame, so
        // labels would pass as panes.
        return w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QFrame::staticMetaObject;
    }
    // Reached only by a value outside the enumeration. With no default case, compilers can warn
    // about an enumerator that was left out.
    return false;
}

const char* controlKindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button:
        return "button";
    case ControlKind::Radio:
        return "radio button";
    case ControlKind::CheckBox:
        return "check box";
    case ControlKind::Edit:
        return "edit field";
    case ControlKind::Static:
        return "static text";
    case ControlKind::List:
        return "list";
    case ControlKind::LongList:
        return "long list";
    case ControlKind::Slider:
        return "slider";
    case ControlKind::Pane:
        return "pane";
    }
    return "control";
}

} // namespace platform::ui
