// The calibration history screen (template 143), opened from the geometry calibration screen: the
// records that screen has sent, newest first, each with its time, its source and its five values before
// and after. The load button ends the screen with the chosen entry, whose five values the calibration
// screen puts into its fields; nothing is sent from here. A history that is missing or damaged shows
// what can be read of it, which may be nothing.
#pragma once

#include "platform/ui/Dialog.h"
#include "service/CalibrationHistory.h"

#include <optional>

class CCalibrationHistoryDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 143;

    CCalibrationHistoryDlg();
    ~CCalibrationHistoryDlg() override;

    static const platform::ui::DialogClass s_class;

    // The entry chosen with the load button (the run's result is then kIdOk); nothing after Back.
    const std::optional<CalibrationHistoryEntry>& chosenEntry() const { return m_chosen; }

    // The text of `entry` in the list, in the language of the current resource source.
    static QString EntryText(const CalibrationHistoryEntry& entry);

protected:
    bool initDialog() override;

private:
    void OnSelectionChanged();
    void OnLoad();
    void OnBack();

    QList<CalibrationHistoryEntry> m_entries; // newest first, as listed
    std::optional<CalibrationHistoryEntry> m_chosen;
};
