// The abstract printer interface behind the printer facade. The operations stand in the order of the
// driver protocol's table; a body here is the interface's default, pure operations must be given by a
// printer. Commands that a default ignores report false (nothing was done).
#pragma once

#include "platform/core/Geometry.h"
#include "printer/PXAEeprom_Memcell_Data.h"
#include "printer/PrinterTypes.h"
#include "printer/QuartzSensorVariables.h"
#include "printer/RdwRecord.h"

#include <QString>
#include <array>
#include <ctime>
#include <span>

// Defines what a printer can be asked to do and what the answer is when a printer supplies none of
// its own. Pure operations make a concrete printer provide the basics, such as documents, pages,
// raster lines and cancelling, while defaults let it leave out cutter, ribbon and sensor features.
// Default getters write their output parameters even when they report false, so callers find
// defined values there. Several names are overloaded, and a printer that overrides one overload
// hides the others from calls made through its own type, though not from calls through this base.
class CGenericPrinter {
public:
    CGenericPrinter() = default;
    // Copying through the base would slice off the concrete printer's part. With the copy
    // operations deleted and no move declared, moving is refused as well.
    CGenericPrinter(const CGenericPrinter&) = delete;
    CGenericPrinter& operator=(const CGenericPrinter&) = delete;

    virtual bool SetPrintSpeed(quint32 speed) = 0;
    virtual bool SetCutterStepperClockTime(quint32) { return false; }
    virtual quint32 GetPrintSpeed() = 0;
    virtual quint32 GetCutterSpeedSetting() { return 0; }
    virtual quint32 GetRasterDots() = 0;
    virtual bool StartDoc() = 0;
    virtual bool EndDoc() = 0;
    virtual bool StartPage() = 0;
    virtual bool EndPage() = 0;
    // Sends one raster line; the number of bytes the printer took.
    virtual quint32 PrintRasterLine(const quint8* line) = 0;
    virtual bool CancelPrinting() = 0;
    virtual bool StartCutting() = 0;
    virtual bool DrawCutMarks() = 0;
    virtual bool SetMessagingWindow(WindowHandle window) = 0;
    virtual bool IsPrinting() = 0;
    virtual bool IsPrintPending() = 0;
    virtual quint32 GetMirrorByteCount() = 0;
    virtual ~CGenericPrinter() = default;
    virtual int IsNexoPrinter() { return 0; }
    virtual eOrlanPrinterType_t GetPrinterType() = 0;
    virtual bool SetRTC(const std::tm& time) = 0;
    virtual bool RebootPrinter() { return false; }
    // The argument decides the direction: with a double this sets the density, without one the
    // overload below returns it.
    virtual bool PrinterDensity(double density) = 0;
    virtual double PrinterDensity() = 0;
    virtual bool MainEditorIsUp(bool) { return false; }
    // Unlike the other defaults that return bool and fill outputs, this one reports true, so a
    // caller accepts the ones as the printer's figures.
    virtual bool GetLifetimeInfo(quint32& a, quint32& b, quint32& c) {
        a = b = c = 1;
        return true;
    }
    virtual void GetLifetimeInfo(quint32& a, quint32& b) { a = b = 1; }
    // Chooses the form of the version in CEPrinter::GetVersion. A printer that overrides neither
    // this nor GetVersionNumber is shown as "0"; the "0.0" below appears there only when this
    // returns true and GetVersionText is not overridden.
    virtual bool HasVersionText() { return false; }
    virtual quint32 GetVersionNumber() { return 0; }
    virtual void GetVersionText(QString& text) { text = QStringLiteral("0.0"); }
    // CEPrinter::GetPrinterSN asks for this only when IsNexoPrinter is nonzero. A printer that
    // answers nonzero should override both, or the empty text is cached as its serial.
    virtual void GetPrinterSN(QString& text) { text.clear(); }
    virtual VestaXYCutCapability_t GetXYCutCapability() { return VestaXYCutCapability_t{}; }
    virtual bool IsOpen() { return false; }
    virtual eKeyboardLayout_t GetKeyboardLayout() { return eKeyboardLayout_t{}; }
    // 1 done, 0 refused, -1 no keyboard.
    virtual int SetKeyboardLayout(eKeyboardLayout_t layout) = 0;
    virtual bool PrinterHasDataHandlers() = 0;
    virtual quint32 GetPrinterDPI() { return 300; }
    virtual void UnitOfMeasure(QString& text) { text.clear(); }
    virtual void LanguageChanged(quint32) {}
    virtual bool SetPlatenMotorStepSize(quint32) { return false; }
    virtual bool SetRastersBeforePrint(quint32) { return false; }
    virtual bool DoSingleCut() { return false; }
    // The array type fixes the count at four 32-bit values, matching the 16 output bytes of the
    // GetMargins driver request.
    virtual bool GetMargins(std::array<qint32, 4>& margins) = 0;
    virtual bool IsRibbonSmartCellDetected() = 0;
    virtual bool GetRandBNumber(quint32& r, quint32& b) {
        r = b = 0;
        return false;
    }
    // The same figure as the default of GetPrinterMaxPrintSpeed, so a printer that overrides
    // neither reports equal media and printer speeds.
    virtual quint32 GetInstalledMediaPrintSpeed() { return 3000; }
    // Fills the caller's 255-byte record; false when the record could not be read.
    virtual bool GetRDWData(rdw::Record record) = 0;
    virtual bool SendPrintjobCutType(PrintJobCutType_t) { return false; }
    // CancelPrinting is pure, so this default lands in the concrete printer's own cancel; override
    // it only where aborting a document differs from cancelling.
    virtual bool AbortDoc() { return CancelPrinting(); }
    virtual bool EjectLabel() = 0;
    virtual bool AdvanceLines(qint32 lines) = 0;
    virtual bool StartPrintProcess() { return false; }
    virtual bool PrinterHasPrintQueue() { return false; }
    virtual void ResumePrintJob() {}
    virtual void ResumePrintJobOnNextPage() {}
    virtual void CancelCurrentPrintJob() {}
    virtual bool PrintingJobSameAsStreamingJob() { return true; }
    virtual bool EnableCancelCurrentPrintJob() { return false; }
    virtual WindowHandle GetMessagingWindow() = 0;
    virtual bool IsAnyFWError() = 0;
    virtual bool PrintJobIsInErrorState() { return false; }
    virtual void ErrorIsDismissed(qint32) {}
    virtual bool IsRibbonSwapInProgress() { return false; }
    virtual quint32 GetColorToPrint() { return 0; }
    virtual quint32 GetReportedRibbonColor() { return 0; }
    virtual bool UseCurrentRibbon(bool) { return false; }
    virtual bool CheckNewRibbonColor() { return true; }
    virtual quint32 GetRibbonInfoOfFirstPrint() { return 0; }
    virtual bool SetRibbonColor(quint32) { return false; }
    virtual bool DoMonoWrongColor(quint32) { return false; }
    virtual bool ReverseTape() { return false; }
    virtual bool StartCutPage() { return false; }
    virtual bool EndCutPage() { return false; }
    // The span refers to the caller's points without owning them, so a printer that still needs
    // them after returning must copy them.
    virtual bool CutPolyline(std::span<const CPoint>) { return false; }
    virtual bool CutPolylineSpeeds(std::span<const XYCutSpeedAtVertex_t>) { return false; }
    virtual bool SetXYCutterHeadForce(qint32) { return false; }
    virtual qint32 GetXYCutterHeadForce() { return 0; }
    virtual XYCutterBladeHeight_t GetXYCutBladeHeight() { return XYCutterBladeHeight_t{}; }
    virtual bool SetXYCutterOffset(const std::array<qint32, 2>&) { return false; }
    virtual bool XYCutMoveTo(qint32, qint32) { return false; }
    virtual bool IsCutPending() { return false; }
    // Three overloads read these dimensions, and their defaults differ in what they leave behind:
    // all bits set in this one and in the factory variant, an empty record or zeros in the other
    // two. Code that inspects the values instead of the result has to know which one it called.
    virtual bool GetPEBDimensions(quint32& a, quint32& b, quint32& c, quint32& d) {
        a = b = c = d = 0xFFFFFFFF;
        return false;
    }
    virtual bool GetPEBDimensions(QuartzSensorVariables& record) {
        record = {};
        return false;
    }
    virtual bool GetPEBDimensions(quint32& a, quint32& b, quint32& c, quint32& d, quint32& e) {
        a = b = c = d = e = 0;
        return false;
    }
    virtual bool SetPEBDimensions(quint32, quint32, quint32, quint32) { return false; }
    virtual bool SetPEBDimensions(const QuartzSensorVariables&) { return false; }
    virtual bool GetFactoryPEBDimensions(quint32& a, quint32& b, quint32& c, quint32& d) {
        a = b = c = d = 0xFFFFFFFF;
        return false;
    }
    // Nine words are 36 bytes, the output length that separates this driver request from the
    // 48-byte ones sharing its code.
    virtual bool GetWRNPEBDimensions(std::array<quint32, 9>& words) {
        words = {};
        return false;
    }
    virtual qint32 GetPHResistorValue() { return 0; }
    virtual bool GetColorSensorPots(std::array<quint8, 4>& pots) {
        pots = {};
        return false;
    }
    // There is no separate failure value: a printer without a thermistor reading reports 0.0 like
    // a measured temperature.
    virtual double GetThermistorTemp() { return 0.0; }
    // The potentiometer's value 0 to 255, or 0xFFFFFFFF when it cannot be read.
    virtual quint32 GetEpotVal(quint32) { return 0xFFFFFFFF; }
    virtual quint32 GetLeadingEdgeSensorIntensity() { return 0; }
    virtual quint32 GetEdgeNotchSensorIntensity() { return 0; }
    virtual quint32 GetCutterSpeed() { return 0; }
    virtual bool GetWRNAnalogSensorValues(std::array<quint8, 4>& values) {
        values = {};
        return false;
    }
    virtual bool GetWRNXYForceValues(std::array<qint32, 2>& values) {
        values = {};
        return false;
    }
    virtual bool GetWRNRegistrationMarkSensorValues(std::array<quint8, 3>& values) {
        values = {};
        return false;
    }
    virtual quint32 GetPrinterMaxPrintSpeed() { return 3000; }
    // One bit per sensor state, bits 0 to 6.
    virtual qint32 ReadSensors() { return 0; }
    // Calibrates the sensors of the mask; the bits of those that were calibrated, 0 when none was.
    virtual quint32 CalibrateSensors(quint32&) { return 0; }
    // The whole record is reset, so nothing the caller had put in it survives a false result.
    virtual bool GetMemCellData(PXAEeprom_Memcell_Data& record) {
        record = {};
        return false;
    }
    virtual void SetUISoftwareVersion(const QString&) {}
    // A printer that keeps no UI version yields empty text through
    // CEPrinter::GetUISoftwareVersion; the "No version available" message there is for a missing
    // printer.
    virtual void GetUISoftwareVersion(QString& text) { text.clear(); }
    virtual bool GetSupplyName(QString& first, QString& second) {
        first.clear();
        second.clear();
        return false;
    }
    // Both flags start true; the word the printer reported, or 0.
    virtual quint32 GetCutTearMediaOptions(bool& cut, bool& tear) {
        cut = tear = true;
        return 0;
    }
};
