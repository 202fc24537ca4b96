// The printer-specific values of a type, from the table of printer types, and the width class.
#include "printer/PrinterSpecificValues.h"

#include "printer/PrinterTypeTable.h"

PrinterSpecificValues printerSpecificValues(std::int32_t printerType) {
    return printerTypeRow(static_cast<std::uint32_t>(printerType)).values;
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
