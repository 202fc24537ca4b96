// Field binding and decimal parsing of the data exchange.
#include "platform/ui/DataExchange.h"

#include "platform/core/ResourceSource.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

#include <limits>

namespace platform::ui {
namespace {

// Digits with an optional leading sign, nothing else once the blanks around are gone.
bool parseDecimal(const QString& text, bool allowSign, qint64 minimum, qint64 maximum, qint64& out) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (allowSign && i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    if (i == t.size())
        return false;
    qint64 value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return false;
        value = value * 10 + (t[i].unicode() - u'0');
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

void DataExchange::text(int id, QString& value) {
    if (m_failed)
        return;
    Control c = m_dialog.control(id);
    if (m_save)
        value = c.text();
    else
        c.setText(value);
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

void DataExchange::prompt(int id, unsigned promptId, const char* fallback) {
    m_failed = true;
    messageBox(resourceString(promptId).value_or(QString::fromUtf8(fallback)), MessageIcon::Stop);
    m_dialog.control(id).setFocus();
}

} // namespace platform::ui
