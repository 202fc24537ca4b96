// The service report screen: keypad, the report on a worker at the tenth character, its steps in the
// status line, the outcome in a message box.
#include "app/CServiceReportDlg.h"

#include "app/Keypad.h"
#include "controls/t144.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "service/ExportNames.h"
#include "system/CESystem.h"

using platform::ui::ControlKind;
using platform::ui::MessageIcon;
using platform::ui::Notification;
using servicereport::Outcome;
using servicereport::Step;

using namespace keypad;

namespace {

using namespace controls::t144; // the screen's controls

constexpr unsigned kRefusedNumberText = 1421;
// How often the status line takes up the worker's progress.
constexpr int kProgressMs = 100;

} // namespace

const platform::ui::DialogClass CServiceReportDlg::s_class = {
    "CServiceReportDlg",
    platform::ui::joined({
        NumberEntry::keypadMessages(&CServiceReportDlg::m_entry),
        {
            platform::ui::on(Notification::Clicked, kBackKey, &CServiceReportDlg::OnBack),
            platform::ui::on(Notification::EditChanged, kInputField, &CServiceReportDlg::OnInputChanged),
        },
    }),
    {
        {ControlKind::Button, kFirstDigitKey, kLastDigitKey},
        {ControlKind::Button, kZeroKey},
        {ControlKind::Button, kClearKey, kBackKey},
        {ControlKind::Edit, kInputField},
        {ControlKind::Static, kStatusField},
    },
};

// The timer is only prepared here; Start() sets it running and onCancel() or Finished() stops it.
CServiceReportDlg::CServiceReportDlg() : Dialog(IDD, s_class) {
    m_progressTimer.setInterval(kProgressMs);
    m_progressTimer.callOnTimeout([this] { ShowProgress(); });
}

CServiceReportDlg::~CServiceReportDlg() = default;

void CServiceReportDlg::exchangeData(platform::ui::DataExchange& dx) {
    dx.control(kInputField, m_entry.field());
    dx.control(kStatusField, m_status);
}

bool CServiceReportDlg::initDialog() {
    Dialog::initDialog();
    m_bStarted = false;
    m_entry.reset();
    m_wait.reset();
    return true;
}

// Back, a refused number and a finished report all close the screen through here, so the timer and
// the wait cursor are released on each path.
void CServiceReportDlg::onCancel() {
    // Closing stops the worker at its next step.
    m_progressTimer.stop();
    m_wait.reset();
    Dialog::onCancel();
}

void CServiceReportDlg::OnBack() {
    onCancel();
}

// m_bStarted blocks a second report from later edits; it is reset only when the screen opens
// again.
void CServiceReportDlg::OnInputChanged() {
    if (m_bStarted)
        return;
    if (m_entry.takeField())
        Start();
}

void CServiceReportDlg::Start() {
    // Set before anything else, so that an edit arriving while the refusal message is open cannot
    // enter Start() again.
    m_bStarted = true;
    if (!exportnames::isSafeNamePart(m_entry.text())) {
        platform::ui::messageBox(platform::stringResource(kRefusedNumberText), MessageIcon::Stop);
        onCancel();
        return;
    }
    // The number and the texts are stored before the worker starts, because Work() reads both
    // members from its own thread.
    m_strNumber = m_entry.text();
    m_texts = ServiceReportTexts::load();
    LockEntry();
    m_wait.emplace();
    // Stored before the first ShowProgress(), so the line begins with the printer step and not
    // with a value left over from before.
    m_progress = Progress{Step::ReadingPrinter, 0}.packed();
    ShowProgress();
    m_progressTimer.start();
    // A worker that cannot start ends like a failed report: Finished() stops the timer, frees the
    // cursor, shows the message and closes.
    if (!startWorker(&CServiceReportDlg::Work))
        Finished(Outcome::Failed);
}

unsigned CServiceReportDlg::Work() {
    const Outcome outcome = servicereport::writeServiceReport(
        m_strNumber, m_texts,
        [this](Step step, int percent) {
            // Step and percentage share one atomic integer, so the UI thread never sees the step
            // of one moment with the percentage of another. A step of value 2 at 42 percent is
            // stored as 2042; 2042 / 1000 gives 2 back and 2042 % 1000 gives 42. The percentage
            // must therefore stay within 0 to 999.
            m_progress = Progress{step, percent}.packed();
        },
        [this] { return stopRequested(); });
    post([this, outcome] { Finished(outcome); });
    return 0;
}

void CServiceReportDlg::ShowProgress() {
    using namespace reporttext;
    // The atomic is read once, so the text and its percentage come from the same store.
    const Progress progress = Progress::unpacked(m_progress);
    const int percent = progress.percent;
    switch (progress.step) {
    case Step::ReadingPrinter:
        m_status.setText(m_texts(ReadingPrinter));
        break;
    case Step::CopyingResults:
        m_status.setText(m_texts(CopyingResults));
        break;
    // The only step whose text takes the percentage.
    case Step::CopyingErrorLog:
        m_status.setText(m_texts(CopyingErrorLog).arg(percent));
        break;
    case Step::WritingReport:
        m_status.setText(m_texts(WritingReport));
        break;
    case Step::Saving:
        m_status.setText(m_texts(Saving));
        break;
    }
}

void CServiceReportDlg::Finished(Outcome outcome) {
    using namespace reporttext;
    m_progressTimer.stop();
    // The status line behind the message names the step the worker reached, not the timer's last look.
    ShowProgress();
    // The wait cursor ends before a message box asks for a press.
    m_wait.reset();
    switch (outcome) {
    case Outcome::Saved: {
        const QString folder =
            CESystem::StripTrailingDirSep(QString::fromWCharArray(exportnames::kExportFolder));
        // The message names only the last part of the export folder and the number: a folder
        // ending in \A\B with the number 1234567890 gives B\1234567890. Without a backslash
        // lastIndexOf() returns -1, and mid(0) keeps the whole name.
        platform::ui::messageBox(
            m_texts(Saved).arg(folder.mid(folder.lastIndexOf(u'\\') + 1) + u'\\' + m_strNumber),
            MessageIcon::Information);
        break;
    }
    case Outcome::NoDrive:
        platform::ui::messageBox(m_texts(NoDrive));
        break;
    case Outcome::Failed:
        platform::ui::messageBox(m_texts(WriteFailed), MessageIcon::Stop);
        break;
    // A stopped report gets no message.
    case Outcome::Stopped:
        break;
    }
    onCancel();
}

// The Back key is left enabled on purpose of stopping: it is the one key that can still close the
// screen and so end the worker.
void CServiceReportDlg::LockEntry() {
    for (int id = kFirstDigitKey; id <= kLastDigitKey; ++id)
        control(id).enable(false);
    control(kZeroKey).enable(false);
    control(kClearKey).enable(false);
    m_entry.field().enable(false);
}
