// What each printer type is and has, one row per type: its model name and default serial number, the
// values that depend on it (raster width, label and cutter limits, reminders) and the answers of the
// facade's capability tests. Every question about a type is answered from this table; a type it does
// not hold gets the defaults of a row with no entries (the model "Unknown"). The resolution and the
// width class are not the type's: they come from the driver's record (PrinterSpecificValues.h).
#pragma once

#include "printer/PrinterSpecificValues.h"
#include "printer/PrinterTypes.h"

#include <cstdint>

struct PrinterTypeRow {
    eOrlanPrinterType_t type{};
    const char* model = "Unknown";            // GetPrinterID()
    const char* defaultSerial = "QRL4800001"; // the serial number when the results file gives none
    PrinterSpecificValues values{};
    bool spotColor = false;
    bool fullColor = false;
    bool okapiSleepSettings = false; // also: the shared controls libraries always in English
    bool userAdjustablePrintSpeed = false;
    bool fullUI = true; // also: cut marks allowed
    bool partialOkapiUI = false;
    bool xjt = false;
    bool noPausePrinting = false; // without it, the printer waits at the end of each label
    bool wrnPlatform = false;
    std::uint32_t usbPacketSize = 512;
};

// The types the system knows; 10, 54 and 55 have no model name.
inline constexpr PrinterTypeRow kPrinterTypes[] = {
    {.type = eOrlanPrinterType10, .xjt = true},
    {.type = eOrlanPrinterType54, .spotColor = true, .fullColor = true},
    {.type = eOrlanPrinterType55, .spotColor = true, .fullColor = true},
    {.type = eOrlanPrinterTypeQRL48,
     .model = "QRL48",
     .defaultSerial = "QRL4800001",
     .values = {.rasterWidth = 1248},
     .xjt = true,
     .usbPacketSize = 64},
    {.type = eOrlanPrinterTypeQRL46,
     .model = "QRL46",
     .defaultSerial = "QRL4600001",
     .values = {.rasterWidth = 1248},
     .okapiSleepSettings = true,
     .userAdjustablePrintSpeed = true,
     .fullUI = false,
     .xjt = true,
     .noPausePrinting = true,
     .usbPacketSize = 64},
    {.type = eOrlanPrinterTypeQRL91,
     .model = "QRL91",
     .defaultSerial = "QRL9100001",
     .values = {.rasterWidth = 2592,
                .minLabelLength = 1.5f,
                .maxLabelLength = 200.0f,
                .maxContinuousColorSize = 31.49f,
                .cleanPrintheadReminderInches = 12000,
                .useSpecialMarginsFor10InchTape = true,
                .hasPrintHeadLift = true,
                .displayCutterCleaningMessage = false,
                .needsEndDocAfterCancel = true,
                .needToAdjustPanelLengthFor14InchRibbon = true},
     .spotColor = true,
     .xjt = true,
     .usbPacketSize = 64},
    {.type = eOrlanPrinterTypeQRL64,
     .model = "QRL64",
     .defaultSerial = "QRL6400001",
     .values = {.rasterWidth = 1248,
                .maxLabelLength = 100.0f,
                .maxContinuousColorSize = 48.0f,
                .cleanPrintheadReminderInches = 12000,
                .hasPrintHeadLift = true,
                .needToAdjustPanelLengthFor14InchRibbon = true},
     .spotColor = true,
     .fullColor = true,
     .userAdjustablePrintSpeed = true,
     .xjt = true,
     .noPausePrinting = true,
     .wrnPlatform = true},
    {.type = eOrlanPrinterTypeQRL72,
     .model = "QRL72",
     .defaultSerial = "QRL7200001",
     .values = {.rasterWidth = 1248,
                .maxLabelLength = 100.0f,
                .maxContinuousColorSize = 48.0f,
                .cleanPrintheadReminderInches = 12000,
                .hasPrintHeadLift = true,
                .needToAdjustPanelLengthFor14InchRibbon = true,
                .maxContinuousXYSize = 36.0f,
                .minCutTextSize = 495,
                .minCutShapeSize = 375,
                .printToCutOverprintAmount = 0},
     .spotColor = true,
     .fullColor = true,
     .userAdjustablePrintSpeed = true,
     .xjt = true,
     .noPausePrinting = true,
     .wrnPlatform = true},
    {.type = eOrlanPrinterTypeWisp,
     .model = "Wisp",
     .defaultSerial = "QRL4800001",
     .spotColor = true,
     .fullColor = true,
     .wrnPlatform = true},
    {.type = eOrlanPrinterTypeQRL40,
     .model = "QRL40",
     .defaultSerial = "QRL4000001",
     .values = {.rasterWidth = 1248},
     .okapiSleepSettings = true,
     .userAdjustablePrintSpeed = true,
     .fullUI = false,
     .partialOkapiUI = true,
     .noPausePrinting = true,
     .usbPacketSize = 64},
    {.type = eOrlanPrinterTypeT4200,
     .model = "T4200",
     .defaultSerial = "T42000001",
     .values = {.rasterWidth = 1248, .maxLabelLength = 60.0f},
     .usbPacketSize = 64},
};

// The row of a type the table does not hold.
inline constexpr PrinterTypeRow kUnknownPrinterType{};

// The row of `type`.
constexpr const PrinterTypeRow& printerTypeRow(std::uint32_t type) {
    for (const PrinterTypeRow& row : kPrinterTypes)
        if (row.type == type)
            return row;
    return kUnknownPrinterType;
}

namespace printertypes_detail {
constexpr bool eachTypeOnce() {
    for (const PrinterTypeRow& a : kPrinterTypes)
        if (&printerTypeRow(a.type) != &a)
            return false;
    return true;
}
} // namespace printertypes_detail
static_assert(printertypes_detail::eachTypeOnce(), "a printer type has one row");
