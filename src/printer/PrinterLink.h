// The state of the link to the print-engine driver as the printer facade reports it
// (CEPrinter::GetLinkStatus): one record for the process, for the screens, the remote service and its
// metrics.
#pragma once

#include <QtGlobal>

enum class PrinterLinkState {
    Connected,    // the last request got an answer (success or refusal) from the driver
    NotAnswering, // the last request got none: the driver went away, stayed silent past the request's
                  // bound, or could not be reached again; until a request is answered again
    NotConnected, // no driver was ever reached: the facade runs on its emulated values
};

struct PrinterLinkStatus {
    PrinterLinkState state = PrinterLinkState::NotConnected;
    quint64 unansweredRequests = 0; // requests that got no answer, since the facade was made
    quint64 reconnects = 0;         // connections made again after one had died, since then
};
