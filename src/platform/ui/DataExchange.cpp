// Field binding and decimal parsing of the data exchange.
#include "platform/ui/DataExchange.h"

#include "platform/core/ResourceSource.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

#include <QRadioButton>
#include <limits>

namespace platform::ui {
namespace {

// Digits with an optional leading sign, nothing else once the blanks around are gone.
bool parseDecimal(const QString& text, bool allowSign, qint64 minimum, qint64 maximum, qint64& out) {
    // Only the outer blanks go: " 12 " gives 12, while "1 2" fails at its inner blank.
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (allowSign && i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    // Catches empty or blank input and a lone sign, which would otherwise pass as 0.
    if (i == t.size())
        return false;
    qint64 value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return false;
        value = value * 10 + (t[i].unicode() - u'0');
        // The magnitude is tested without its sign, so it may exceed the maximum by one: for int,
        // 2147483648 has to get through because "-2147483648" is valid; "+2147483648" is then
        // refused by the range check.
        if (value > maximum + 1) // stays far from overflow; the range check below decides
            return false;
    }
    out = negative ? -value : value;
    return out >= minimum && out <= maximum;
}

} // namespace

void DataExchange::control(int id, Control& control) {
    if (!m_failed)
        control = m_dialog.control(id);
}

template <typename Value, typename Argument>
void DataExchange::field(int id, Value& value, Value (Control::*read)() const,
                         void (Control::*write)(Argument)) {
    // Once a number has failed to parse, later bindings leave both field and control untouched.
    if (m_failed)
        return;
    Control c = m_dialog.control(id);
    if (m_save)
        value = (c.*read)();
    else
        (c.*write)(value);
}

void DataExchange::text(int id, QString& value) {
    field(id, value, &Control::text, &Control::setText);
}

template <typename Number>
void DataExchange::number(int id, Number& value, unsigned promptId, const char* fallback) {
    if (m_failed)
        return;
    Control c = m_dialog.control(id);
    if (!m_save) {
        c.setText(QString::number(value));
        return;
    }
    using Limits = std::numeric_limits<Number>;
    qint64 parsed = 0;
    // An unsigned Number also turns the sign off, so "-1" and "+1" both fail at their first
    // character. `value` is assigned only after a successful parse and otherwise keeps its old
    // number.
    if (parseDecimal(c.text(), Limits::is_signed, Limits::min(), Limits::max(), parsed))
        value = static_cast<Number>(parsed);
    else
        prompt(id, promptId, fallback);
}

void DataExchange::number(int id, int& value) {
    number(id, value, kPromptWholeNumber, "Enter a whole number.");
}

void DataExchange::number(int id, std::uint32_t& value) {
    number(id, value, kPromptUnsignedNumber, "Enter a whole number that is not negative.");
}

void DataExchange::check(int id, bool& value) {
    field(id, value, &Control::isChecked, &Control::setChecked);
}

QList<int> DataExchange::radioGroup(int firstId) const {
    QList<int> group;
    const QWidget* first = m_dialog.controlWidget(firstId);
    for (int id = firstId; id < std::numeric_limits<int>::max(); ++id) {
        const QWidget* button = qobject_cast<QRadioButton*>(m_dialog.controlWidget(id));
        // A missing first control ends the loop at `!button`, before `first` is dereferenced, and
        // the group stays empty.
        if (!button || button->parentWidget() != first->parentWidget())
            break;
        group << id;
    }
    return group;
}

void DataExchange::radio(int firstId, int& value) {
    if (m_failed)
        return;
    const QList<int> group = radioGroup(firstId);
    if (!m_save) {
        // Each button is set explicitly: value 1 in a group of three gives off, on, off; -1
        // matches no index, so all go off.
        for (qsizetype i = 0; i < group.size(); ++i)
            m_dialog.control(group[i]).setChecked(i == value);
        return;
    }
    // Stands when no button is checked or the group is empty.
    value = -1;
    for (qsizetype i = 0; i < group.size(); ++i) {
        if (m_dialog.control(group[i]).isChecked()) {
            value = static_cast<int>(i);
            return;
        }
    }
}

void DataExchange::slider(int id, int& position) {
    field(id, position, &Control::position, &Control::setPosition);
}

void DataExchange::prompt(int id, unsigned promptId, const char* fallback) {
    // Nothing resets this flag, so one failed number ends the exchange for good; another save
    // needs a new DataExchange.
    m_failed = true;
    messageBox(stringResource(promptId, fallback), MessageIcon::Stop);
    m_dialog.control(id).setFocus();
}

} // namespace platform::ui
