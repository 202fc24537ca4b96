// CEPrinter: the further operations beyond the screens' needs: print queue, clock, reboot, density,
// ribbon and supply, extra sensor reads, the other PEB-dimension forms, cutter and XY cutter.
#include "platform/core/ForcedReset.h"
#include "platform/core/Registry.h"
#include "platform/core/WaitCursor.h"
#include "printer/CEPrinter.h"
#include "printer/CGenericPrinter.h"

#include <chrono>
#include <span>
#include <thread>

namespace {

// How long the printer is given to go down before the device resets.
constexpr std::chrono::milliseconds kPrinterRebootWait{10000};

} // namespace

// The result is the shared default value, so it does not tell whether the client carried out the
// abort.
int CEPrinter::AbortDoc() {
    return ForwardCommand([](CGenericPrinter& p) { p.AbortDoc(); });
}

void CEPrinter::AdvanceLines(int lines) {
    Forward([&](CGenericPrinter& p) { p.AdvanceLines(lines); });
}

void CEPrinter::StartPrintProcess() {
    Forward([](CGenericPrinter& p) { p.StartPrintProcess(); });
}

int CEPrinter::ReverseTape() {
    return ForwardCommand([](CGenericPrinter& p) { p.ReverseTape(); });
}

void CEPrinter::SendPrintjobCutType(PrintJobCutType_t type) {
    Forward([&](CGenericPrinter& p) { p.SendPrintjobCutType(type); });
}

bool CEPrinter::PrinterHasPrintQueue() {
    return ForwardOr(false, [](CGenericPrinter& p) { return p.PrinterHasPrintQueue(); });
}

void CEPrinter::ResumePrintJob() {
    Forward([](CGenericPrinter& p) { p.ResumePrintJob(); });
}

void CEPrinter::ResumePrintJobOnNextPage() {
    Forward([](CGenericPrinter& p) { p.ResumePrintJobOnNextPage(); });
}

void CEPrinter::CancelCurrentPrintJob() {
    Forward([](CGenericPrinter& p) { p.CancelCurrentPrintJob(); });
}

// Without a printer the answer is false, as for the other yes-or-no questions about the queue and
// its errors, so callers see no error state.
bool CEPrinter::PrintJobIsInErrorState() {
    return ForwardOr(false, [](CGenericPrinter& p) { return p.PrintJobIsInErrorState(); });
}

void CEPrinter::ErrorIsDismissed(int error) {
    Forward([&](CGenericPrinter& p) { p.ErrorIsDismissed(error); });
}

bool CEPrinter::PrintingJobSameAsStreamingJob() {
    return ForwardOr(false, [](CGenericPrinter& p) { return p.PrintingJobSameAsStreamingJob(); });
}

bool CEPrinter::EnableCancelCurrentPrintJob() {
    return ForwardOr(false, [](CGenericPrinter& p) { return p.EnableCancelCurrentPrintJob(); });
}

bool CEPrinter::IsAnyFWError() {
    return ForwardOr(false, [](CGenericPrinter& p) { return p.IsAnyFWError(); });
}

WindowHandle CEPrinter::GetMessagingWindow() {
    return ForwardOr(WindowHandle{0}, [](CGenericPrinter& p) { return p.GetMessagingWindow(); });
}

void CEPrinter::MainEditorIsUp(bool up) {
    Forward([&](CGenericPrinter& p) { p.MainEditorIsUp(up); });
}

void CEPrinter::LanguageChanged(const QString& language) {
    Forward([&](CGenericPrinter& p) { p.LanguageChanged(language); });
}

void CEPrinter::PrinterDensity(double density) {
    Forward([&](CGenericPrinter& p) { p.PrinterDensity(density); });
}

// A density set while no printer is present is not stored, so this then answers 0.1 and not the
// value last set.
double CEPrinter::PrinterDensity() {
    return ForwardOr(0.1, [](CGenericPrinter& p) { return p.PrinterDensity(); });
}

// This and the two speed reads below answer 0 without a printer, so a caller that divides by the
// speed must check for it.
quint32 CEPrinter::GetPrintSpeed() {
    return ForwardOr<quint32>(0, [](CGenericPrinter& p) { return p.GetPrintSpeed(); });
}

quint32 CEPrinter::GetInstalledMediaPrintSpeed() {
    return ForwardOr<quint32>(0, [](CGenericPrinter& p) { return p.GetInstalledMediaPrintSpeed(); });
}

