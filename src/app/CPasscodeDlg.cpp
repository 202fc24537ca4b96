// The service passcode screen: keypad, check on every change (on a worker), message 1102 after a wrong
// code, the wait after too many of them, the message of a passcode store that cannot be read.
#include "app/CPasscodeDlg.h"

#include "app/Keypad.h"
#include "controls/t134.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"

#include <QDateTime>

using platform::ui::ControlKind;
using platform::ui::Notification;

using namespace keypad;

namespace {

using namespace controls::t134; // the screen's controls

constexpr unsigned kWrongCodeText = 1102;
constexpr unsigned kUnreadableStoreText = 1147;
constexpr unsigned kWaitText = 1148;
// Check() compares the field's length with this exactly, so five or seven characters start
// nothing.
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
    {
        {ControlKind::Button, kFirstDigitKey, kLastDigitKey},
        {ControlKind::Edit, kInputField},
        {ControlKind::Button, kZeroKey},
        {ControlKind::Button, kClearKey, kBackKey},
    },
};

CPasscodeDlg::CPasscodeDlg() : Dialog(IDD, s_class) {}

CPasscodeDlg::~CPasscodeDlg() = default;

// Only the input field is bound; the keys need no member because their presses arrive as messages
// carrying the control's ID.
void CPasscodeDlg::exchangeData(platform::ui::DataExchange& dx) {
    dx.control(kInputField, m_editInput);
}

bool CPasscodeDlg::initDialog() {
    Dialog::initDialog();
    m_strEntered.clear();
    m_bAccepted = false;
    m_bChecking = false;
    m_wait.reset();
    m_editInput.setFocus();
    return true;
}

// The typed digit goes into m_strEntered first and from there to the field, which Check() then
// reads back. If setting the text also raises EditChanged, the second Check() finds m_bChecking
// set and returns.
void CPasscodeDlg::OnKey(int id) {
    if (m_bChecking)
        return;
    m_strEntered += keypad::digit(id);
    m_editInput.setText(m_strEntered);
    Check();
}

void CPasscodeDlg::OnClear() {
    if (m_bChecking)
        return;
    m_strEntered.clear();
    m_editInput.setText(m_strEntered);
    Check();
}

// Back does nothing during a check, so the screen is still open when the worker's answer arrives.
void CPasscodeDlg::OnBack() {
    if (!m_bChecking)
        onCancel();
}

void CPasscodeDlg::OnInputChanged() {
    Check();
}

void CPasscodeDlg::Check() {
    // During a check its answer decides; once accepted the screen is closing.
    if (m_bChecking || m_bAccepted)
        return;
    // The field is the source, so text edited directly in it counts just like keypad digits.
    m_strEntered = m_editInput.text();
    if (m_strEntered.size() != kCodeLength)
        return;
    // Flag and copy are set before the worker starts: the flag keeps m_strChecked unchanged while
    // CheckCode() reads it on the other thread.
    m_bChecking = true;
    m_strChecked = m_strEntered;
    m_wait.emplace();
    // When no worker can be started, the same attempt runs on this thread and CheckDone() follows
    // directly.
    if (!startWorker(&CPasscodeDlg::CheckCode))
        CheckDone(ServicePasscode::attempt(m_strChecked, QDateTime::currentSecsSinceEpoch())); // here
}

unsigned CPasscodeDlg::CheckCode() {
    const ServicePasscode::Answer answer =
        ServicePasscode::attempt(m_strChecked, QDateTime::currentSecsSinceEpoch());
    // The answer is captured by value and handed over by post(), so that CheckDone() touches the
    // controls on the screen's own thread.
    post([this, answer] { CheckDone(answer); });
    return 0;
}

void CPasscodeDlg::CheckDone(ServicePasscode::Answer answer) {
    m_wait.reset();
    if (answer.outcome == ServicePasscode::Outcome::Accepted) {
        // The flag is the result: the main menu reads Accepted() after the modal run, so closing
        // through onCancel() does not mean refusal.
        m_bAccepted = true;
        m_bChecking = false;
        onCancel();
        return;
    }
    QString text;
    // The unreadable store is tested first, and a wait takes precedence over the plain wrong-code
    // text.
    if (answer.outcome == ServicePasscode::Outcome::Unreadable)
        text = platform::stringResource(kUnreadableStoreText);
    else if (answer.waitSeconds > 0)
        text = platform::stringResource(kWaitText).arg(answer.waitSeconds);
    else
        text = platform::stringResource(kWrongCodeText);
    platform::ui::messageBox(text, platform::ui::MessageIcon::Stop);
    // The flag stays set while the message box is open, so keys and edits behind it are ignored.
    // It is cleared before the field is emptied; a Check() raised by that sees length 0 and
    // returns.
    m_bChecking = false;
    m_strEntered.clear();
    m_editInput.setText(m_strEntered);
}
