// The error log screen (template 135): the lines of "\store\Error_Log.txt" in a long list that fills
// while a worker reads the log, newest at the end, with jumps to either end and a status that shows the
// lines listed so far and whether the reading goes on. The log is read once per opening.
#pragma once

#include "app/ErrorLogIndex.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/LongList.h"

#include <QString>
#include <memory>

class CErrorLogDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 135;

    CErrorLogDlg();
    ~CErrorLogDlg() override;

    // The status beside the buttons: `lines` listed so far, and a first line that says the log is still
    // being read while `reading` is set.
    static QString StatusText(qint64 lines, bool reading);

    static const platform::ui::DialogClass s_class;

protected:
    void exchangeData(platform::ui::DataExchange& dx) override;
    bool initDialog() override;

private:
    void OnStart();
    void OnEnd();
    void OnBack();
    // UI thread: the list and the status now show `lines` lines.
    void ShowLines(qint64 lines, bool reading);
    static unsigned ReadLog(void* dialog);

    // A fresh index for every opening; the list asks it for the text of the rows it shows.
    std::unique_ptr<ErrorLogIndex> m_pIndex;
    platform::ui::LongList m_listLog;
    platform::ui::Control m_staticStatus;
};
