// CEPrinter: the static printer facade, the one entry point of every screen and program to the printer.
// Behind the static operations stands one facade object, made by Create and destroyed by Destroy, that
// owns the driver client. A forwarding operation asks the client when a printer is present and answers
// a fixed fallback otherwise, so that everything also runs without a print-engine driver.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/SupportExport.h"
#include "printer/PXAEeprom_Memcell_Data.h"
#include "printer/PrinterLink.h"
#include "printer/PrinterTypes.h"
#include "printer/QuartzSensorVariables.h"
#include "printer/RdwRecord.h"
#include "printer/xjt_config_info.h"

#include <QList>
#include <QString>
#include <array>
#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <type_traits>
#include <vector>

class CDriverPrinter;
class CGenericPrinter;

class QMT_SUPPORT_EXPORT CEPrinter {
public:
    CEPrinter(const CEPrinter&) = delete;
    CEPrinter& operator=(const CEPrinter&) = delete;

    // Lifecycle and access. Create and Destroy are idempotent: a second Create keeps the object, a
    // Destroy without one does nothing.
    static void Create();
    static void Destroy();
    static CEPrinter* GetCEPrinterInstance();

    // The link to the printer, from any thread, also before Create and after Destroy (not connected
    // then): connected (the driver answered the last request), not answering (the last request got no
    // answer in its bound, or the driver could not be reached again; until a request is answered), or
    // not connected (no driver was ever reached since Create: the facade answers its emulated values).
    // A driver refusing a request still answers. The counters count from Create. A dead connection is
    // made again by the next request (after a short back-off), and the printer's type, raster width and
    // records are read again then; the printer-specific values follow them.
    static PrinterLinkStatus GetLinkStatus();
    static PrinterLinkState GetLinkState() { return GetLinkStatus().state; }
    // Called with the new state on each change, on the thread whose request changed it (a worker's, say);
    // it must return quickly and not call into the facade. One listener for the process; an empty
    // function removes it.
    static void SetLinkListener(std::function<void(PrinterLinkState)> listener);
    // The driver requests of the calling thread that failed (refused or unanswered) so far: a value read
    // while this stayed the same came from the printer; otherwise it is the request's fallback, not a
    // reading. Requests answered from the emulated values do not count.
    static quint64 FailedRequestsOnThisThread();

    // Operations of the screens.
    static void SetPrintSpeed(quint32 speed);
    static void SetRastersBeforePrint(quint32 count);
    static void SetPlatenMotorStepSize(quint32 size);
    static int StartDoc();
    static int StartPage();
    static int EndPage();
    static int EndDoc();
    // Sends one line of GetRasterWidth() / 8 bytes of the current facade object, mirrored when both
    // `mirror` and the mirror-print flag are set, and returns that length; it never reads more of `line`.
    // How many bytes are mirrored the driver tells at the first mirrored line of a page.
    // Before the first Create it sends nothing and returns 0; after Destroy it sends nothing and returns
    // the length of the object destroyed last.
    static int PrintRasterLine(const quint8* line, bool mirror);
    // True once the printer is neither printing, nor cutting, nor holding a pending print: asks whether
    // it prints, cuts, holds a print, and (all three no) prints once more, since a held print that
    // began between the questions would otherwise count as done. A failed question counts as no.
    static bool CheckForDone();
    static void CancelPrinting();
    static void SetMessagingWindow(WindowHandle window);
    static int SetMirrorPrint(bool mirror);
    static void DoSingleCut();
    static qint32 ReadSensors();
    static quint32 CalibrateSensors(quint32& value);
    static double GetThermistorTemp();
    static PXAEeprom_Memcell_Data GetMemCellData();
    static QuartzSensorVariables GetPEBDimensions();
    static void SetPEBDimensions(QuartzSensorVariables& record);
    static eKeyboardLayout_t GetKeyboardLayout();
    static void SetKeyboardLayout(eKeyboardLayout_t& layout);
    static quint32 GetPrinterDPI();
    static void GetLifetimeInfo(quint32& a, quint32& b);
    static eOrlanPrinterType_t GetPrinterType();

