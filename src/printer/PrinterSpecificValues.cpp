// The table of printer-specific values by printer type.
#include "printer/PrinterSpecificValues.h"

// Starts from the struct's defaults and overwrites only what differs for a model, so a default
// changed in the header reaches each type whose case does not set that field. The raster width has
// no default and stays empty for a type without a case, such as 62. Separately, printerWidthClass
// turns a width in dots into inches and picks the first class whose upper bound lies above it.
PrinterSpecificValues printerSpecificValues(std::int32_t printerType) {
    PrinterSpecificValues v;
    switch (printerType) {
    case 58: // QRL91
        v.rasterWidth = 2592;
        v.minLabelLength = 1.5f;
        v.maxLabelLength = 200.0f;
        v.maxContinuousColorSize = 31.49f;
        v.cleanPrintheadReminderInches = 12000;
        v.useSpecialMarginsFor10InchTape = true;
        v.hasPrintHeadLift = true;
        v.displayCutterCleaningMessage = false;
        v.needsEndDocAfterCancel = true;
        v.needToAdjustPanelLengthFor14InchRibbon = true;
        break;
    case 60: // QRL64
    case 61: // QRL72; the rest of the column equals the defaults
        v.rasterWidth = 1248;
        v.maxLabelLength = 100.0f;
        v.maxContinuousColorSize = 48.0f;
        v.cleanPrintheadReminderInches = 12000;
        v.hasPrintHeadLift = true;
        v.needToAdjustPanelLengthFor14InchRibbon = true;
        if (printerType == 61) {
            v.maxContinuousXYSize = 36.0f;
            v.minCutTextSize = 495;
            v.minCutShapeSize = 375;
            v.printToCutOverprintAmount = 0;
        }
        break;
    case 65: // T4200
        v.rasterWidth = 1248;
        v.maxLabelLength = 60.0f;
        break;
    case 56: // QRL48
    case 57: // QRL46
    case 63: // QRL40
        v.rasterWidth = 1248;
        break;
    default:
        break;
    }
    return v;
}

ePrinterWidth printerWidthClass(std::int32_t rasterWidth, std::uint16_t dotsPerInch, ePrinterWidth current) {
    if (dotsPerInch == 0)
        return current;
    // Float division keeps the fraction the bounds need: at 300 dots per inch, 1248 dots give 4.16
    // and ePrinterWidth3, 2592 give 8.64 and ePrinterWidth4. A width equal to a bound falls into
    // the next class.
    const float inches = static_cast<float>(rasterWidth) / static_cast<float>(dotsPerInch);
    if (inches < 0.75f)
        return ePrinterWidth0;
    if (inches < 1.25f)
        return ePrinterWidth1;
    if (inches < 2.25f)
        return ePrinterWidth2;
    if (inches < 4.25f)
        return ePrinterWidth3;
    if (inches < 8.75f)
        return ePrinterWidth4;
    return current;
}
