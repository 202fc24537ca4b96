// The copy-to-USB screen (template 142): a numeric keypad for a ten-character number. The tenth character
// exports the error log and the diagnostics results file to the USB drive under names that hold the
// number, reports the outcome in message boxes and closes the screen: one export per opening. A number
// that would take the files elsewhere, or that a stick's file system cannot hold in a name, is refused.
#pragma once

#include "app/NumberEntry.h"
#include "platform/ui/Dialog.h"

#include <QString>

class CopyToUSBDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 142;

    CopyToUSBDlg();
    ~CopyToUSBDlg() override;

    static const platform::ui::DialogClass s_class;

protected:
    void exchangeData(platform::ui::DataExchange& dx) override;
    bool initDialog() override;

private:
    enum class Outcome { Copied, SourceMissing, Failed };

    void OnBack();
    void OnInputChanged();
    void Export();
    // Copies `source` into the place of `target`, written through to the drive; `target` keeps its
    // earlier file unless the whole new one is there.
    static Outcome ExportFile(const QString& source, const QString& target);
    // The message for an outcome other than Copied: string `missingText` for a missing source, else the
    // failure message naming the exported file.
    static void Report(Outcome outcome, unsigned missingText, const QString& target);

    bool m_bErrorLogCopied = false;
    bool m_bResultsCopied = false;
    bool m_bExported = false; // the export of this opening has run
    NumberEntry m_entry;      // the number and its field, 1037
};
