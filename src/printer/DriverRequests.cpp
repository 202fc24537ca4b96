// The table of driver requests.
#include "printer/DriverRequests.h"

#include <array>
#include <bit>

namespace {

using R = DriverRequest;
// Describes the driver's requests as one constant table and offers two ways into it. Code that
// knows which request it wants calls driverRequest, which uses the enumerator as an index; code
// that holds only a raw code and buffer lengths calls findDriverRequest, which searches for a row
// that accepts them. Each row gives the request, its name, its code, the input size and whether it
// repeats, the output size and a preset for the output. Compile-time checks tie the row order to
// the enumeration, because the index lookup depends on it. The table is constant, so the
// references, pointers and spans handed out stay valid throughout the program.
constexpr bool kRepeated = true;
// A fixed row wants exactly the input size it lists. That includes 0: a request without input must
// come with an input length of 0.
constexpr bool kFixed = false;
// The preset column holds an integer, so the double is stored as its bit pattern,
// 0x3FE0000000000000. fillPreset writes it low byte first, which gives six zero bytes, then E0 and
// 3F: the little-endian double 0.5 that a density reader expects in its 8 bytes.
constexpr quint64 kHalf = std::bit_cast<quint64>(0.5);

// clang-format off
constexpr std::array kRows = {
    DriverRequestSpec{R::SetPrintSpeed,                "SetPrintSpeed",                      0x0018603C, 4, kFixed, 0, 0},
    DriverRequestSpec{R::SetCutterStepperClockTime,    "SetCutterStepperClockTime",          0x00186084, 4, kFixed, 0, 0},
    DriverRequestSpec{R::GetPrintSpeed,                "GetPrintSpeed",                      0x00186034, 0, kFixed, 4, 0},
    DriverRequestSpec{R::GetCutterSpeedSetting,        "GetCutterSpeedSetting",              0x00186080, 0, kFixed, 4, 0},
    DriverRequestSpec{R::GetRasterDots,                "GetRasterDots",                      0x00186038, 0, kFixed, 4, 0},
    DriverRequestSpec{R::StartDoc,                     "StartDoc",                           0x00186124, 0, kFixed, 0, 0},
    DriverRequestSpec{R::EndDoc,                       "EndDoc",                             0x00186128, 0, kFixed, 0, 0},
    DriverRequestSpec{R::StartPage,                    "StartPage",                          0x0018612C, 0, kFixed, 0, 0},
    DriverRequestSpec{R::EndPage,                      "EndPage",                            0x00186130, 0, kFixed, 0, 0},
    DriverRequestSpec{R::CancelPrinting,               "CancelPrinting",                     0x00186030, 0, kFixed, 0, 0},
    DriverRequestSpec{R::StartCutting,                 "StartCutting",                       0x0018604C, 0, kFixed, 0, 0},
    DriverRequestSpec{R::DrawCutMarks,                 "DrawCutMarks",                       0x00186134, 0, kFixed, 0, 0},
    DriverRequestSpec{R::SetMessagingWindow,           "SetMessagingWindow",                 0x00186048, 4, kFixed, 0, 0},
    DriverRequestSpec{R::IsPrinting,                   "IsPrinting",                         0x0018605C, 0, kFixed, 4, 0},
    DriverRequestSpec{R::IsPrintPending,               "IsPrintPending",                     0x00186060, 0, kFixed, 4, 0},
    DriverRequestSpec{R::GetMirrorByteCount,           "GetMirrorByteCount",                 0x00186068, 0, kFixed, 4, 0},
    DriverRequestSpec{R::SetRTC,                       "SetRTC",                             0x001860BC, 36, kFixed, 0, 0},
    DriverRequestSpec{R::RebootPrinter,                "RebootPrinter",                      0x001860FC, 0, kFixed, 0, 0},
    DriverRequestSpec{R::SetPrinterDensity,            "PrinterDensity(density)",            0x001860E0, 8, kFixed, 0, 0},
    DriverRequestSpec{R::GetPrinterDensity,            "PrinterDensity()",                   0x001860DC, 0, kFixed, 8, kHalf},
    DriverRequestSpec{R::MainEditorIsUp,               "MainEditorIsUp",                     0x00186198, 1, kFixed, 0, 0},
    DriverRequestSpec{R::GetLifetimeInfo3,             "GetLifetimeInfo(a, b, c)",           0x00186118, 1, kFixed, 256, 0},
    DriverRequestSpec{R::GetLifetimeInfo2,             "GetLifetimeInfo(a, b)",              0x00186118, 1, kFixed, 256, 0},
    DriverRequestSpec{R::GetVersionNumber,             "GetVersionNumber",                   0x00186088, 0, kFixed, 4, 0},
    DriverRequestSpec{R::GetXYCutCapability,           "GetXYCutCapability",                 0x00186748, 0, kFixed, 4, 0},
    DriverRequestSpec{R::GetKeyboardLayout,            "GetKeyboardLayout",                  0x000B5F44, 0, kFixed, 4, 0},
    DriverRequestSpec{R::SetKeyboardLayout,            "SetKeyboardLayout",                  0x000B5F40, 4, kFixed, 0, 0},
    DriverRequestSpec{R::SetPlatenMotorStepSize,       "SetPlatenMotorStepSize",             0x001860F0, 4, kFixed, 0, 0},
    DriverRequestSpec{R::SetRastersBeforePrint,        "SetRastersBeforePrint",              0x00186090, 4, kFixed, 0, 0},
    DriverRequestSpec{R::DoSingleCut,                  "DoSingleCut",                        0x00186100, 0, kFixed, 0, 0},
    DriverRequestSpec{R::GetMargins,                   "GetMargins",                         0x00186138, 0, kFixed, 16, 0},
    DriverRequestSpec{R::IsRibbonSmartCellDetected,    "IsRibbonSmartCellDetected",          0x00186744, 0, kFixed, 1, 0},
    DriverRequestSpec{R::GetRandBNumber,               "GetRandBNumber",                     0x0018672C, 0, kFixed, 8, 0},
    DriverRequestSpec{R::GetInstalledMediaPrintSpeed,  "GetInstalledMediaPrintSpeed",        0x00186770, 0, kFixed, 4, 0},
    DriverRequestSpec{R::GetRDWData,                   "GetRDWData",                         0x0018602C, 0, kFixed, 255, 0},
    DriverRequestSpec{R::SendPrintjobCutType,          "SendPrintjobCutType",                0x00186778, 4, kFixed, 0, 0},
    DriverRequestSpec{R::AbortDoc,                     "AbortDoc",                           0x001861D4, 0, kFixed, 0, 0},
    DriverRequestSpec{R::EjectLabel,                   "EjectLabel",                         0x00186250, 0, kFixed, 0, 0},
    DriverRequestSpec{R::AdvanceLines,                 "AdvanceLines",                       0x00186054, 4, kFixed, 0, 0},
    DriverRequestSpec{R::StartPrintProcess,            "StartPrintProcess",                  0x00186058, 0, kFixed, 0, 0},
    DriverRequestSpec{R::GetMessagingWindow,           "GetMessagingWindow",                 0x00186064, 0, kFixed, 4, 0},
    DriverRequestSpec{R::IsAnyFWError,                 "IsAnyFWError",                       0x00186258, 0, kFixed, 1, 0},
    DriverRequestSpec{R::IsRibbonSwapInProgress,       "IsRibbonSwapInProgress",             0x00186730, 0, kFixed, 1, 0},
    DriverRequestSpec{R::GetColorToPrint,              "GetColorToPrint",                    0x0018671C, 0, kFixed, 3, 0},
    DriverRequestSpec{R::GetReportedRibbonColor,       "GetReportedRibbonColor",             0x00186728, 0, kFixed, 3, 0},
    DriverRequestSpec{R::UseCurrentRibbon,             "UseCurrentRibbon",                   0x00186720, 1, kFixed, 0, 0},
    DriverRequestSpec{R::CheckNewRibbonColor,          "CheckNewRibbonColor",                0x00186724, 0, kFixed, 1, 0},
    DriverRequestSpec{R::GetRibbonInfoOfFirstPrint,    "GetRibbonInfoOfFirstPrint",          0x0018673C, 0, kFixed, 4, 0},
    DriverRequestSpec{R::SetRibbonColor,               "SetRibbonColor",                     0x00186718, 4, kFixed, 0, 0},
    DriverRequestSpec{R::DoMonoWrongColor,             "DoMonoWrongColor",                   0x00186740, 4, kFixed, 0, 0},
    DriverRequestSpec{R::ReverseTape,                  "ReverseTape",                        0x00186714, 0, kFixed, 0, 0},
    DriverRequestSpec{R::StartCutPage,                 "StartCutPage",                       0x0018674C, 0, kFixed, 0, 0},
    DriverRequestSpec{R::EndCutPage,                   "EndCutPage",                         0x00186750, 0, kFixed, 0, 0},
    DriverRequestSpec{R::CutPolyline,                  "CutPolyline",                        0x00186754, 8, kRepeated, 0, 0},
    DriverRequestSpec{R::CutPolylineSpeeds,            "CutPolylineSpeeds",                  0x0018675C, 12, kRepeated, 0, 0},
    DriverRequestSpec{R::SetXYCutterHeadForce,         "SetXYCutterHeadForce",               0x00186758, 4, kFixed, 0, 0},
    DriverRequestSpec{R::GetXYCutterHeadForce,         "GetXYCutterHeadForce",               0x00186764, 0, kFixed, 4, 0},
    DriverRequestSpec{R::GetXYCutBladeHeight,          "GetXYCutBladeHeight",                0x00186768, 0, kFixed, 4, 0},
    DriverRequestSpec{R::SetXYCutterOffset,            "SetXYCutterOffset",                  0x00186780, 8, kFixed, 0, 0},
    DriverRequestSpec{R::XYCutMoveTo,                  "XYCutMoveTo",                        0x00186784, 8, kFixed, 0, 0},
    DriverRequestSpec{R::IsCutPending,                 "IsCutPending",                       0x00186760, 0, kFixed, 4, 0},
    DriverRequestSpec{R::GetPEBDimensionsRecord,       "GetPEBDimensions(record)",           0x001860E4, 0, kFixed, 48, 0},
    DriverRequestSpec{R::GetPEBDimensionsFive,         "GetPEBDimensions(five words)",       0x001860E4, 0, kFixed, 48, 0},
    DriverRequestSpec{R::SetPEBDimensionsRecord,       "SetPEBDimensions(record)",           0x0018610C, 48, kFixed, 0, 0},
    DriverRequestSpec{R::GetWRNPEBDimensions,          "GetWRNPEBDimensions",                0x001860E4, 0, kFixed, 36, 0},
    DriverRequestSpec{R::GetPHResistorValue,           "GetPHResistorValue",                 0x0018620C, 0, kFixed, 4, 0},
    DriverRequestSpec{R::GetColorSensorPots,           "GetColorSensorPots",                 0x00186278, 0, kFixed, 4, 0},
    DriverRequestSpec{R::GetThermistorTemp,            "GetThermistorTemp",                  0x00186104, 0, kFixed, 8, 0},
    DriverRequestSpec{R::GetEpotVal,                   "GetEpotVal",                         0x001860A8, 4, kFixed, 1, 0xAA},
    DriverRequestSpec{R::GetCutterSpeed,               "GetCutterSpeed",                     0x00186080, 0, kFixed, 4, 0},
    DriverRequestSpec{R::GetWRNAnalogSensorValues,     "GetWRNAnalogSensorValues",           0x00186218, 0, kFixed, 4, 0},
    DriverRequestSpec{R::GetWRNXYForceValues,          "GetWRNXYForceValues",                0x00186214, 0, kFixed, 8, 0},
    DriverRequestSpec{R::GetWRNRegistrationMarkSensorValues, "GetWRNRegistrationMarkSensorValues", 0x0018621C, 0, kFixed, 3, 0},
    DriverRequestSpec{R::GetPrinterMaxPrintSpeed,      "GetPrinterMaxPrintSpeed",            0x00186774, 0, kFixed, 4, 0},
    DriverRequestSpec{R::ReadSensors,                  "ReadSensors",                        0x00182108, 0, kFixed, 4, 0},
    DriverRequestSpec{R::CalibrateSensors,             "CalibrateSensors",                   0x001860A4, 4, kFixed, 4, 0},
    DriverRequestSpec{R::GetMemCellData,               "GetMemCellData",                     0x0018608C, 0, kFixed, 272, 0},
    DriverRequestSpec{R::GetUISoftwareVersion,         "GetUISoftwareVersion",               0x0018611C, 0, kFixed, 512, 0},
    DriverRequestSpec{R::GetSupplyName,                "GetSupplyName",                      0x0018608C, 0, kFixed, 272, 0},
    DriverRequestSpec{R::GetSupplyNameQrl91,           "GetSupplyName(QRL91)",               0x0018608C, 0, kFixed, 280, 0},
    DriverRequestSpec{R::GetCutTearMediaOptions,       "GetCutTearMediaOptions",             0x00186170, 0, kFixed, 12, 0},
    DriverRequestSpec{R::SendText,                     "SendText",                           0x00186120, 2, kRepeated, 0, 0},
};
// clang-format on

constexpr bool rowsFollowTheEnumeration() {
    // Compares each row's enumerator with its position. If the StartDoc and EndDoc rows were
    // swapped, row 5 would hold EndDoc, whose value is 6, and the function would return false. It
    // is constexpr, so the check below runs during compilation and costs nothing at run time.
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<std::size_t>(kRows[i].request) != i)
            return false;
    return true;
}
// Without this order, driverRequest would silently return another request's code and sizes. A new
// request therefore needs its row at the same place as its enumerator, not just somewhere in the
// table.
static_assert(rowsFollowTheEnumeration(), "one row per request, in the order of DriverRequest");
// The order check looks only at rows that are present, so it would still pass with rows missing
// from the end; this one catches that. The array deduces its length from the rows, so the
// comparison is with what was really listed. SendText stands for the last enumerator: when one is
// added after it, this line has to name the new one.
static_assert(kRows.size() == static_cast<std::size_t>(DriverRequest::SendText) + 1);

} // namespace

