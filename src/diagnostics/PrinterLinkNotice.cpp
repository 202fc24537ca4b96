// The facade's link listener, turned into the screens' standing notice.
#include "diagnostics/PrinterLinkNotice.h"

#include "platform/ui/StandingNotice.h"
#include "printer/CEPrinter.h"

namespace {

constexpr unsigned kNoPrinter = 1600;
constexpr unsigned kNotAnswering = 1601;

} // namespace

unsigned printerLinkNoticeId(PrinterLinkState state) {
    switch (state) {
    case PrinterLinkState::NotConnected:
        return kNoPrinter;
    case PrinterLinkState::NotAnswering:
        return kNotAnswering;
    case PrinterLinkState::Connected:
        break;
    }
    // Connected gets here through its break, and so would a value outside the enumeration; 0 takes
    // the notice down.
    return 0;
}

void showPrinterLinkOnScreens() {
    // The listener is set before the current state is read, so a change between the two steps is
    // not missed.
    CEPrinter::SetLinkListener(
        [](PrinterLinkState state) { platform::ui::setStandingNotice(printerLinkNoticeId(state)); });
    platform::ui::setStandingNotice(printerLinkNoticeId(CEPrinter::GetLinkState()));
}

void stopShowingPrinterLink() {
    // The listener goes first; otherwise a late change could put the notice back.
    CEPrinter::SetLinkListener({});
    platform::ui::setStandingNotice(0);
}
