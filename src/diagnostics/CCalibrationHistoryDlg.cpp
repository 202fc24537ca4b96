// The calibration history screen: the history read once at opening, listed newest first, and the choice
// of one entry to load.
#include "diagnostics/CCalibrationHistoryDlg.h"

#include "controls/t143.h"
#include "platform/core/ResourceSource.h"
#include "platform/core/WaitCursor.h"

#include <QListWidget>
#include <QScroller>
#include <algorithm>

using platform::ui::ControlKind;
using platform::ui::Notification;

namespace {

using namespace controls::t143; // the screen's controls

// Lets the user pick one earlier set of geometry values. initDialog reads the history into
// m_entries, turns it round and fills the list in the same order, so a list row is also an index
// into m_entries. Selecting a row enables the load button; OnLoad puts the entry in m_chosen and
// closes with kIdOk, while OnBack cancels and leaves m_chosen empty.
constexpr unsigned kEntryFormat = 1436; // time, source, values sent, values before
constexpr unsigned kNoEntries = 1437;

} // namespace

const platform::ui::DialogClass CCalibrationHistoryDlg::s_class = {
    "CCalibrationHistoryDlg",
    {
        platform::ui::on(Notification::SelectionChanged, kEntryList,
                         &CCalibrationHistoryDlg::OnSelectionChanged),
        platform::ui::on(Notification::Clicked, kLoadButton, &CCalibrationHistoryDlg::OnLoad),
        platform::ui::on(Notification::Clicked, kBackButton, &CCalibrationHistoryDlg::OnBack),
    },
    {
        {ControlKind::List, kEntryList},
        {ControlKind::Button, kLoadButton},
        {ControlKind::Static, kPrompt},
        {ControlKind::Button, kBackButton},
    },
};

CCalibrationHistoryDlg::CCalibrationHistoryDlg() : Dialog(IDD, s_class) {}

CCalibrationHistoryDlg::~CCalibrationHistoryDlg() = default;

QString CCalibrationHistoryDlg::EntryText(const CalibrationHistoryEntry& entry) {
    // The four values go in with one arg call, so a percent sign and digit inside one of them is
    // not taken for a place marker.
    return platform::stringResource(kEntryFormat)
        .arg(entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm")), CalibrationSourceText(entry.source),
             GeometryValuesText(entry.after), GeometryValuesText(entry.before));
}

bool CCalibrationHistoryDlg::initDialog() {
    Dialog::initDialog();
    // A choice from an earlier opening must not survive a cancel of this one.
    m_chosen.reset();
    {
        const platform::WaitCursor wait;
        m_entries = ReadCalibrationHistory();
    }
    // The entries themselves are reversed, not just their display; otherwise row 0 would show the
    // newest entry and load the oldest.
    std::reverse(m_entries.begin(), m_entries.end());
    platform::ui::Control list = control(kEntryList);
    list.resetContent();
    for (const CalibrationHistoryEntry& entry : m_entries)
        list.addString(EntryText(entry));
    // No row is chosen at the start, which matches the disabled load button below.
    list.setCurrentIndex(-1);
    if (auto* view = qobject_cast<QListWidget*>(list.widget())) {
        // A finger drags the list as the long lists do; a tap still chooses an entry.
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        QScroller::grabGesture(view->viewport(), QScroller::LeftMouseButtonGesture);
    }
    control(kLoadButton).enable(false);
    if (m_entries.isEmpty())
        control(kPrompt).setText(platform::stringResource(kNoEntries));
    return true;
}

void CCalibrationHistoryDlg::OnSelectionChanged() {
    const int row = control(kEntryList).currentIndex();
    // Without a selection the row is -1, and the button goes back to disabled.
    control(kLoadButton).enable(row >= 0 && row < m_entries.size());
}

void CCalibrationHistoryDlg::OnLoad() {
    const int row = control(kEntryList).currentIndex();
    // Checked again here, so that the index below is valid whatever the button's state.
    if (row < 0 || row >= m_entries.size())
        return;
    m_chosen = m_entries[row];
    endDialog(platform::ui::kIdOk);
}

void CCalibrationHistoryDlg::OnBack() {
    onCancel();
}
