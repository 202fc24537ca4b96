// The error log screen: a worker indexes the log and hands the running line count to the list, which
// reads the text of each row it shows from the index; a search worker hands the numbers of the matching
// lines to the second list, which reads their text from the index too.
#include "app/CErrorLogDlg.h"

#include "controls/t135.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/DataExchange.h"
#include "service/ErrorLogSearch.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

using platform::ui::ControlKind;
using platform::ui::Notification;

namespace {

using namespace controls::t135; // the screen's controls

constexpr unsigned kReadingText = 1140;
constexpr unsigned kLinesText = 1141;
constexpr unsigned kSearchingText = 1145;
constexpr unsigned kMatchesText = 1146;

static_assert(kSearchKeyboardKeys == kLastCharacterKey - kFirstCharacterKey + 1);

// While the log is still being read, a search that has caught up with the listing looks again this soon.
constexpr int kListingWaitMs = 5;

// The page of a stacked panel that holds `widget`, brought to the front.
void showStackPage(QWidget* widget) {
    for (QWidget* page = widget; page && page->parentWidget(); page = page->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget())) {
            stack->setCurrentWidget(page);
            return;
        }
    }
}

} // namespace

const platform::ui::DialogClass CErrorLogDlg::s_class = {
    "CErrorLogDlg",
    {
        platform::ui::on(Notification::Clicked, kStartButton, &CErrorLogDlg::OnStart),
        platform::ui::on(Notification::Clicked, kEndButton, &CErrorLogDlg::OnEnd),
        platform::ui::on(Notification::Clicked, kBackButton, &CErrorLogDlg::OnBack),
        platform::ui::on(Notification::EditChanged, kSearchField, &CErrorLogDlg::OnSearchChanged),
        platform::ui::on(Notification::FocusGained, kSearchField, &CErrorLogDlg::OnSearchFocus),
        platform::ui::on(Notification::FocusLost, kSearchField, &CErrorLogDlg::OnSearchFocusLost),
        platform::ui::on(Notification::Clicked, kShowAllButton, &CErrorLogDlg::OnShowAll),
        platform::ui::onRange(Notification::Clicked, kFirstCharacterKey, kLastCharacterKey,
                              &CErrorLogDlg::OnCharacterKey),
        platform::ui::on(Notification::Clicked, kBackspaceKey, &CErrorLogDlg::OnBackspaceKey),
        platform::ui::on(Notification::Clicked, kPageKey, &CErrorLogDlg::OnPageKey),
        platform::ui::on(Notification::Clicked, kSpaceKey, &CErrorLogDlg::OnSpaceKey),
        platform::ui::on(Notification::Clicked, kDoneKey, &CErrorLogDlg::OnDoneKey),
    },
    {
        {ControlKind::LongList, kList},
        {ControlKind::Button, kStartButton, kEndButton},
        {ControlKind::Static, kStatus},
        {ControlKind::Button, kBackButton},
        {ControlKind::Edit, kSearchField},
        {ControlKind::Static, kMatchesStatus},
        {ControlKind::LongList, kMatchList},
        {ControlKind::Button, kShowAllButton},
        {ControlKind::Button, kFirstCharacterKey, kDoneKey},
    },
};

CErrorLogDlg::CErrorLogDlg()
    : Dialog(IDD, s_class),
      m_listLog([this](int row) { return m_pIndex ? m_pIndex->lineText(row) : QString(); }),
      m_listMatches([this](int row) {
          return m_pIndex && row < static_cast<int>(m_matchLines.size())
                     ? m_pIndex->lineText(m_matchLines[row])
                     : QString();
      }) {}

CErrorLogDlg::~CErrorLogDlg() = default;

namespace {

// A count, and before it on a line of its own the text that says the work goes on.
QString countText(unsigned countId, qint64 count, unsigned goingOnId, bool goingOn) {
    const QString counted = platform::stringResource(countId).arg(count);
    return goingOn ? platform::stringResource(goingOnId) + u'\n' + counted : counted;
}

} // namespace

QString CErrorLogDlg::StatusText(qint64 lines, bool reading) {
    return countText(kLinesText, lines, kReadingText, reading);
}

QString CErrorLogDlg::MatchesText(qint64 matches, bool searching) {
    return countText(kMatchesText, matches, kSearchingText, searching);
}

void CErrorLogDlg::exchangeData(platform::ui::DataExchange& dx) {
    dx.control(kStatus, m_staticStatus);
    dx.control(kSearchField, m_editSearch);
    dx.control(kMatchesStatus, m_staticMatches);
}

bool CErrorLogDlg::initDialog() {
    Dialog::initDialog();
    // The lists of an earlier opening go before its index; no worker of that opening is left.
    m_listLog.setRowCount(0);
    m_listMatches.setRowCount(0);
    m_matchLines.clear();
    m_bSearching = false;
    {
        const std::lock_guard lock(m_searchMutex);
        m_pendingSearch.reset();
    }
    m_bLogRead = false;
    m_pIndex = std::make_unique<ErrorLogIndex>();
    bindLongList(kList, m_listLog);
    bindLongList(kMatchList, m_listMatches);
    m_keyboardPages = searchKeyboardPages();
    ShowKeyboardPage(0);
    control(kShowAllButton).enable(false);
    ShowLines(0, true);
    if (!startWorker(&CErrorLogDlg::ReadLog))
        ReadLog(); // no thread to be had: read here, the list fills once the screen runs
    return true;
}

unsigned CErrorLogDlg::ReadLog() {
    ErrorLogIndex& index = *m_pIndex;
    // A missing or unreadable log lists nothing and says nothing.
    index.open();
    index.build([this] { return stopRequested(); },
                [this](qint64 lines) { post([this, lines] { ShowLines(lines, true); }); });
    const qint64 lines = index.lineCount();
    m_bLogRead = true; // a search that reaches this listing's end is over
    post([this, lines] { ShowLines(lines, false); });
    return 0;
}

