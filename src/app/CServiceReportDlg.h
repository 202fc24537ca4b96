// The service report screen (template 144): a numeric keypad for the ten-character number of the visit,
// as on the copy-to-USB screen. The tenth character starts the report (ServiceReportJob.h) on a worker,
// with the wait cursor and the step in the status line; its outcome is reported in a message box and
// the screen closes: one report per opening. Back stops a report that is being written, leaving no
// folder under the number. A number that a folder name cannot hold is refused.
#pragma once

#include "app/NumberEntry.h"
#include "platform/core/WaitCursor.h"
#include "platform/ui/Dialog.h"
#include "service/ServiceReportJob.h"
#include "service/ServiceReportTexts.h"

#include <QString>
#include <QTimer>
#include <atomic>
#include <optional>

class CServiceReportDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 144;

    CServiceReportDlg();
    ~CServiceReportDlg() override;

    static const platform::ui::DialogClass s_class;

protected:
    void exchangeData(platform::ui::DataExchange& dx) override;
    bool initDialog() override;
    void onCancel() override;

private:
    void OnBack();
    void OnInputChanged();
    void Start();
    unsigned Work();
    // Shows the worker's last step in the status line (UI thread).
    void ShowProgress();
    void Finished(servicereport::Outcome outcome);
    // The keys and the field take nothing more while the report is written.
    void LockEntry();

    bool m_bStarted = false;    // the report of this opening has begun
    QString m_strNumber;        // the number of the report being written
    ServiceReportTexts m_texts; // taken when the report begins, for the worker too
    std::optional<platform::WaitCursor> m_wait;
    // The worker's step and percentage: the worker only stores them, and a timer on the UI thread shows
    // the latest, so that nothing of the worker's waits in the UI thread's queue while it writes.
    struct Progress {
        servicereport::Step step;
        int percent;
        int packed() const { return static_cast<int>(step) * 1000 + percent; }
        static Progress unpacked(int packed) {
            return {static_cast<servicereport::Step>(packed / 1000), packed % 1000};
        }
    };
    std::atomic<int> m_progress{0};
    QTimer m_progressTimer;
    NumberEntry m_entry; // the number and its field, 1037
    platform::ui::Control m_status;
};