    // The printer-specific values, fixed while the object lives; zero values without an object.
    static int GetRasterWidth();
    static ePrinterWidth GetPrinterWidth();
    static int GetCleanPrintheadReminderInches();
    static int GetCleanCutterReminderCycles();
    static int GetReplaceWiperReminderInches();
    static float GetMinLabelLength();
    static float GetMaxLabelLength();
    static float GetMaxContinuousColorSize();
    static bool UseSpecialMarginsFor10InchTape();
    static bool DisplayCutterCleaningMessage();
    static bool HasPrintHeadLift();
    static bool NeedsEndDocAfterCancel();
    static bool NeedToAdjustPanelLengthFor14InchRibbon();
    static float GetMinLabelWidth();
    static float GetMaxLabelWidth();
    static float GetMaxContinuousXYSize();
    static int GetMinCutTextSize();
    static int GetMinCutShapeSize();
    static int PrintToCutOverprintAmount();

    // The emulated supply; setting it rebuilds the RDW copy from the emulated record.
    static eDummySupplies CurrentDummySupply();
    static void CurrentDummySupply(eDummySupplies value);

    // Capabilities by printer type.
    static int PrinterIsSpotColor();
    static int PrinterIsFullColor();
    static int PrinterIsMonochrome();
    static bool PrinterHasOkapiSleepSettings();
    static bool AlwaysUseEnglishForSharedControlsLibraries();
    static bool PrinterHasUserAdjustablePrintSpeed();
    static bool PrinterHasFullUI();
    static bool PrinterAllowsCutMarks();
    static bool PrinterHasPartialOkapiUI();
    static bool PrinterSupportsXJT();
    static bool PrinterSupportsNoPausePrinting();
    static bool PrinterNeedsWaitingAtEndOfLabel();
    static bool PrinterIsWrnPlatform();
    static quint32 PrinterUSBPacketSize();
    // 1 when the XY-cut capability read at initialisation is 1 or 2.
    static int PrinterHasXYCutter();

    // Identity and serial number.
    static QString GetPrinterID();
    static QString GetVersion();
    static void SetUISoftwareVersion(const QString& version);
    static QString GetUISoftwareVersion();
    static int IsNexoPrinter();
    // The serial from the first line of the diagnostics results file, worked out once per process.
    static QString GetPrinterSN();
    static QString GetZQMSerialNumber();
    // Fills the caller's 255-byte record: the driver's with the serial added, or the emulated one.
    static int GetRDWData(quint8* record);
    static void SetZQMInfo(xjt_config_info& info);
    static xjt_config_info GetZQMInfo();

    // Print job and queue.
    static int AbortDoc();
    static void AdvanceLines(int lines);
    static void StartPrintProcess();
    static int ReverseTape();
    static void SendPrintjobCutType(PrintJobCutType_t type);
    static bool PrinterHasPrintQueue();
    static void ResumePrintJob();
    static void ResumePrintJobOnNextPage();
    static void CancelCurrentPrintJob();
    static bool PrintJobIsInErrorState();
    static void ErrorIsDismissed(int error);
    static bool PrintingJobSameAsStreamingJob();
    static bool EnableCancelCurrentPrintJob();
    static bool IsAnyFWError();
    static WindowHandle GetMessagingWindow();
    static void MainEditorIsUp(bool up);
    static void LanguageChanged(const QString& language);
    static void PrinterDensity(double density);
    static double PrinterDensity();
    static quint32 GetPrintSpeed();
    static quint32 GetInstalledMediaPrintSpeed();
    static quint32 GetPrinterMaxPrintSpeed();
    static void GetMargins(std::array<qint32, 4>& margins);
    static void GetLifetimeInfo(quint32& a, quint32& b, quint32& c);
    static void SetRTC(std::tm& time);
    // Flushes the registry, has the printer reboot, then asks for a forced reset of the device.
    static void RebootPrinter();
    static QString UnitOfMeasure();
    // Forwards whenever the client exists, the print-engine device open or not.
    static bool PrinterHasDataHandlers();

