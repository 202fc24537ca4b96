// The requests of the print-engine and keyboard drivers: one row per client operation with its I/O
// control code, input size, output size and output preset. The driver client, the driver stand-in and
// the tests read this one table. Some codes serve several operations with other output sizes.
#pragma once

#include <QtGlobal>
#include <cstddef>
#include <optional>
#include <span>

enum class DriverRequest {
    SetPrintSpeed,
    SetCutterStepperClockTime,
    GetPrintSpeed,
    GetCutterSpeedSetting,
    GetRasterDots,
    StartDoc,
    EndDoc,
    StartPage,
    EndPage,
    CancelPrinting,
    StartCutting,
    DrawCutMarks,
    SetMessagingWindow,
    IsPrinting,
    IsPrintPending,
    GetMirrorByteCount,
    SetRTC,
    RebootPrinter,
    SetPrinterDensity,
    GetPrinterDensity,
    MainEditorIsUp,
    GetLifetimeInfo3,
    GetLifetimeInfo2,
    GetVersionNumber,
    GetXYCutCapability,
    GetKeyboardLayout,
    SetKeyboardLayout,
    SetPlatenMotorStepSize,
    SetRastersBeforePrint,
    DoSingleCut,
    GetMargins,
    IsRibbonSmartCellDetected,
    GetRandBNumber,
    GetInstalledMediaPrintSpeed,
    GetRDWData,
    SendPrintjobCutType,
    AbortDoc,
    EjectLabel,
    AdvanceLines,
    StartPrintProcess,
    GetMessagingWindow,
    IsAnyFWError,
    IsRibbonSwapInProgress,
    GetColorToPrint,
    GetReportedRibbonColor,
    UseCurrentRibbon,
    CheckNewRibbonColor,
    GetRibbonInfoOfFirstPrint,
    SetRibbonColor,
    DoMonoWrongColor,
    ReverseTape,
    StartCutPage,
    EndCutPage,
    CutPolyline,
    CutPolylineSpeeds,
    SetXYCutterHeadForce,
    GetXYCutterHeadForce,
    GetXYCutBladeHeight,
    SetXYCutterOffset,
    XYCutMoveTo,
    IsCutPending,
    GetPEBDimensionsRecord,
    GetPEBDimensionsFive,
    SetPEBDimensionsRecord,
    GetWRNPEBDimensions,
    GetPHResistorValue,
    GetColorSensorPots,
    GetThermistorTemp,
    GetEpotVal,
    GetCutterSpeed,
    GetWRNAnalogSensorValues,
    GetWRNXYForceValues,
    GetWRNRegistrationMarkSensorValues,
    GetPrinterMaxPrintSpeed,
    ReadSensors,
    CalibrateSensors,
    GetMemCellData,
    GetUISoftwareVersion,
    GetSupplyName,
    GetSupplyNameQrl91,
    GetCutTearMediaOptions,
    SendText,
};

enum class DriverDevice { Printer, Keyboard };

struct DriverRequestRow {
    DriverRequest request;
    const char* operation; // the client operation, overloads told apart by their arguments
    quint32 code;
    quint32 inputSize;  // bytes; with repeatedInput the size of one element
    bool repeatedInput; // the input is any whole number of elements (none included)
    quint32 outputSize;
    quint64 preset; // the output's first bytes before the request (little-endian); the rest is 0

    // "KBD1:" for the keyboard codes (device type 0x000B), "PRN1:" for every other.
    DriverDevice device() const {
        return (code >> 16) == 0x000B ? DriverDevice::Keyboard : DriverDevice::Printer;
    }
    // The requests that wait on the engine's own work (the sensor calibration, the reboot) take the
    // device profile's long bound; every other request the short one.
    bool longBound() const {
        return request == DriverRequest::CalibrateSensors || request == DriverRequest::RebootPrinter;
    }
    // True when a request of these sizes is this row's.
    bool accepts(quint32 inputLength, quint32 outputLength) const;
    // Writes the preset into an output buffer of outputSize bytes.
    void fillPreset(quint8* output) const;
};

// Every row, in the order of DriverRequest.
std::span<const DriverRequestRow> driverRequests();
const DriverRequestRow& driverRequest(DriverRequest request);
// The row a driver serves for a code and sizes; nothing when no row has them.
const DriverRequestRow* findDriverRequest(quint32 code, quint32 inputLength, quint32 outputLength);