quint32 CEPrinter::GetPrinterMaxPrintSpeed() {
    return ForwardOr<quint32>(0, [](CGenericPrinter& p) { return p.GetPrinterMaxPrintSpeed(); });
}

void CEPrinter::GetMargins(std::array<qint32, 4>& margins) {
    if (CEPrinterExists())
        GetPrinter()->GetMargins(margins);
    else
        margins = {};
}

// The first two fallbacks repeat those of the two-value form, 10 and 20000, and have to be changed
// together with them to keep both forms in agreement.
void CEPrinter::GetLifetimeInfo(quint32& a, quint32& b, quint32& c) {
    if (CEPrinterExists()) {
        GetPrinter()->GetLifetimeInfo(a, b, c);
        return;
    }
    a = 10;
    b = 20000;
    c = 100;
}

void CEPrinter::SetRTC(std::tm& time) {
    Forward([&](CGenericPrinter& p) { p.SetRTC(time); });
}

// Runs in a fixed order: save the registry, restart the printer, wait for it, then reset the
// device. The calling thread is blocked for the whole wait.
void CEPrinter::RebootPrinter() {
    const platform::WaitCursor waitCursor;
    // Both roots are flushed before anything restarts, since a forced reset could lose registry
    // changes that are not yet on disk.
    platform::flushRegistry(platform::RegistryRoot::LocalMachine);
    platform::flushRegistry(platform::RegistryRoot::CurrentUser);
    if (CEPrinterExists()) {
        GetPrinter()->RebootPrinter();
        // Waits 10 seconds, and only when a printer was told to reboot; without one the reset is
        // requested at once.
        std::this_thread::sleep_for(kPrinterRebootWait);
    }
    // Stays last, because a reset requested earlier could cut off the printer's reboot command or
    // the wait.
    platform::requestForcedReset();
}

QString CEPrinter::UnitOfMeasure() {
    QString text;
    Forward([&](CGenericPrinter& p) { p.UnitOfMeasure(text); });
    return text;
}

bool CEPrinter::PrinterHasDataHandlers() {
    CGenericPrinter* p = GetPrinter();
    // Only the pointer is tested here, and it is null without a facade object or without a client.
    return p ? p->PrinterHasDataHandlers() : false;
}

int CEPrinter::SetRibbonColor(quint32 color) {
    return ForwardCommand([&](CGenericPrinter& p) { p.SetRibbonColor(color); });
}

bool CEPrinter::DoMonoWrongColor(quint32 color) {
    return ForwardOr(false, [&](CGenericPrinter& p) { return p.DoMonoWrongColor(color); });
}

bool CEPrinter::IsRibbonSwapInProgress() {
    return ForwardOr(false, [](CGenericPrinter& p) { return p.IsRibbonSwapInProgress(); });
}

// Without a printer color is not written, so the caller should give it a meaningful value
// beforehand. The same holds for GetReportedRibbonColor.
void CEPrinter::GetColorToPrint(quint32& color) {
    Forward([&](CGenericPrinter& p) { color = p.GetColorToPrint(); });
}

void CEPrinter::GetReportedRibbonColor(quint32& color) {
    Forward([&](CGenericPrinter& p) { color = p.GetReportedRibbonColor(); });
}

void CEPrinter::UseCurrentRibbon(bool use) {
    Forward([&](CGenericPrinter& p) { p.UseCurrentRibbon(use); });
}

bool CEPrinter::CheckNewRibbonColor() {
    return ForwardOr(false, [](CGenericPrinter& p) { return p.CheckNewRibbonColor(); });
}

bool CEPrinter::IsRibbonSmartCellDetected() {
    // The fallback is true, unlike that of the neighbouring questions: without a printer the
    // ribbon's cell counts as detected.
    return ForwardOr(true, [](CGenericPrinter& p) { return p.IsRibbonSmartCellDetected(); });
}

// Without a printer the result is false and r and b keep the caller's values, so they should be
// used only after a true result.
bool CEPrinter::GetRandBNumber(quint32& r, quint32& b) {
    return ForwardOr(false, [&](CGenericPrinter& p) { return p.GetRandBNumber(r, b); });
}

quint32 CEPrinter::GetRibbonInfoOfFirstPrint() {
    return ForwardOr<quint32>(0, [](CGenericPrinter& p) { return p.GetRibbonInfoOfFirstPrint(); });
}

