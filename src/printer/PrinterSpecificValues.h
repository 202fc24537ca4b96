// The values that depend on the printer model (label limits, reminders, cutter limits), a column group
// of the table of printer types (PrinterTypeTable.h), and the print head's width class.
#pragma once

#include "printer/PrinterTypes.h"

#include <cstdint>
#include <optional>

struct PrinterSpecificValues {
    std::optional<std::int32_t> rasterWidth; // dots; types without a width keep the one they have
    float minLabelLength = 0.5f;
    float maxLabelLength = 120.0f;
    float maxContinuousColorSize = 38.0f;
    std::int32_t cleanPrintheadReminderInches = 3600;
    std::int32_t replaceWiperReminderInches = 7500;
    bool useSpecialMarginsFor10InchTape = false;
    bool hasPrintHeadLift = false;
    bool displayCutterCleaningMessage = true;
    bool needsEndDocAfterCancel = false;
    bool needToAdjustPanelLengthFor14InchRibbon = false;
    std::int32_t cleanCutterReminderCycles = 1200;
    float minLabelWidth = 0.5f;
    float maxLabelWidth = 3.87f;
    float maxContinuousXYSize = 38.0f;
    std::int32_t minCutTextSize = 500;
    std::int32_t minCutShapeSize = 250;
    std::int32_t printToCutOverprintAmount = 50;
};

// The values of a printer type; types the table does not hold get the defaults.
PrinterSpecificValues printerSpecificValues(std::int32_t printerType);

// The width class of `rasterWidth` dots at `dotsPerInch`. A width of 8.75 inches or more, and a
// resolution of 0 (a record that gives none), keep `current`.
ePrinterWidth printerWidthClass(std::int32_t rasterWidth, std::uint16_t dotsPerInch, ePrinterWidth current);
