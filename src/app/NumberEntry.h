// The ten-character number that the copy-to-USB and service report screens take on their keypad
// (Keypad.h) into an edit field: a key appends its digit, Clear empties the number, and whatever
// changes the field (the keys, the printer's keyboard, a paste) makes its text the number.
#pragma once

#include "platform/ui/Control.h"

#include <QString>

class NumberEntry {
public:
    static constexpr qsizetype kLength = 10;

    // The edit field that shows the number (bound by the screen's data exchange).
    platform::ui::Control& field() { return m_field; }
    // Forgets the number (a new opening).
    void reset() { m_text.clear(); }
    // Appends the digit of key `id` and shows the number.
    void key(int id);
    // Empties the number and the field.
    void clear();
    // Takes the field's text as the number (its change notification); true when it is complete.
    bool takeField();
    const QString& text() const { return m_text; }

private:
    QString m_text;
    platform::ui::Control m_field;
};
