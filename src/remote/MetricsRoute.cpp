// The metrics route.
#include "remote/MetricsRoute.h"

#include "fleet/MetricsText.h"

// Answers a scrape with a copy of the monitor's latest metrics, into which the server's current
// request counts are put; server and monitor are captured by reference and must outlive the route.
void addMetricsRoute(RemoteServer& server, const fleet::MetricsMonitor& monitor) {
    server.addRoute(RemoteServer::Method::Get, QStringLiteral("/metrics"), Access::LoggedIn,
                    [&server, &monitor](const QHttpServerRequest&) {
                        fleet::PrinterMetrics metrics = monitor.latest();
                        metrics.requests = server.requestCounts().counts();
                        return QHttpServerResponse(QByteArray(fleet::kMetricsContentType),
                                                   fleet::metricsText(metrics));
                    });
}
