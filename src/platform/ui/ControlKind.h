// The kinds of control a screen asks of its template, and the declarations a screen's run-time class
// record makes of them, so that a template with a missing control or one of the wrong kind is reported
// when it loads rather than failing silently when the screen uses it.
#pragma once

class QWidget;

namespace platform::ui {

enum class ControlKind {
    Button,   // a push button (QPushButton, QToolButton)
    Radio,    // a radio button (QRadioButton)
    CheckBox, // a check box (QCheckBox)
    Edit,     // an edit field (QLineEdit, QPlainTextEdit)
    Static,   // a static text (QLabel)
    List,     // a list of entries (QListWidget)
    LongList, // a view over a model of the screen's data (exactly a QTableView)
    Slider,   // a slider or scroll bar (QAbstractSlider)
    Pane,     // a plain area a Pane paints (QWidget or QFrame itself)
};

// The controls `firstId` to `lastId` (or just `firstId`) are of `kind`.
struct DeclaredControl {
    DeclaredControl(ControlKind declaredKind, int id) : DeclaredControl(declaredKind, id, id) {}
    DeclaredControl(ControlKind declaredKind, int first, int last)
        : kind(declaredKind), firstId(first), lastId(last) {}

    ControlKind kind;
    int firstId;
    int lastId;
};

// True when `widget` is a control of `kind`.
bool isControlKind(const QWidget& widget, ControlKind kind);
// The kind's name in reports ("edit field").
const char* controlKindName(ControlKind kind);

} // namespace platform::ui
