// The error log screen: a worker indexes the log and hands the running line count to the list, which
// reads the text of each row it shows from the index.
#include "app/CErrorLogDlg.h"

#include "diagnostics/StringResource.h"
#include "platform/ui/DataExchange.h"

#include <algorithm>
#include <limits>

using platform::ui::ControlKind;
using platform::ui::Notification;

namespace {

constexpr int kList = 1011;
constexpr int kStartButton = 1012;
constexpr int kEndButton = 1013;
constexpr int kStatus = 1014;
constexpr int kBackButton = 1034;
constexpr unsigned kReadingText = 1140;
constexpr unsigned kLinesText = 1141;

} // namespace

const platform::ui::DialogClass CErrorLogDlg::s_class = {
    "CErrorLogDlg",
    {
        platform::ui::on(Notification::Clicked, kStartButton, &CErrorLogDlg::OnStart),
        platform::ui::on(Notification::Clicked, kEndButton, &CErrorLogDlg::OnEnd),
        platform::ui::on(Notification::Clicked, kBackButton, &CErrorLogDlg::OnBack),
    },
    {
        {ControlKind::LongList, kList},
        {ControlKind::Button, kStartButton, kEndButton},
        {ControlKind::Static, kStatus},
        {ControlKind::Button, kBackButton},
    },
};

CErrorLogDlg::CErrorLogDlg()
    : Dialog(IDD, s_class),
      m_listLog([this](int row) { return m_pIndex ? m_pIndex->lineText(row) : QString(); }) {}

CErrorLogDlg::~CErrorLogDlg() = default;

QString CErrorLogDlg::StatusText(qint64 lines, bool reading) {
    const QString count = stringResource(kLinesText).arg(lines);
    return reading ? stringResource(kReadingText) + u'\n' + count : count;
}

void CErrorLogDlg::exchangeData(platform::ui::DataExchange& dx) {
    dx.control(kStatus, m_staticStatus);
}

bool CErrorLogDlg::initDialog() {
    Dialog::initDialog();
    // The list of an earlier opening goes before its index; no worker of that opening is left.
    m_listLog.setRowCount(0);
    m_pIndex = std::make_unique<ErrorLogIndex>();
    bindLongList(kList, m_listLog);
    ShowLines(0, true);
    if (!startWorker(&CErrorLogDlg::ReadLog))
        ReadLog(this); // no thread to be had: read here, the list fills once the screen runs
    return true;
}

unsigned CErrorLogDlg::ReadLog(void* dialog) {
    auto* dlg = static_cast<CErrorLogDlg*>(dialog);
    ErrorLogIndex& index = *dlg->m_pIndex;
    // A missing or unreadable log lists nothing and says nothing.
    index.open();
    index.build([dlg] { return dlg->stopRequested(); },
                [dlg](qint64 lines) { dlg->post([dlg, lines] { dlg->ShowLines(lines, true); }); });
    const qint64 lines = index.lineCount();
    dlg->post([dlg, lines] { dlg->ShowLines(lines, false); });
    return 0;
}

void CErrorLogDlg::ShowLines(qint64 lines, bool reading) {
    // Beyond what the list can hold the count still tells the truth.
    m_listLog.setRowCount(static_cast<int>(std::min<qint64>(lines, std::numeric_limits<int>::max())));
    m_staticStatus.setText(StatusText(lines, reading));
}

void CErrorLogDlg::OnStart() {
    m_listLog.scrollToStart();
}

void CErrorLogDlg::OnEnd() {
    m_listLog.scrollToEnd();
}

void CErrorLogDlg::OnBack() {
    onCancel();
}