    // Ribbon and supply.
    static int SetRibbonColor(quint32 color);
    static bool DoMonoWrongColor(quint32 color);
    static bool IsRibbonSwapInProgress();
    static void GetColorToPrint(quint32& color);
    static void GetReportedRibbonColor(quint32& color);
    static void UseCurrentRibbon(bool use);
    static bool CheckNewRibbonColor();
    static bool IsRibbonSmartCellDetected();
    static bool GetRandBNumber(quint32& r, quint32& b);
    static quint32 GetRibbonInfoOfFirstPrint();
    static void GetSupplyName(QString& first, QString& second);
    static void GetCutTearMediaOptions(bool& cut, bool& tear);

    // Sensors and PEB dimensions.
    static quint32 GetLeadingEdgeSensorIntensity();
    static quint32 GetEdgeNotchSensorIntensity();
    static void GetPHResistorValue(int& value);
    static void GetColorSensorPots(quint8& a, quint8& b, quint8& c, quint8& d);
    static quint32 GetEpotVal(quint32 index);
    static void GetWRNAnalogSensorValues(std::array<quint8, 4>& values);
    static void GetWRNXYForceValues(std::array<qint32, 2>& values);
    static void GetWRNRegistrationMarkSensorValues(std::array<quint8, 3>& values);
    static void GetWRNPEBDimensions(std::array<quint32, 9>& values);
    static void GetPEBDimensions(quint32& a, quint32& b, quint32& c, quint32& d, quint32& e);
    static bool GetPEBDimensions(quint32& a, quint32& b, quint32& c, quint32& d);
    static bool GetFactoryPEBDimensions(quint32& a, quint32& b, quint32& c, quint32& d);
    static bool SetPEBDimensions(quint32& a, quint32& b, quint32& c, quint32& d);

    // Cutter and XY cutter.
    static int CalibrateCutter();
    static void StartCutting();
    static int EjectAndCut();
    static int DrawCutMarks();
    static void SetCutterStepperClockTime(quint32& time);
    static quint32 GetCutterSpeed();
    static int StartCutPage();
    static int EndCutPage();
    static VestaXYCutCapability_t GetXYCutCapability();
    static void CutPolyline(const QList<CPoint>& points);
    static void CutPolylineSpeeds(const QList<XYCutSpeedAtVertex_t>& vertices);
    static void SetXYCutterHeadForce(int force);
    static int GetXYCutterHeadForce();
    static XYCutterBladeHeight_t GetXYCutBladeHeight();
    static void SetXYCutterOffset(const std::array<qint32, 2>& offset);
    static void XYCutMoveTo(const CPoint& point);

protected:
    CEPrinter();
    ~CEPrinter();

    // A printer is present: the object exists, it has a client, and the client's device is open.
    static bool CEPrinterExists();
    static CGenericPrinter* GetPrinter();

    void InitCEPrinterObject();
    void SetupPrinterSpecificValues();
    void SetupDummyValues();
    void SetDummySupplyValues(rdw::Record record);
    static void ConvertTo4PanelRibbonIfNeeded(rdw::Record record);
    static void ConvertToMonoRibbonIfNeeded(rdw::Record record);
    void SetDummyMediaCuttable(bool flag, rdw::Record record);
    // Writes the serial into a record read from the driver; a panel count that would put the serial
    // field outside the record writes nothing.
    static void AddSerialNumberToRDWData(quint8* record);

