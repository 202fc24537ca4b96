// Keypad entry of the export number.
#include "app/NumberEntry.h"

#include "app/Keypad.h"

// Keeps number and field in step: keys and Clear write the field, takeField reads it back.
void NumberEntry::key(int id) {
    m_text += keypad::digit(id);
    m_field.setText(m_text);
}

void NumberEntry::clear() {
    m_text.clear();
    m_field.setText(m_text);
}

bool NumberEntry::takeField() {
    m_text = m_field.text();
    return m_text.size() == kLength;
}