// Decides whether a call's buffer lengths fit this row. The request code is not looked at here;
// findDriverRequest compares it first.
bool DriverRequestSpec::accepts(quint32 inputLength, quint32 outputLength) const {
    // The output length must match exactly, and a larger buffer is refused too. Rows that share a
    // code rely on this: for 0x001860E4, 36 bytes select GetWRNPEBDimensions and 48 bytes select
    // GetPEBDimensionsRecord.
    if (outputLength != outputSize)
        return false;
    // Repeated input may hold any whole number of elements. CutPolyline has 8-byte elements, so 24
    // bytes pass as three points, 20 bytes fail, and 0 bytes pass as an empty list. A repeated row
    // must list a nonzero input size, since the remainder is taken by it; fixed rows may list 0
    // because they are only compared.
    return repeatedInput ? inputLength % inputSize == 0 : inputLength == inputSize;
}

// The caller must provide at least outputSize writable bytes. With an output size of 0 nothing is
// written, so the pointer is not used.
void DriverRequestSpec::fillPreset(quint8* output) const {
    // Spreads the preset over the output from its low byte up: GetEpotVal has one output byte and
    // gets AA. The test for i < 8 keeps the shift below 64, as shifting a 64-bit value further is
    // undefined, and gives longer outputs zeros after the eighth byte. An output shorter than 8
    // bytes receives only the low part of the preset.
    for (quint32 i = 0; i < outputSize; ++i)
        output[i] = i < 8 ? static_cast<quint8>(preset >> (8 * i)) : 0;
}

// A view of the table itself, in enumeration order, so a position in the span is also the value of
// the request.
std::span<const DriverRequestSpec> driverRequests() {
    return kRows;
}

// A direct index without a search, correct because of the two compile-time checks above. The
// argument must be one of the enumerators, as the index is not tested. Unlike findDriverRequest,
// this can reach each of several rows that share a code and sizes.
const DriverRequestSpec& driverRequest(DriverRequest request) {
    return kRows[static_cast<std::size_t>(request)];
}

// Returns a pointer into the table, or null when the code is unknown or the lengths fit none of
// its rows, so callers must test the result.
const DriverRequestSpec* findDriverRequest(quint32 code, quint32 inputLength, quint32 outputLength) {
    // The first match wins, so row order matters where codes are shared. Code 0x0018608C with no
    // input and 272 output bytes finds GetMemCellData, although GetSupplyName has the same sizes;
    // with 280 bytes it finds GetSupplyNameQrl91. Likewise 0x00186080 finds GetCutterSpeedSetting
    // and not GetCutterSpeed. The returned name and enumerator thus identify the form of the call,
    // not necessarily the method that made it.
    for (const auto& row : kRows)
        if (row.code == code && row.accepts(inputLength, outputLength))
            return &row;
    return nullptr;
}
