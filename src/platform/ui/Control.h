// A control of an open screen, found by its numeric ID. Changes may come from any thread: the framework
// carries them out on the UI thread and drops them once the screen has closed. Reads belong to the UI
// thread. An operation that does not fit the control's kind, or a missing control, does nothing.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform::ui {

class Dialog;

class Control {
public:
    Control() = default;
    Control(Dialog* dialog, int id) : m_dialog(dialog), m_id(id) {}

    int id() const { return m_id; }
    // The control's widget while the screen is open; null otherwise.
    QWidget* widget() const;

    void show(bool visible);
    void enable(bool enabled);
    void setFocus();
    // Edit fields, static texts and buttons.
    void setText(const QString& text);
    // Check boxes and radio buttons; no notification follows. Checking a radio button unchecks the
    // others of its group; unchecking the checked one leaves the group with none checked.
    void setChecked(bool checked);
    // Lists: append an entry, remove every entry, choose an entry (-1: none) without notification.
    void addString(const QString& text);
    void resetContent();
    void setCurrentIndex(int index);
    // Sliders: range and position, without notification.
    void setRange(int minimum, int maximum);
    void setPosition(int position);

    QString text() const;
    bool isChecked() const;
    bool isVisible() const;
    bool isEnabled() const;
    bool hasFocus() const;
    // Lists, the long list (LongList) included: the number of entries, an entry's text, the current one.
    int count() const;
    QString itemText(int index) const;
    int currentIndex() const;
    int position() const;

private:
    void change(std::function<void(QWidget&)> operation);

    Dialog* m_dialog = nullptr;
    int m_id = 0;
};

} // namespace platform::ui
