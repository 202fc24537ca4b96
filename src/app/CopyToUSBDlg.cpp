// The copy-to-USB screen: keypad, the export at the tenth character with its messages in order, the
// refusal of a number that is no safe part of a file name.
#include "app/CopyToUSBDlg.h"

#include "app/Keypad.h"
#include "controls/t142.h"
#include "files/CEFile.h"
#include "platform/core/ResourceSource.h"
#include "platform/core/StorageFlush.h"
#include "platform/core/WaitCursor.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "service/ExportNames.h"
#include "system/CESystem.h"

using platform::ui::ControlKind;
using platform::ui::MessageIcon;
using platform::ui::Notification;

using namespace exportnames;
using namespace keypad;

namespace {

using namespace controls::t142; // the screen's controls

// Turns a finished keypad number into two files on the drive. Key presses reach m_entry through
// the shared keypad messages and change the edit field; the field's change notification leads to
// OnInputChanged, which takes the text back and starts Export once it is complete. Export runs
// ExportFile and then Report for the error log and again for the results file, and leaves through
// onCancel on each of its paths. m_bExported, cleared in initDialog, holds off a second run.
constexpr unsigned kRefusedNumberText = 1421;
constexpr unsigned kCopyFailedText = 1422;
constexpr unsigned kNoDriveText = 1423;
constexpr unsigned kNoErrorLogText = 1424;
constexpr unsigned kNoResultsText = 1425;
constexpr unsigned kBothCopiedText = 1426;

} // namespace

const platform::ui::DialogClass CopyToUSBDlg::s_class = {
    "CopyToUSBDlg",
    platform::ui::joined({
        NumberEntry::keypadMessages(&CopyToUSBDlg::m_entry),
        {
            platform::ui::on(Notification::Clicked, kBackKey, &CopyToUSBDlg::OnBack),
            platform::ui::on(Notification::EditChanged, kInputField, &CopyToUSBDlg::OnInputChanged),
        },
    }),
    {
        {ControlKind::Button, kFirstDigitKey, kLastDigitKey},
        {ControlKind::Button, kZeroKey},
        {ControlKind::Button, kClearKey, kBackKey},
        {ControlKind::Edit, kInputField},
    },
};

CopyToUSBDlg::CopyToUSBDlg() : Dialog(IDD, s_class) {}

CopyToUSBDlg::~CopyToUSBDlg() = default;

void CopyToUSBDlg::exchangeData(platform::ui::DataExchange& dx) {
    dx.control(kInputField, m_entry.field());
}

bool CopyToUSBDlg::initDialog() {
    Dialog::initDialog();
    m_bErrorLogCopied = false;
    m_bResultsCopied = false;
    m_bExported = false;
    // Empties the stored number alone; the field's text is not touched here.
    m_entry.reset();
    return true;
}

void CopyToUSBDlg::OnBack() {
    onCancel();
}

void CopyToUSBDlg::OnInputChanged() {
    // A change of the field during or after the export must not start another one, and the number
    // in use stays as it was because takeField is not reached.
    if (m_bExported)
        return;
    if (m_entry.takeField())
        Export();
}

void CopyToUSBDlg::Export() {
    // Set ahead of the first message box, so that input arriving while a box is open already finds
    // the export marked as run.
    m_bExported = true;
    m_bErrorLogCopied = false;
    m_bResultsCopied = false;
    // The number becomes part of both target names, so it is checked before any path is built from
    // it or any folder made.
    if (!isSafeNamePart(m_entry.text())) {
        platform::ui::messageBox(platform::stringResource(kRefusedNumberText), MessageIcon::Stop);
        onCancel();
        return;
    }
    const QString folder = CESystem::SystemPathName(kExportFolder);
    CEFile::CreateDirectoryW(folder.toStdWString().c_str(), nullptr); // it may exist already
    // The folder's presence decides, not the result of the creation, which also fails when the
    // folder is already there.
    if (!CESystem::DirExists(folder)) {
        platform::ui::messageBox(platform::stringResource(kNoDriveText));
        onCancel();
        return;
    }
    repaintNow(); // the tenth character stays in sight while the files are copied
    const QString errorLogTarget = folder + exportedName(m_entry.text(), QString::fromUtf16(kErrorLogName));
    const Outcome errorLog = ExportFile(CESystem::SystemPathName(kErrorLog), errorLogTarget);
    Report(errorLog, kNoErrorLogText, errorLogTarget);
    // A missing or failed log does not end the export; the results file still gets its turn.
    m_bErrorLogCopied = errorLog == Outcome::Copied;
    const QString resultsTarget = folder + exportedName(m_entry.text(), QString::fromUtf16(kResultsName));
    const Outcome results = ExportFile(CESystem::SystemPathName(kResultsFile), resultsTarget);
    Report(results, kNoResultsText, resultsTarget);
    m_bResultsCopied = results == Outcome::Copied;
    // Success is told only for the pair. If the log was copied and the results file is missing,
    // the one message shown is the one for the missing results.
    if (m_bErrorLogCopied && m_bResultsCopied)
        platform::ui::messageBox(platform::stringResource(kBothCopiedText), MessageIcon::Information);
    onCancel();
}

CopyToUSBDlg::Outcome CopyToUSBDlg::ExportFile(const QString& source, const QString& target) {
    bool copied = false;
    {
        // The block ends the wait cursor before the caller can show a message box.
        const platform::WaitCursor wait; // a log may be large
        // An earlier export of the number stays whole until the new copy is.
        copied = platform::copyFileDurably(source, target);
    }
    // Looked at after the copy, so that a missing source gets its own outcome instead of counting
    // as a failed copy.
    if (!CESystem::FileExists(source))
        return Outcome::SourceMissing;
    return copied ? Outcome::Copied : Outcome::Failed;
}

void CopyToUSBDlg::Report(Outcome outcome, unsigned missingText, const QString& target) {
    if (outcome == Outcome::SourceMissing) {
        platform::ui::messageBox(platform::stringResource(missingText));
    } else if (outcome == Outcome::Failed) {
        // The part after the last backslash; without one, lastIndexOf gives -1 and mid(0) keeps
        // the whole text.
        const QString name = target.mid(target.lastIndexOf(u'\\') + 1);
        platform::ui::messageBox(platform::stringResource(kCopyFailedText).arg(name), MessageIcon::Stop);
    }
}
