// The error log screen (template 135): the lines of "\store\Error_Log.txt" in a long list that fills
// while a worker reads the log, newest at the end, with jumps to either end and a status that shows the
// lines listed so far and whether the reading goes on. The log is read once per opening.
//
// Above the list, a search field: while it holds a text, a second list shows only the lines that hold
// it in any letter case, found by a worker that starts again at every change of the text (the one
// before stops), with the number of matches beside the field; an empty field, or Show all, shows the
// whole log again.
// The field takes the printer's keyboard, and while it has the focus an on-screen keyboard covers the
// lists and the buttons below it, until its Done key.
#pragma once

#include "app/SearchKeyboard.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/LongList.h"
#include "service/ErrorLogIndex.h"

#include <QString>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QLineEdit;

class CErrorLogDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 135;

    CErrorLogDlg();
    ~CErrorLogDlg() override;

    // The status beside the buttons: `lines` listed so far, and a first line that says the log is still
    // being read while `reading` is set.
    static QString StatusText(qint64 lines, bool reading);
    // The text beside the search field: `matches` found so far, and a first line that says the search
    // goes on while `searching` is set.
    static QString MatchesText(qint64 matches, bool searching);

    static const platform::ui::DialogClass s_class;

protected:
    void exchangeData(platform::ui::DataExchange& dx) override;
    bool initDialog() override;

private:
    struct SearchRequest {
        QString text;
        unsigned search = 0;
    };

    void OnStart();
    void OnEnd();
    void OnBack();
    void OnSearchChanged();
    void OnShowAll();
    void OnSearchFocus();
    void OnSearchFocusLost();
    void OnCharacterKey(int id);
    void OnBackspaceKey();
    void OnPageKey();
    void OnSpaceKey();
    void OnDoneKey();
    // UI thread: the list and the status now show `lines` lines.
    void ShowLines(qint64 lines, bool reading);
    // UI thread: search `search` has found `lines` more, `matches` in all; `searching` while it goes on.
    // Nothing when the text has changed since.
    void AddMatches(unsigned search, const std::vector<qint64>& lines, qint64 matches, bool searching);
    // UI thread: the list of the matches while the field holds a text, the whole log otherwise.
    platform::ui::LongList& ShownList();
    void ShowKeyboard(bool shown);
    void ShowKeyboardPage(int page);
    QLineEdit* SearchField();
    std::optional<SearchRequest> TakeSearchRequest();
    unsigned ReadLog();
    unsigned SearchLog();
    // Searches for the text typed last, unless a worker has taken it; while `followListing`, goes on with
    // the lines the reading lists until the reading ends.
    void RunSearch(bool followListing);

    // A fresh index for every opening; the list asks it for the text of the rows it shows.
    std::unique_ptr<ErrorLogIndex> m_pIndex;
    platform::ui::LongList m_listLog;
    platform::ui::Control m_staticStatus;
    std::atomic<bool> m_bLogRead = false;

    // The numbers of the matching lines (UI thread); the second list shows their text from the index.
    std::vector<qint64> m_matchLines;
    platform::ui::LongList m_listMatches;
    platform::ui::Control m_editSearch;
    platform::ui::Control m_staticMatches;
    bool m_bSearching = false; // the field holds a text: the matches are shown
    int m_nKeyboardPage = 0;
    // The keyboard's pages in the screen's language, taken at opening.
    std::array<SearchKeyboardPage, 2> m_keyboardPages;
    // Counts the texts searched for; a worker whose text is no longer the field's stops.
    std::atomic<unsigned> m_nSearch = 0;
    std::mutex m_searchMutex;
    std::optional<SearchRequest> m_pendingSearch; // for the next worker that starts
};
