// A printer's metrics with every reading present, for the tests of the metrics text and of what reads it.
#pragma once

#include "fleet/PrinterMetrics.h"

inline fleet::PrinterMetrics everything() {
    using namespace fleet;
    PrinterMetrics m;
    m.link = LinkState::Up;
    m.identity = PrinterIdentity{"QMT 56", "QMT0000001", "2.10.4"};
    m.labelsPrinted = 4294967295u;
    m.dotLinesPrinted = 123456;
    m.headTemperatureCelsius = 25.5;
    m.firstAnalogue = 3.0303030303030303;
    m.secondAnalogue = 0;
    m.sensorBits = 0x15;
    m.errorLogLines = {{"E105", "error", 3}, {"W020", "warning", 1}};
    m.lastCalibrationSeconds = 1767225600;
    m.lastServiceReportSeconds = 1767312000;
    m.serviceStartSeconds = 1767398400;
    m.requests = {{"metrics", 200, 12}, {"api", 401, 2}};
    return m;
}
