// The engine geometry calibration screen (template 133): the five geometry values of the printer's
// record, loaded from the printer, the last diagnostics results file or the defaults of
// "\boot\QMTDiagnostic.ini", shown in five fields and checked against each default and tolerance;
// only a record whose five values all pass goes to the printer. The printer's record is read on a
// worker at opening; until that read has ended the load, send and history buttons do nothing.
//
// Each record sent is added to the calibration history (CalibrationHistory.h) with its source and the
// printer's five values before it. The history button opens the history screen, whose chosen entry's
// five values go into the fields without a check or a send.
#pragma once

#include "files/CIniFile.h"
#include "platform/core/WaitCursor.h"
#include "platform/ui/Dialog.h"
#include "printer/QuartzSensorVariables.h"
#include "service/CalibrationHistory.h"

#include <array>
#include <optional>

// The geometry settings, "\boot\QMTDiagnostic.ini", section "General"; the screen loads the file at each
// opening, and what an earlier opening loaded stays when the file has gone.
extern CIniFile g_DiagnosticIni;

class CPEBCalibrateDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 133;

    CPEBCalibrateDlg();
    ~CPEBCalibrateDlg() override;

    static const platform::ui::DialogClass s_class;

protected:
    void exchangeData(platform::ui::DataExchange& dx) override;
    bool initDialog() override;
    // Closing ends the wait for a first read that has not arrived; its result is dropped.
    void onCancel() override;

private:
    // The body of the read at opening (on the worker): the printer's record, handed to the screen.
    unsigned ReadPrinterValues();
    // The printer's record from the opening's read; `read` false when the read failed.
    void PrinterValuesRead(const QuartzSensorVariables& record, bool read);

    // The record's five values in the fields, or "-" in each when they could not be read.
    void ShowValues(bool read = true);
    void OnLoadValues();
    void OnApplyValues();
    void OnHistory();
    void OnKey(int id);
    void OnBack();

    // Notes that words 1 to 5 of the working record have just been loaded from `source`.
    void ValuesLoaded(CalibrationSource source);
    // Adds the record just sent to the history; a history that cannot be written is reported on standard
    // error and changes nothing on the screen.
    void RecordSent();

    QuartzSensorVariables m_record;   // the working copy
    GeometryValues m_printerValues{}; // the printer's, as last read or sent
    GeometryValues m_loadedValues{};  // what the last load put into the record
    CalibrationSource m_loadSource = CalibrationSource::Printer;
    std::array<platform::ui::Control, 3> m_radioSource; // results file, printer, defaults
    std::array<platform::ui::Control, 5> m_editValues;
    bool m_bFirstReadDone = false;
    std::optional<platform::WaitCursor> m_wait; // while the first read runs
};