void CEPrinter::GetSupplyName(QString& first, QString& second) {
    // Here the caller's texts stay as they were, while a failed request to a present printer
    // replaces both with empty ones.
    if (!CEPrinterExists())
        return;
    // Fresh texts, so that a failed request leaves both empty.
    QString firstText;
    QString secondText;
    GetPrinter()->GetSupplyName(firstText, secondText);
    first = firstText;
    second = secondText;
}

void CEPrinter::GetCutTearMediaOptions(bool& cut, bool& tear) {
    if (CEPrinterExists()) {
        GetPrinter()->GetCutTearMediaOptions(cut, tear);
        return;
    }
    // Without a printer both options are offered, so emulation does not restrict the choice
    // between cutting and tearing.
    cut = true;
    tear = true;
}

quint32 CEPrinter::GetLeadingEdgeSensorIntensity() {
    return ForwardOr<quint32>(0, [](CGenericPrinter& p) { return p.GetLeadingEdgeSensorIntensity(); });
}

quint32 CEPrinter::GetEdgeNotchSensorIntensity() {
    return ForwardOr<quint32>(0, [](CGenericPrinter& p) { return p.GetEdgeNotchSensorIntensity(); });
}

void CEPrinter::GetPHResistorValue(int& value) {
    // Cleared before forwarding, so that without a printer the caller gets 0 and not an old
    // reading.
    value = 0;
    Forward([&](CGenericPrinter& p) { value = p.GetPHResistorValue(); });
}

void CEPrinter::GetColorSensorPots(quint8& a, quint8& b, quint8& c, quint8& d) {
    // The client fills one array, while callers pass four separate variables. Starting from zero
    // gives all four a defined value when nothing is forwarded.
    std::array<quint8, 4> pots{};
    Forward([&](CGenericPrinter& p) { p.GetColorSensorPots(pots); });
    a = pots[0];
    b = pots[1];
    c = pots[2];
    d = pots[3];
}

quint32 CEPrinter::GetEpotVal(quint32 index) {
    // The fallback has all bits set, so it can be told apart from a reading of 0, which the other
    // intensity and speed reads use as their fallback.
    return ForwardOr<quint32>(0xFFFFFFFF, [&](CGenericPrinter& p) { return p.GetEpotVal(index); });
}

void CEPrinter::GetWRNAnalogSensorValues(std::array<quint8, 4>& values) {
    // Cleared first so that no old values remain when there is no printer. The three WRN reads
    // below follow the same pattern.
    values = {};
    Forward([&](CGenericPrinter& p) { p.GetWRNAnalogSensorValues(values); });
}

void CEPrinter::GetWRNXYForceValues(std::array<qint32, 2>& values) {
    values = {};
    Forward([&](CGenericPrinter& p) { p.GetWRNXYForceValues(values); });
}

void CEPrinter::GetWRNRegistrationMarkSensorValues(std::array<quint8, 3>& values) {
    values = {};
    Forward([&](CGenericPrinter& p) { p.GetWRNRegistrationMarkSensorValues(values); });
}

void CEPrinter::GetWRNPEBDimensions(std::array<quint32, 9>& values) {
    values = {};
    Forward([&](CGenericPrinter& p) { p.GetWRNPEBDimensions(values); });
}

void CEPrinter::GetPEBDimensions(quint32& a, quint32& b, quint32& c, quint32& d, quint32& e) {
    if (CEPrinterExists()) {
        GetPrinter()->GetPEBDimensions(a, b, c, d, e);
        return;
    }
    // The five-value form marks a missing printer with zeros and has no result to test, whereas
    // the four-value form uses 0xFFFFFFFF and returns false.
    a = b = c = d = e = 0;
}

bool CEPrinter::GetPEBDimensions(quint32& a, quint32& b, quint32& c, quint32& d) {
    if (CEPrinterExists())
        return GetPrinter()->GetPEBDimensions(a, b, c, d);
    // Callers should test the result before using these values, since 0xFFFFFFFF is a marker here
    // and not a dimension.
    a = b = c = d = 0xFFFFFFFF;
    return false;
}

bool CEPrinter::GetFactoryPEBDimensions(quint32& a, quint32& b, quint32& c, quint32& d) {
    if (CEPrinterExists())
        return GetPrinter()->GetFactoryPEBDimensions(a, b, c, d);
    a = b = c = d = 0xFFFFFFFF;
    return false;
}

