// The JSON API's printer routes, answered at once from what the printer monitor read last (the OpenAPI
// file docs/remote-api.yaml describes each answer):
//
//   GET /api/v1/status     the link and the time and number of the latest sensor reading
//   GET /api/v1/identity   model, serial number, firmware and software versions, the program's version
//   GET /api/v1/counters   the two lifetime counters and their change since the printer's last report
//   GET /api/v1/sensors    the seven states, the two analogue readings, the head temperature
//   GET /api/v1/geometry   the geometry record's five values and its further words
//   GET /api/v1/language   the device's language prefix (no login needed: the login page uses it)
//
// The link is "connected", "not_answering" or "emulated" (no driver: the facade's emulated values). A
// value not read yet is null, never 0; while the printer does not answer, the readings are the last
// whole ones, with their time.
#pragma once

class PrinterMonitor;
class RemoteServer;

void addPrinterRoutes(RemoteServer& server, const PrinterMonitor& monitor);
