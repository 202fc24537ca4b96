// The process's record of the printer link (PrinterLink.h), kept by the driver client and the facade.
// Every operation is safe from any thread.
#pragma once

#include "printer/PrinterLink.h"

#include <functional>

class PrinterLinkRecord {
public:
    // Called with the new state whenever it changes, on the thread whose request changed it.
    using Listener = std::function<void(PrinterLinkState)>;

    static PrinterLinkStatus status();
    static void setListener(Listener listener);
    // The driver requests of the calling thread that failed (refused or unanswered) so far.
    static quint64 failuresOnThisThread();

    static void reset();       // a new facade: not connected, counters zero
    static void answered();    // a request got the driver's answer
    static void refused();     // ... and it was a refusal
    static void unanswered();  // a request got no answer
    static void reconnected(); // a dead connection was made again

private:
    static void moveTo(PrinterLinkState state);
};
