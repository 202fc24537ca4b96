// The driver client: every printer operation is one request to the print-engine driver ("PRN1:") or
// the keyboard driver ("KBD1:"); a raster line is one write. A failed request is not retried; the
// operation answers its row's output preset, or false. Each request waits on a silent driver for its
// row's bound (the profile's short or long one).
//
// Both devices are opened at construction. A handle that has died (the driver went away or stayed
// silent) is opened again at the next request to its device, no sooner than kReconnectBackoffMs after
// the last try, so that a dead driver costs no busy loop; until then requests fail at once. After the
// printer device is opened again, the raster width, the printer type and the RDW record are read again
// (identity()). Every request's outcome goes to the process's link record
// (PrinterLinkRecord.h). Safe to use from several threads at once.
#pragma once

#include "platform/core/DeviceChannel.h"
#include "printer/CGenericPrinter.h"
#include "printer/DriverRequests.h"

#include <atomic>
#include <mutex>

class CDriverPrinter final : public CGenericPrinter {
public:
    // The widest raster line the client sends (at most 8192 dots, 1024 bytes).
    static constexpr quint32 kMaxRasterDots = 8192;

    // How long a device that could not be reached is left alone before the next try.
    static constexpr int kReconnectBackoffMs = 1000;

    // What is read from the printer each time its device is opened: its raster width, and the RDW record
    // that holds its type. `generation` counts the readings kept: the first, then each answered whole.
    struct Identity {
        quint64 generation = 0;
        std::array<quint8, rdw::kSize> rdw{};
    };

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
    // True once the printer device has been reached, whether its connection lives now or not; before
    // that, each call (no sooner than the back-off) tries to reach it.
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

    // The identity read at the latest opening of the printer device that was answered.
    Identity identity() const;
    quint64 identityGeneration() const { return m_nIdentityGeneration.load(); }

private:
    struct DeviceLink {
        const char* name;
        platform::DeviceHandle handle = platform::kInvalidDeviceHandle;
        qint64 nextTryMs = 0; // the back-off: no new try before this monotonic time
    };
    // The device's live handle, opened again when it has died and the back-off allows; the invalid
    // handle otherwise.
    platform::DeviceHandle LiveHandle(DriverDevice device);
    // Reads the identity over the printer device just opened; false when a read got no answer.
    bool ReadIdentity();
    // Notes a request's outcome in the link record; a handle that died starts the back-off.
    void Outcome(DriverDevice device, platform::DeviceHandle handle, bool ok);
    int BoundMs(const DriverRequestRow& row) const;

    // One request of the table: presets `output` (the row's output size), sends `input`.
    bool Request(DriverRequest request, const quint8* input = nullptr, quint32 inputSize = 0,
                 quint8* output = nullptr, quint32* bytesReturned = nullptr);
    bool Command(DriverRequest request);
    bool SendWord(DriverRequest request, quint32 value);
    bool SendByte(DriverRequest request, bool value);
    quint32 ReadWord(DriverRequest request);
    quint8 ReadByte(DriverRequest request);
    quint32 ReadColour(DriverRequest request);

    mutable std::mutex m_linkMutex;
    DeviceLink m_printer{"PRN1:"};  // under m_linkMutex
    DeviceLink m_keyboard{"KBD1:"}; // under m_linkMutex
    Identity m_identity;            // under m_linkMutex
    std::atomic<bool> m_bReached = false;
    std::atomic<quint64> m_nIdentityGeneration = 0;
    std::atomic<qint32> m_nRasterBytes = 0;
    std::atomic<int> m_ePrinterType = 0;
};
