// The two printer-platform answers that system services pass on from the printer facade. The facade
// fills them in when it comes up; while a hook is unset there is no printer facade in the process and
// the answer is false (no WRN platform, no Okapi sleep settings).
#pragma once

#include <functional>

struct PrinterFacadeHooks {
    // CEPrinter::PrinterIsWrnPlatform
    static std::function<bool()> isWrnPlatform;
    // CEPrinter::PrinterHasOkapiSleepSettings
    static std::function<bool()> hasOkapiSleepSettings;

    // The hook's answer, or false when it is unset.
    static bool ask(const std::function<bool()>& hook) { return hook ? hook() : false; }
};
