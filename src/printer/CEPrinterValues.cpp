// CEPrinter: the printer-specific value accessors and the capability tests by printer type.
#include "printer/CEPrinter.h"

#include <algorithm>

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

// An empty list gives false, because the search then ends at once.
bool CEPrinter::TypeIsOneOf(std::initializer_list<int> types) {
    return std::ranges::find(types, static_cast<int>(GetPrinterType())) != types.end();
}

int CEPrinter::PrinterIsSpotColor() {
    return TypeIsOneOf({54, 55, 58, 60, 61, 62}) ? 1 : 0;
}

// Type 58 is the one difference from the spot-colour list: it prints spot colour but not full
// colour.
int CEPrinter::PrinterIsFullColor() {
    return TypeIsOneOf({54, 55, 60, 61, 62}) ? 1 : 0;
}

// Derived by exclusion, so an unlisted type such as 57 counts as monochrome.
int CEPrinter::PrinterIsMonochrome() {
    return !PrinterIsSpotColor() && !PrinterIsFullColor() ? 1 : 0;
}

bool CEPrinter::PrinterHasOkapiSleepSettings() {
    return TypeIsOneOf({57, 63});
}

bool CEPrinter::AlwaysUseEnglishForSharedControlsLibraries() {
    return PrinterHasOkapiSleepSettings();
}

bool CEPrinter::PrinterHasUserAdjustablePrintSpeed() {
    return TypeIsOneOf({57, 60, 61, 63});
}

// A list of exceptions: a new type has the full UI, and through it cut marks, until it is added
// here.
bool CEPrinter::PrinterHasFullUI() {
    return !TypeIsOneOf({57, 63});
}

bool CEPrinter::PrinterAllowsCutMarks() {
    return PrinterHasFullUI();
}

// Type 57 is in neither UI list, so it has neither the full nor the partial UI.
bool CEPrinter::PrinterHasPartialOkapiUI() {
    return TypeIsOneOf({63});
}

bool CEPrinter::PrinterSupportsXJT() {
    return TypeIsOneOf({10, 56, 57, 58, 60, 61});
}

bool CEPrinter::PrinterSupportsNoPausePrinting() {
    return TypeIsOneOf({57, 60, 61, 63});
}

// A type missing from the no-pause list has to wait, which makes waiting the default for new
// types.
bool CEPrinter::PrinterNeedsWaitingAtEndOfLabel() {
    return !PrinterSupportsNoPausePrinting();
}

bool CEPrinter::PrinterIsWrnPlatform() {
    return TypeIsOneOf({60, 61, 62});
}

// Unlisted types get 512, so a new printer that needs 64-byte packets must be added here.
quint32 CEPrinter::PrinterUSBPacketSize() {
    return TypeIsOneOf({56, 57, 58, 63, 65}) ? 64 : 512;
}

// Values other than 1 and 2 count as having no cutter.
int CEPrinter::PrinterHasXYCutter() {
    return m_nPrinterXYCutCapability == 1 || m_nPrinterXYCutCapability == 2 ? 1 : 0;
}
