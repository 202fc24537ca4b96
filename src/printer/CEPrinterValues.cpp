// CEPrinter: the printer-specific value accessors and the capability tests, from the table of printer
// types.
#include "printer/CEPrinter.h"
#include "printer/PrinterTypeTable.h"

namespace {

// The row of the type the printer reports (56 without a printer).
const PrinterTypeRow& currentType() {
    return printerTypeRow(CEPrinter::GetPrinterType());
}

} // namespace

// Answers questions about the printer model in two ways. The accessors pass a member pointer to
// Value, which returns that member's value, while most capability tests compare the printer type
// with a list through TypeIsOneOf. Some tests are built from others, so editing one list also
// changes the answers derived from it. PrinterHasXYCutter depends on a stored capability instead
// of the type.
int CEPrinter::GetRasterWidth() {
    return Value<&CEPrinter::m_nRasterWidth>();
}

ePrinterWidth CEPrinter::GetPrinterWidth() {
    return Value<&CEPrinter::m_ePrinterWidth>();
}

int CEPrinter::GetCleanPrintheadReminderInches() {
    return Value<&CEPrinter::m_nCleanPrintheadReminderInches>();
}

int CEPrinter::GetCleanCutterReminderCycles() {
    return Value<&CEPrinter::m_nCleanCutterReminderCycles>();
}

int CEPrinter::GetReplaceWiperReminderInches() {
    return Value<&CEPrinter::m_nReplaceWiperReminderInches>();
}

float CEPrinter::GetMinLabelLength() {
    return Value<&CEPrinter::m_fMinLabelLength>();
}

float CEPrinter::GetMaxLabelLength() {
    return Value<&CEPrinter::m_fMaxLabelLength>();
}

float CEPrinter::GetMaxContinuousColorSize() {
    return Value<&CEPrinter::m_fMaxContinuousColorSize>();
}

bool CEPrinter::UseSpecialMarginsFor10InchTape() {
    return Value<&CEPrinter::m_bUseSpecialMarginsFor10InchTape>();
}

bool CEPrinter::DisplayCutterCleaningMessage() {
    return Value<&CEPrinter::m_bDisplayCutterCleaningMessage>();
}

bool CEPrinter::HasPrintHeadLift() {
    return Value<&CEPrinter::m_bHasPrintHeadLift>();
}

bool CEPrinter::NeedsEndDocAfterCancel() {
    return Value<&CEPrinter::m_bNeedsEndDocAfterCancel>();
}

bool CEPrinter::NeedToAdjustPanelLengthFor14InchRibbon() {
    return Value<&CEPrinter::m_bNeedToAdjustPanelLengthFor14InchRibbon>();
}

float CEPrinter::GetMinLabelWidth() {
    return Value<&CEPrinter::m_fMinLabelWidth>();
}

float CEPrinter::GetMaxLabelWidth() {
    return Value<&CEPrinter::m_fMaxLabelWidth>();
}

float CEPrinter::GetMaxContinuousXYSize() {
    return Value<&CEPrinter::m_fMaxContinuousXYSize>();
}

int CEPrinter::GetMinCutTextSize() {
    return Value<&CEPrinter::m_nMinCutTextSize>();
}

int CEPrinter::GetMinCutShapeSize() {
    return Value<&CEPrinter::m_nMinCutShapeSize>();
}

int CEPrinter::PrintToCutOverprintAmount() {
    return Value<&CEPrinter::m_nPrintToCutOverprintAmount>();
}

int CEPrinter::PrinterIsSpotColor() {
    return currentType().spotColor ? 1 : 0;
}

int CEPrinter::PrinterIsFullColor() {
    return currentType().fullColor ? 1 : 0;
}

// Derived by exclusion, so an unlisted type such as 57 counts as monochrome.
int CEPrinter::PrinterIsMonochrome() {
    return !PrinterIsSpotColor() && !PrinterIsFullColor() ? 1 : 0;
}

bool CEPrinter::PrinterHasOkapiSleepSettings() {
    return currentType().okapiSleepSettings;
}

bool CEPrinter::AlwaysUseEnglishForSharedControlsLibraries() {
    return PrinterHasOkapiSleepSettings();
}

bool CEPrinter::PrinterHasUserAdjustablePrintSpeed() {
    return currentType().userAdjustablePrintSpeed;
}

bool CEPrinter::PrinterHasFullUI() {
    return currentType().fullUI;
}

bool CEPrinter::PrinterAllowsCutMarks() {
    return PrinterHasFullUI();
}

bool CEPrinter::PrinterHasPartialOkapiUI() {
    return currentType().partialOkapiUI;
}

bool CEPrinter::PrinterSupportsXJT() {
    return currentType().xjt;
}

bool CEPrinter::PrinterSupportsNoPausePrinting() {
    return currentType().noPausePrinting;
}

// A type missing from the no-pause list has to wait, which makes waiting the default for new
// types.
bool CEPrinter::PrinterNeedsWaitingAtEndOfLabel() {
    return !PrinterSupportsNoPausePrinting();
}

bool CEPrinter::PrinterIsWrnPlatform() {
    return currentType().wrnPlatform;
}

quint32 CEPrinter::PrinterUSBPacketSize() {
    return currentType().usbPacketSize;
}

// Values other than 1 and 2 count as having no cutter.
int CEPrinter::PrinterHasXYCutter() {
    return m_nPrinterXYCutCapability == 1 || m_nPrinterXYCutCapability == 2 ? 1 : 0;
}
