// The Prometheus text exposition format (version 0.0.4) of a printer's metrics: one family per metric
// with its HELP and TYPE lines, names and units after the OpenMetrics conventions, label values escaped.
// A family whose reading is absent is left out.
#pragma once

#include "fleet/PrinterMetrics.h"

#include <QByteArray>

namespace fleet {

// The Content-Type of the text.
inline constexpr const char* kMetricsContentType = "text/plain; version=0.0.4; charset=utf-8";

// The number of sensors with a state metric, sensor 1 to sensor 7.
inline constexpr int kSensorCount = 7;

QByteArray metricsText(const PrinterMetrics& metrics);

} // namespace fleet
