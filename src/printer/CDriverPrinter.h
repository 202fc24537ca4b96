// The driver client: every printer operation is one request to the print-engine driver ("PRN1:") or
// the keyboard driver ("KBD1:"), opened once at construction; a raster line is one write. A failed
// request is not retried; the operation answers its row's output preset, or false.
#pragma once

#include "platform/core/DeviceChannel.h"
#include "printer/CGenericPrinter.h"
#include "printer/DriverRequests.h"

class CDriverPrinter final : public CGenericPrinter {
public:
    // The widest raster line the client sends (at most 8192 dots, 1024 bytes).
    static constexpr quint32 kMaxRasterDots = 8192;

    // Opens both devices, reads the raster width and the printer type; always completes.
    CDriverPrinter();
    ~CDriverPrinter() override;

    bool SetPrintSpeed(quint32 speed) override;
    bool SetCutterStepperClockTime(quint32 time) override;
    quint32 GetPrintSpeed() override;
    quint32 GetCutterSpeedSetting() override;
    quint32 GetRasterDots() override;
    bool StartDoc() override;
    bool EndDoc() override;
    bool StartPage() override;
    bool EndPage() override;
    // Writes exactly m_nRasterBytes bytes from `line`.
    quint32 PrintRasterLine(const quint8* line) override;
    bool CancelPrinting() override;
    bool StartCutting() override;
    bool DrawCutMarks() override;
    bool SetMessagingWindow(WindowHandle window) override;
    bool IsPrinting() override;
    bool IsPrintPending() override;
    quint32 GetMirrorByteCount() override;
    eOrlanPrinterType_t GetPrinterType() override;
    bool SetRTC(const std::tm& time) override;
    bool RebootPrinter() override;
    bool PrinterDensity(double density) override;
    double PrinterDensity() override;
    bool MainEditorIsUp(bool up) override;
    bool GetLifetimeInfo(quint32& a, quint32& b, quint32& c) override;
    void GetLifetimeInfo(quint32& a, quint32& b) override;
    quint32 GetVersionNumber() override;
    VestaXYCutCapability_t GetXYCutCapability() override;
    bool IsOpen() override;
    eKeyboardLayout_t GetKeyboardLayout() override;
    int SetKeyboardLayout(eKeyboardLayout_t layout) override;
    bool PrinterHasDataHandlers() override;
    bool SetPlatenMotorStepSize(quint32 size) override;
    bool SetRastersBeforePrint(quint32 count) override;
    bool DoSingleCut() override;
    bool GetMargins(std::array<qint32, 4>& margins) override;
    bool IsRibbonSmartCellDetected() override;
    bool GetRandBNumber(quint32& r, quint32& b) override;
    quint32 GetInstalledMediaPrintSpeed() override;
    // Zero-fills the record, then reads it; false without a printer or when the request fails.
    bool GetRDWData(rdw::Record record) override;
    bool SendPrintjobCutType(PrintJobCutType_t type) override;
    bool AbortDoc() override;
    bool EjectLabel() override;
    bool AdvanceLines(qint32 lines) override;
    bool StartPrintProcess() override;
    WindowHandle GetMessagingWindow() override;
    bool IsAnyFWError() override;
    bool IsRibbonSwapInProgress() override;
    quint32 GetColorToPrint() override;
    quint32 GetReportedRibbonColor() override;
    bool UseCurrentRibbon(bool use) override;
    bool CheckNewRibbonColor() override;
    quint32 GetRibbonInfoOfFirstPrint() override;
    bool SetRibbonColor(quint32 color) override;
    bool DoMonoWrongColor(quint32 color) override;
    bool ReverseTape() override;
    bool StartCutPage() override;
    bool EndCutPage() override;
    bool CutPolyline(std::span<const CPoint> points) override;
    bool CutPolylineSpeeds(std::span<const XYCutSpeedAtVertex_t> vertices) override;
    bool SetXYCutterHeadForce(qint32 force) override;
    qint32 GetXYCutterHeadForce() override;
    XYCutterBladeHeight_t GetXYCutBladeHeight() override;
    bool SetXYCutterOffset(const std::array<qint32, 2>& offset) override;
    bool XYCutMoveTo(qint32 x, qint32 y) override;
    bool IsCutPending() override;
    using CGenericPrinter::GetPEBDimensions;
    bool GetPEBDimensions(QuartzSensorVariables& record) override;
    bool GetPEBDimensions(quint32& a, quint32& b, quint32& c, quint32& d, quint32& e) override;
    using CGenericPrinter::SetPEBDimensions;
    bool SetPEBDimensions(const QuartzSensorVariables& record) override;
    bool GetWRNPEBDimensions(std::array<quint32, 9>& words) override;
    qint32 GetPHResistorValue() override;
    bool GetColorSensorPots(std::array<quint8, 4>& pots) override;
    double GetThermistorTemp() override;
    quint32 GetEpotVal(quint32 index) override;
    quint32 GetCutterSpeed() override;
    bool GetWRNAnalogSensorValues(std::array<quint8, 4>& values) override;
    bool GetWRNXYForceValues(std::array<qint32, 2>& values) override;
    bool GetWRNRegistrationMarkSensorValues(std::array<quint8, 3>& values) override;
    quint32 GetPrinterMaxPrintSpeed() override;
    qint32 ReadSensors() override;
    quint32 CalibrateSensors(quint32& value) override;
    bool GetMemCellData(PXAEeprom_Memcell_Data& record) override;
    // Copies the driver's text (at most 256 units); on failure the text is left as it was.
    void GetUISoftwareVersion(QString& text) override;
    bool GetSupplyName(QString& first, QString& second) override;
    quint32 GetCutTearMediaOptions(bool& cut, bool& tear) override;
    bool SendText(const QString& text);

private:
    // One request of the table: presets `output` (the row's output size), sends `input`.
    bool Request(DriverRequest request, const quint8* input = nullptr, quint32 inputSize = 0,
                 quint8* output = nullptr, quint32* bytesReturned = nullptr);
    bool Command(DriverRequest request);
    bool SendWord(DriverRequest request, quint32 value);
    bool SendByte(DriverRequest request, bool value);
    quint32 ReadWord(DriverRequest request);
    quint8 ReadByte(DriverRequest request);
    quint32 ReadColour(DriverRequest request);

    platform::DeviceHandle m_hPrinter = platform::kInvalidDeviceHandle;
    platform::DeviceHandle m_hKeyboard = platform::kInvalidDeviceHandle;
    qint32 m_nRasterBytes = 0;
    eOrlanPrinterType_t m_ePrinterType{};
};
