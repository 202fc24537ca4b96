// The printer facade's hooks, unset until the facade fills them in.
#include "system/PrinterFacadeHooks.h"

std::function<bool()> PrinterFacadeHooks::isWrnPlatform;
std::function<bool()> PrinterFacadeHooks::hasOkapiSleepSettings;