std::optional<CErrorLogDlg::SearchRequest> CErrorLogDlg::TakeSearchRequest() {
    const std::lock_guard lock(m_searchMutex);
    std::optional<SearchRequest> request;
    request.swap(m_pendingSearch);
    return request;
}

unsigned CErrorLogDlg::SearchLog() {
    RunSearch(true);
    return 0;
}

void CErrorLogDlg::RunSearch(bool followListing) {
    // Each text is searched once, by the first worker to start after it was typed: the worker of a text
    // typed over before it began finds the newer one, and that one's worker then finds none.
    const std::optional<SearchRequest> request = TakeSearchRequest();
    if (!request)
        return;
    const unsigned search = request->search;
    const auto stopped = [this, search] { return stopRequested() || m_nSearch != search; };
    const auto found = [this, search](const std::vector<qint64>& lines, qint64 matches) {
        post([this, search, lines, matches] { AddMatches(search, lines, matches, true); });
    };
    ErrorLogSearch lines(*m_pIndex, request->text);
    for (;;) {
        const bool listing = followListing && !m_bLogRead; // before the scan: the scan sees all listed then
        if (!lines.scan(stopped, found))
            return;
        if (!listing)
            break;
        if (sleepOrStop(kListingWaitMs) || stopped())
            return;
    }
    const qint64 matches = lines.matchCount();
    post([this, search, matches] { AddMatches(search, {}, matches, false); });
}

void CErrorLogDlg::ShowLines(qint64 lines, bool reading) {
    // Beyond what the list can hold the count still tells the truth.
    m_listLog.setRowCount(static_cast<int>(std::min<qint64>(lines, std::numeric_limits<int>::max())));
    m_staticStatus.setText(StatusText(lines, reading));
}

void CErrorLogDlg::AddMatches(unsigned search, const std::vector<qint64>& lines, qint64 matches,
                              bool searching) {
    if (search != m_nSearch)
        return;
    // Beyond what the list can hold the count still tells the truth.
    const std::size_t room = static_cast<std::size_t>(m_listMatches.maxRows()) - m_matchLines.size();
    m_matchLines.insert(m_matchLines.end(), lines.begin(),
                        lines.begin() + static_cast<std::ptrdiff_t>(std::min(room, lines.size())));
    m_listMatches.setRowCount(static_cast<int>(m_matchLines.size()));
    m_staticMatches.setText(MatchesText(matches, searching));
}

platform::ui::LongList& CErrorLogDlg::ShownList() {
    return m_bSearching ? m_listMatches : m_listLog;
}

void CErrorLogDlg::OnSearchChanged() {
    const QString text = m_editSearch.text();
    // The worker of the text before stops at its next chunk, and what it has posted is dropped.
    const unsigned search = ++m_nSearch;
    m_matchLines.clear();
    m_listMatches.setRowCount(0);
    m_bSearching = !text.isEmpty();
    showStackPage(controlWidget(m_bSearching ? kMatchList : kList));
    control(kShowAllButton).enable(m_bSearching);
    if (!m_bSearching) {
        m_staticMatches.setText(QString());
        return;
    }
    m_staticMatches.setText(MatchesText(0, true));
    {
        const std::lock_guard lock(m_searchMutex);
        m_pendingSearch = SearchRequest{text, search};
    }
    if (!startWorker(&CErrorLogDlg::SearchLog))
        RunSearch(false); // no thread to be had: search what is listed by now, here
}

void CErrorLogDlg::OnShowAll() {
    m_editSearch.setText(QString());
}

void CErrorLogDlg::OnSearchFocus() {
    ShowKeyboard(true);
}

void CErrorLogDlg::OnSearchFocusLost() {
    ShowKeyboard(false);
}

void CErrorLogDlg::ShowKeyboard(bool shown) {
    // The keyboard's page, or the page of the lists and the buttons below them.
    showStackPage(controlWidget(shown ? kDoneKey : kBackButton));
}

void CErrorLogDlg::ShowKeyboardPage(int page) {
    m_nKeyboardPage = page;
    const QString& keys = m_keyboardPages[static_cast<std::size_t>(page)].keys;
    for (int id = kFirstCharacterKey; id <= kLastCharacterKey; ++id)
        control(id).setText(QString(keys[id - kFirstCharacterKey]));
    control(kPageKey).setText(m_keyboardPages[static_cast<std::size_t>(1 - page)].name);
}

QLineEdit* CErrorLogDlg::SearchField() {
    return qobject_cast<QLineEdit*>(m_editSearch.widget());
}

// The keys never take the focus; they type at the field's cursor, as the printer's keyboard does.
void CErrorLogDlg::OnCharacterKey(int id) {
    if (QLineEdit* field = SearchField())
        field->insert(control(id).text());
}

void CErrorLogDlg::OnBackspaceKey() {
    if (QLineEdit* field = SearchField())
        field->backspace();
}

void CErrorLogDlg::OnSpaceKey() {
    if (QLineEdit* field = SearchField())
        field->insert(QStringLiteral(" "));
}

void CErrorLogDlg::OnPageKey() {
    ShowKeyboardPage(1 - m_nKeyboardPage);
}

void CErrorLogDlg::OnDoneKey() {
    // The list a hidden page holds takes no focus: the keyboard goes first.
    ShowKeyboard(false);
    control(m_bSearching ? kMatchList : kList).setFocus();
}

void CErrorLogDlg::OnStart() {
    ShownList().scrollToStart();
}

void CErrorLogDlg::OnEnd() {
    ShownList().scrollToEnd();
}

void CErrorLogDlg::OnBack() {
    onCancel();
}
