// The printer link's state on every screen: while the facade runs on its emulated values, "no printer:
// emulated values"; while the printer does not answer, "printer not answering"; nothing while it
// answers. Shown as the screens' standing notice (platform/ui/StandingNotice.h), in the user's language.
#pragma once

#include "printer/PrinterLink.h"

// The string resource of a state's notice; 0 for none.
unsigned printerLinkNoticeId(PrinterLinkState state);

// Follows the facade's link state from now on (and shows the current one); stop ends that.
void showPrinterLinkOnScreens();
void stopShowingPrinterLink();
