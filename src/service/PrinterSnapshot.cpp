// The facade requests of the service report's reading of the printer.
#include "service/PrinterSnapshot.h"

#include "printer/CEPrinter.h"

std::optional<PrinterSnapshot> PrinterSnapshot::take(const std::function<bool()>& stopRequested) {
    const auto stopped = [&] { return stopRequested && stopRequested(); };
    PrinterSnapshot s;
    const QDateTime now = QDateTime::currentDateTime();
    s.time = now.toOffsetFromUtc(now.offsetFromUtc());
    // One request after another, each answer kept where it belongs.
    const std::function<void()> requests[] = {
        [&] { s.model = CEPrinter::GetPrinterID(); },
        [&] { s.serial = CEPrinter::GetPrinterSN(); },
        [&] { s.firmwareVersion = CEPrinter::GetVersion(); },
        [&] { s.softwareVersion = CEPrinter::GetUISoftwareVersion(); },
        [&] { CEPrinter::GetLifetimeInfo(s.labels, s.dotLines); },
    };
    for (const auto& request : requests) {
        request();
        if (stopped())
            return std::nullopt;
    }
    std::optional<SensorReading> sensors = SensorReading::take([&] { return !stopped(); });
    if (!sensors)
        return std::nullopt;
    s.sensors = *sensors;
    return s;
}
