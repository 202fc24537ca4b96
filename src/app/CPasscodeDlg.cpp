// The service passcode screen: keypad, check on every change, message 1102 after a wrong code.
#include "app/CPasscodeDlg.h"

#include "platform/core/ResourceSource.h"
#include "platform/core/WaitCursor.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "security/ServicePasscode.h"

using platform::ui::Notification;

namespace {

constexpr int kFirstDigitKey = 1000; // keys "1" to "9" are 1000 to 1008
constexpr int kLastDigitKey = 1008;
constexpr int kInputField = 1009;
constexpr int kZeroKey = 1010;
constexpr int kClearKey = 1035;
constexpr int kBackKey = 1036;
constexpr unsigned kWrongCodeText = 1102;
constexpr qsizetype kCodeLength = 6;

} // namespace

const platform::ui::DialogClass CPasscodeDlg::s_class = {
    "CPasscodeDlg",
    {
        platform::ui::onRange(Notification::Clicked, kFirstDigitKey, kLastDigitKey, &CPasscodeDlg::OnKey),
        platform::ui::onRange(Notification::Clicked, kZeroKey, kZeroKey, &CPasscodeDlg::OnKey),
        platform::ui::on(Notification::Clicked, kClearKey, &CPasscodeDlg::OnClear),
        platform::ui::on(Notification::Clicked, kBackKey, &CPasscodeDlg::OnBack),
        platform::ui::on(Notification::EditChanged, kInputField, &CPasscodeDlg::OnInputChanged),
    },
};

CPasscodeDlg::CPasscodeDlg() : Dialog(IDD, s_class) {}

CPasscodeDlg::~CPasscodeDlg() = default;

void CPasscodeDlg::exchangeData(platform::ui::DataExchange& dx) {
    dx.control(kInputField, m_editInput);
}

bool CPasscodeDlg::initDialog() {
    Dialog::initDialog();
    m_strEntered.clear();
    m_bAccepted = false;
    m_editInput.setFocus();
    return true;
}

void CPasscodeDlg::OnKey(int id) {
    m_strEntered += id == kZeroKey ? QChar(u'0') : QChar(u'1' + (id - kFirstDigitKey));
    m_editInput.setText(m_strEntered);
    Check();
}

void CPasscodeDlg::OnClear() {
    m_strEntered.clear();
    m_editInput.setText(m_strEntered);
    Check();
}

void CPasscodeDlg::OnBack() {
    onCancel();
}

void CPasscodeDlg::OnInputChanged() {
    Check();
}

void CPasscodeDlg::Check() {
    m_strEntered = m_editInput.text();
    // Once accepted the screen is closing; the key's second check needs no second hash computation.
    if (m_strEntered.size() != kCodeLength || m_bAccepted)
        return;
    bool correct = false;
    {
        const platform::WaitCursor wait;
        correct = ServicePasscode::matches(m_strEntered);
    }
    if (correct) {
        m_bAccepted = true;
        onCancel();
        return;
    }
    platform::ui::messageBox(platform::resourceString(kWrongCodeText).value_or(QString()),
                             platform::ui::MessageIcon::Stop);
    m_strEntered.clear();
    m_editInput.setText(m_strEntered);
}
