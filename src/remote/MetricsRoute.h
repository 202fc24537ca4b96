// GET /metrics: the printer's metrics and the service's own request counts in the Prometheus text format,
// behind the login like the JSON API (Prometheus sends a bearer token: its scrape configuration's
// "authorization" with the token from POST /api/v1/token). It answers from the metrics monitor's latest
// reading and never waits on the driver.
#pragma once

#include "fleet/MetricsMonitor.h"
#include "remote/RemoteServer.h"

void addMetricsRoute(RemoteServer& server, const fleet::MetricsMonitor& monitor);
