// Control operations, dispatched on the kind of widget the template gives the ID.
#include "platform/ui/Control.h"

#include "platform/ui/Dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace platform::ui {
namespace {

// Qt refuses to uncheck the checked button of an exclusive group; with the exclusivity lifted for the
// change, the group is left with none checked, a state it keeps until a button is checked again.
void setButtonChecked(QAbstractButton& button, bool checked) {
    // Checking a button, or unchecking one that is already unchecked, is nothing Qt refuses, so
    // exclusivity stays untouched.
    if (checked || !button.isChecked()) {
        button.setChecked(checked);
        return;
    }
    // Exclusivity has two sources, a QButtonGroup and the autoExclusive property among siblings.
    // Either one blocks the unchecking, so both are lifted and then put back to what they were.
    QButtonGroup* group = button.group();
    const bool exclusiveGroup = group && group->exclusive();
    const bool autoExclusive = button.autoExclusive();
    if (exclusiveGroup)
        group->setExclusive(false);
    button.setAutoExclusive(false);
    button.setChecked(false);
    button.setAutoExclusive(autoExclusive);
    if (exclusiveGroup)
        group->setExclusive(true);
}

} // namespace

QWidget* Control::widget() const {
    return m_dialog ? m_dialog->controlWidget(m_id) : nullptr;
}

// The one way by which the setters reach a widget. The operation may run after the setter has
// returned, so the lambdas capture their values by copy, never by reference. A Control not bound
// to a dialog drops the change.
void Control::change(std::function<void(QWidget&)> operation) {
    if (m_dialog)
        m_dialog->changeControl(m_id, std::move(operation));
}

void Control::show(bool visible) {
    change([visible](QWidget& w) { w.setVisible(visible); });
}

void Control::enable(bool enabled) {
    change([enabled](QWidget& w) { w.setEnabled(enabled); });
}

void Control::setFocus() {
    change([](QWidget& w) { w.setFocus(Qt::OtherFocusReason); });
}

void Control::setText(const QString& text) {
    // The kind is tested when the operation runs, on the widget itself; one that matches none of
    // the four classes is left alone.
    change([text](QWidget& w) {
        if (auto* edit = qobject_cast<QLineEdit*>(&w))
            edit->setText(text);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(&w))
            plain->setPlainText(text);
        else if (auto* label = qobject_cast<QLabel*>(&w))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(&w))
            button->setText(text);
    });
}

void Control::setChecked(bool checked) {
    change([checked](QWidget& w) {
        if (auto* button = qobject_cast<QAbstractButton*>(&w))
            setButtonChecked(*button, checked);
    });
}

void Control::addString(const QString& text) {
    change([text](QWidget& w) {
        if (auto* list = qobject_cast<QListWidget*>(&w))
            list->addItem(text);
    });
}

void Control::resetContent() {
    change([](QWidget& w) {
        if (auto* list = qobject_cast<QListWidget*>(&w)) {
            // Blocks the signals of the list widget only. Its model still signals, so the view
            // repaints while handlers of the current row's change hear nothing.
            const QSignalBlocker quiet(list);
            list->clear();
        }
    });
}

void Control::setCurrentIndex(int index) {
    change([index](QWidget& w) {
        if (auto* list = qobject_cast<QListWidget*>(&w)) {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(index);
        }
    });
}

void Control::setRange(int minimum, int maximum) {
    change([minimum, maximum](QWidget& w) {
        if (auto* slider = qobject_cast<QAbstractSlider*>(&w)) {
            // A narrower range can move the slider's value, which would otherwise emit
            // valueChanged.
            const QSignalBlocker quiet(slider);
            slider->setRange(minimum, maximum);
        }
    });
}

void Control::setPosition(int position) {
    change([position](QWidget& w) {
        if (auto* slider = qobject_cast<QAbstractSlider*>(&w)) {
            const QSignalBlocker quiet(slider);
            // Qt clamps the value to the present range, so the range has to be set first: 150 on a
            // slider still at 0 to 99 ends up as 99.
            slider->setValue(position);
        }
    });
}

// qobject_cast passes null through, so a missing control fails each test and reads as an empty
// string, just as an unsuitable kind does.
QString Control::text() const {
    QWidget* w = widget();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return {};
}

bool Control::isChecked() const {
    auto* button = qobject_cast<QAbstractButton*>(widget());
    return button && button->isChecked();
}

bool Control::isVisible() const {
    QWidget* w = widget();
    // Asks about visibility relative to the window, so a control that has not been hidden counts
    // as visible even before the window itself is shown. isVisible() would give false then.
    return w && w->isVisibleTo(w->window());
}

bool Control::isEnabled() const {
    QWidget* w = widget();
    // Also false when a parent of the control is disabled, since Qt passes that state down.
    return w && w->isEnabled();
}

bool Control::hasFocus() const {
    QWidget* w = widget();
    // Compares with the window's own focus widget, so the answer holds while the window is not the
    // active one; QWidget::hasFocus() would then be false.
    return w && w->window()->focusWidget() == w;
}

// Reads of a list go through the view's model, so that they serve the small list and the long list alike.
int Control::count() const {
    auto* list = qobject_cast<QAbstractItemView*>(widget());
    return list && list->model() ? list->model()->rowCount() : 0;
}

QString Control::itemText(int index) const {
    auto* list = qobject_cast<QAbstractItemView*>(widget());
    // Reads column 0 only, which for a table view is the first cell of the row.
    return list && list->model() ? list->model()->index(index, 0).data().toString() : QString();
}

int Control::currentIndex() const {
    auto* list = qobject_cast<QAbstractItemView*>(widget());
    // Without a current entry the model index is invalid and its row is -1, the same result as for
    // a missing list.
    return list ? list->currentIndex().row() : -1;
}

int Control::position() const {
    auto* slider = qobject_cast<QAbstractSlider*>(widget());
    return slider ? slider->value() : 0;
}

} // namespace platform::ui
