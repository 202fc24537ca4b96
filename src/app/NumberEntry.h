// The ten-character number that the copy-to-USB and service report screens take on their keypad
// (Keypad.h) into an edit field: a key appends its digit, Clear empties the number, and whatever
// changes the field (the keys, the printer's keyboard, a paste) makes its text the number.
#pragma once

#include "app/Keypad.h"
#include "platform/ui/Control.h"
#include "platform/ui/MessageMap.h"

#include <QString>
#include <vector>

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

    // The keypad's part of a screen's message map: the digit keys and Clear act on the screen's entry
    // `entry`.
    template <class Screen>
    static std::vector<platform::ui::MessageEntry> keypadMessages(NumberEntry Screen::*entry) {
        using platform::ui::Notification;
        const auto onEntry = [entry](platform::ui::Dialog& d) -> NumberEntry& {
            return static_cast<Screen&>(d).*entry;
        };
        const auto digit = [onEntry](platform::ui::Dialog& d, const platform::ui::Message& m) {
            onEntry(d).key(m.controlId);
        };
        return {
            {Notification::Clicked, keypad::kFirstDigitKey, keypad::kLastDigitKey, digit},
            {Notification::Clicked, keypad::kZeroKey, keypad::kZeroKey, digit},
            {Notification::Clicked, keypad::kClearKey, keypad::kClearKey,
             [onEntry](platform::ui::Dialog& d, const platform::ui::Message&) { onEntry(d).clear(); }},
        };
    }

private:
    QString m_text;
    platform::ui::Control m_field;
};
