// The value types of the printer interfaces: printer type, keyboard layout, cutter enumerations, the
// window handle that the driver's notifications go to, the print head's width class and the emulated
// supplies.
#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>

// The printer model, a byte of the RDW record (56 QRL48, 57 QRL46, 58 QRL91, 60 QRL64, 61 QRL72,
// 62 Wisp, 63 QRL40, 65 T4200; 10, 54 and 55 have no model name).
enum eOrlanPrinterType_t : quint32 {
    eOrlanPrinterType10 = 10,
    eOrlanPrinterType54 = 54,
    eOrlanPrinterType55 = 55,
    eOrlanPrinterTypeQRL48 = 56,
    eOrlanPrinterTypeQRL46 = 57,
    eOrlanPrinterTypeQRL91 = 58,
    eOrlanPrinterTypeQRL64 = 60,
    eOrlanPrinterTypeQRL72 = 61,
    eOrlanPrinterTypeWisp = 62,
    eOrlanPrinterTypeQRL40 = 63,
    eOrlanPrinterTypeT4200 = 65,
};

// The keyboard driver's layout number (0 to 6 are the printer's layouts).
enum eKeyboardLayout_t : quint32 {};

// The driver's XY-cut capability (1 and 2: an XY cutter is fitted).
enum VestaXYCutCapability_t : quint32 {};

// The driver's blade height of the XY cutter.
enum XYCutterBladeHeight_t : quint32 {};

// How the driver cuts a print job.
enum PrintJobCutType_t : quint32 {};

// One vertex of a cut path with its speed: a 12-byte driver record passed through unchanged.
struct XYCutSpeedAtVertex_t {
    std::array<quint8, 12> bytes{};
};

// The window that receives the driver's notifications; 0 is no window. The driver takes 32 bits.
using WindowHandle = quint32;

// The width class of the print head, from its printing width in inches.
enum ePrinterWidth : std::int32_t {
    ePrinterWidth0 = 0, // under 0.75 inch
    ePrinterWidth1,     // under 1.25
    ePrinterWidth2,     // under 2.25
    ePrinterWidth3,     // under 4.25
    ePrinterWidth4,     // under 8.75
};

// The emulated supplies; each value 0 to 9 is a set of byte changes, any other value only the changes
// common to all of them.
enum eDummySupplies : std::int32_t {
    eDummySupply0 = 0,
    eDummySupply1,
    eDummySupply2,
    eDummySupply3,
    eDummySupply4,
    eDummySupply5,
    eDummySupply6,
    eDummySupply7,
    eDummySupply8,
    eDummySupply9,
};
