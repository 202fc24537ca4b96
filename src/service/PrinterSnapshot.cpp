// The facade requests of the service report's reading of the printer.
#include "service/PrinterSnapshot.h"

#include "printer/CEPrinter.h"

std::optional<PrinterSnapshot> PrinterSnapshot::take(const std::function<bool()>& stopRequested) {
    const auto stopped = [&] { return stopRequested && stopRequested(); };
    PrinterSnapshot s;
    const QDateTime now = QDateTime::currentDateTime();
    // Fixes the offset in the value itself, so a later change of the device's time zone does not
    // alter what the stamp shows.
    s.time = now.toOffsetFromUtc(now.offsetFromUtc());
    // One request after another, each answer kept where it belongs, with whether the printer answered it.
    const struct {
        std::function<void()> request;
        bool* read;
    } requests[] = {
        {[&] { s.model = CEPrinter::GetPrinterID(); }, &s.modelRead},
        {[&] { s.serial = CEPrinter::GetPrinterSN(); }, &s.serialRead},
        {[&] { s.firmwareVersion = CEPrinter::GetVersion(); }, &s.firmwareRead},
        {[&] { s.softwareVersion = CEPrinter::GetUISoftwareVersion(); }, &s.softwareRead},
        {[&] { CEPrinter::GetLifetimeInfo(s.labels, s.dotLines); }, &s.countersRead},
    };
    for (const auto& r : requests) {
        // The requests hand back no status that is looked at here. Each counts as answered when
        // this thread's failure count is the same after it as before, so the count must be taken
        // anew for each request.
        const quint64 failures = CEPrinter::FailedRequestsOnThisThread();
        r.request();
        *r.read = CEPrinter::FailedRequestsOnThisThread() == failures;
        if (stopped())
            return std::nullopt;
    }
    std::optional<SensorReading> sensors = SensorReading::take([&] { return !stopped(); });
    if (!sensors)
        return std::nullopt;
    s.sensors = *sensors;
    // Asked last, so that a link lost during the requests above shows in the snapshot.
    s.link = CEPrinter::GetLinkState();
    return s;
}