// Without a printer this returns false and leaves the four values alone, unlike the matching
// getters, which overwrite them.
bool CEPrinter::SetPEBDimensions(quint32& a, quint32& b, quint32& c, quint32& d) {
    return ForwardOr(false, [&](CGenericPrinter& p) { return p.SetPEBDimensions(a, b, c, d); });
}

int CEPrinter::CalibrateCutter() {
    return m_nDefaultReturnValue;
}

void CEPrinter::StartCutting() {
    Forward([](CGenericPrinter& p) { p.StartCutting(); });
}

// Ejects the label or starts a cut, depending on the client's answer. The default value is
// returned on each path, so the caller cannot see whether anything was cut.
int CEPrinter::EjectAndCut() {
    if (!CEPrinterExists())
        return m_nDefaultReturnValue;
    CGenericPrinter* p = GetPrinter();
    // A printer that cannot print without pausing must finish first, so the request is dropped
    // while it prints and is not repeated later. For a type that can, the printing state is not
    // even asked.
    if (!PrinterSupportsNoPausePrinting() && p->IsPrinting())
        return m_nDefaultReturnValue;
    // The separate cut is sent only when EjectLabel answers false, so a successful eject is not
    // followed by a second command.
    if (!p->EjectLabel())
        p->StartCutting();
    return m_nDefaultReturnValue;
}

int CEPrinter::DrawCutMarks() {
    // Presence is tested first, then whether the printer type allows marks; if either fails,
    // nothing is drawn and the return value is the same.
    if (CEPrinterExists() && PrinterAllowsCutMarks())
        GetPrinter()->DrawCutMarks();
    return m_nDefaultReturnValue;
}

void CEPrinter::SetCutterStepperClockTime(quint32& time) {
    Forward([&](CGenericPrinter& p) { p.SetCutterStepperClockTime(time); });
}

quint32 CEPrinter::GetCutterSpeed() {
    return ForwardOr<quint32>(0, [](CGenericPrinter& p) { return p.GetCutterSpeed(); });
}

int CEPrinter::StartCutPage() {
    return ForwardCommand([](CGenericPrinter& p) { p.StartCutPage(); });
}

int CEPrinter::EndCutPage() {
    return ForwardCommand([](CGenericPrinter& p) { p.EndCutPage(); });
}

VestaXYCutCapability_t CEPrinter::GetXYCutCapability() {
    // Asks the client each time, while m_nPrinterXYCutCapability holds the value read at
    // initialisation, so the two can differ if the device opens or closes later.
    return ForwardOr(VestaXYCutCapability_t{}, [](CGenericPrinter& p) { return p.GetXYCutCapability(); });
}

void CEPrinter::CutPolyline(const QList<CPoint>& points) {
    Forward(
        [&](CGenericPrinter& p) { p.CutPolyline(std::span<const CPoint>(points.data(), points.size())); });
}

void CEPrinter::CutPolylineSpeeds(const QList<XYCutSpeedAtVertex_t>& vertices) {
    Forward([&](CGenericPrinter& p) {
        p.CutPolylineSpeeds(std::span<const XYCutSpeedAtVertex_t>(vertices.data(), vertices.size()));
    });
}

// Without a printer the force is dropped and not remembered, so GetXYCutterHeadForce then answers
// 0 whatever was set.
void CEPrinter::SetXYCutterHeadForce(int force) {
    Forward([&](CGenericPrinter& p) { p.SetXYCutterHeadForce(force); });
}

int CEPrinter::GetXYCutterHeadForce() {
    return ForwardOr(0, [](CGenericPrinter& p) { return p.GetXYCutterHeadForce(); });
}

XYCutterBladeHeight_t CEPrinter::GetXYCutBladeHeight() {
    return ForwardOr(XYCutterBladeHeight_t{}, [](CGenericPrinter& p) { return p.GetXYCutBladeHeight(); });
}

void CEPrinter::SetXYCutterOffset(const std::array<qint32, 2>& offset) {
    Forward([&](CGenericPrinter& p) { p.SetXYCutterOffset(offset); });
}

// A move requested without a printer is lost, not queued, so a device that opens afterwards does
// not receive it.
void CEPrinter::XYCutMoveTo(const CPoint& point) {
    Forward([&](CGenericPrinter& p) { p.XYCutMoveTo(point.x, point.y); });
}
