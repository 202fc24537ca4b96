// Data exchange between a screen's fields and its controls. Showing copies fields into controls; saving
// reads controls back and parses them. The first field that does not parse shows the framework's
// prompt, takes the focus and ends the exchange: fields read before it keep their new values, the rest
// their old ones. A control that is missing or of another kind shows nothing and saves its kind's empty
// value (the template check at loading reports it).
#pragma once

#include "platform/ui/Control.h"

#include <QString>
#include <cstdint>

namespace platform::ui {

class Dialog;

// String resources of the prompts; the framework's own English text serves when the library has none.
constexpr unsigned kPromptWholeNumber = 61712;
constexpr unsigned kPromptUnsignedNumber = 61713;

class DataExchange {
public:
    DataExchange(Dialog& dialog, bool save) : m_dialog(dialog), m_save(save) {}

    bool saving() const { return m_save; }
    bool failed() const { return m_failed; }

    // Binds `control` to the control with that ID.
    void control(int id, Control& control);
    void text(int id, QString& value);
    // Decimal, optionally signed, surrounding blanks allowed.
    void number(int id, int& value);
    // Decimal without sign, surrounding blanks allowed.
    void number(int id, std::uint32_t& value);
    // A check box: checked or not.
    void check(int id, bool& value);
    // A radio group: the radio buttons `firstId`, `firstId` + 1, ... as long as they share the first
    // one's parent. The value is the index of the checked button, -1 for none; showing -1 or an index
    // outside the group leaves none checked.
    void radio(int firstId, int& value);
    // A slider's position.
    void slider(int id, int& position);

private:
    // Reads the control into `value` (save) or writes `value` into it (show).
    template <typename Value, typename Argument>
    void field(int id, Value& value, Value (Control::*read)() const, void (Control::*write)(Argument));
    template <typename Number>
    void number(int id, Number& value, unsigned promptId, const char* fallback);
    void prompt(int id, unsigned promptId, const char* fallback);
    QList<int> radioGroup(int firstId) const;

    Dialog& m_dialog;
    bool m_save;
    bool m_failed = false;
};

} // namespace platform::ui