    QMT_SUPPORT_INTERNAL static CEPrinter* sCEPrinterObject;
    QMT_SUPPORT_INTERNAL static int m_nDefaultReturnValue;
    QMT_SUPPORT_INTERNAL static int m_nPrinterXYCutCapability;
    QMT_SUPPORT_INTERNAL static bool m_bHaveSerialNumber;
    QMT_SUPPORT_INTERNAL static QString sPrinterSN;
    QMT_SUPPORT_INTERNAL static QString sZQMSerialNumber;

    std::unique_ptr<CGenericPrinter> m_pPrinter;
    CDriverPrinter* m_pDriver = nullptr; // m_pPrinter as the driver client it is
    // The client's identity generation the values below follow (FollowIdentity).
    std::atomic<quint64> m_nIdentityGeneration = 0;
    // Guards the values below against a refresh after a reconnect while other threads read them.
    mutable std::shared_mutex m_valuesMutex;
    bool m_bMirrorPrint = false;
    int m_nRasterWidth = 0;
    std::array<quint8, rdw::kSize> m_RDWData{};
    float m_fMinLabelLength = 0;
    float m_fMaxLabelLength = 0;
    float m_fMaxContinuousColorSize = 0;
    ePrinterWidth m_ePrinterWidth{};
    int m_nCleanPrintheadReminderInches = 0;
    int m_nReplaceWiperReminderInches = 0;
    bool m_bUseSpecialMarginsFor10InchTape = false;
    bool m_bHasPrintHeadLift = false;
    bool m_bDisplayCutterCleaningMessage = false;
    bool m_bNeedsEndDocAfterCancel = false;
    bool m_bNeedToAdjustPanelLengthFor14InchRibbon = false;
    int m_nCleanCutterReminderCycles = 0;
    float m_fMinLabelWidth = 0;
    float m_fMaxLabelWidth = 0;
    float m_fMaxContinuousXYSize = 0;
    int m_nMinCutTextSize = 0;
    int m_nMinCutShapeSize = 0;
    int m_nPrintToCutOverprintAmount = 0;
    eDummySupplies m_eCurrentDummySupply{};
    // The work buffer of PrintRasterLine, made on its first call with a printer present.
    std::vector<quint8> m_RasterLine;
    // The driver's mirror byte count, asked at the first mirrored line after the object is made, a
    // document or page starts or the mirror-print flag is set.
    std::optional<quint32> m_nMirrorBytes;

private:
    // The forwarding rule: the call on the client when a printer is present, else the fallback.
    template <typename Call>
    static void Forward(Call&& call) {
        if (CEPrinterExists())
            call(*GetPrinter());
    }
    template <typename Result, typename Call>
    static Result ForwardOr(Result fallback, Call&& call) {
        return CEPrinterExists() ? static_cast<Result>(call(*GetPrinter())) : fallback;
    }
    // An integer-valued command: forwards, and answers m_nDefaultReturnValue whatever the client says.
    template <typename Call>
    static int ForwardCommand(Call&& call) {
        Forward(call);
        return m_nDefaultReturnValue;
    }
    // Makes the next mirrored line ask the driver for its mirror byte count.
    static void ForgetMirrorByteCount();
    // A member of the object, or its zero value without one.
    template <auto Member>
    static auto Value() {
        using T = std::remove_cvref_t<decltype(sCEPrinterObject->*Member)>;
        if (!sCEPrinterObject)
            return T{};
        std::shared_lock lock(sCEPrinterObject->m_valuesMutex);
        return sCEPrinterObject->*Member;
    }
    // Takes the client's identity read at its latest reconnect, when it is newer than the values'.
    static void FollowIdentity();
    // Runs `change` on the object's values under their lock, with no refresh in between.
    static void ChangeValues(const std::function<void(CEPrinter&)>& change);
};

// The facade object, the same as CEPrinter::GetCEPrinterInstance().
QMT_SUPPORT_EXPORT CEPrinter* GetCEPrinterObject();
