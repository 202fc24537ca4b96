// The facade requests of the service report's reading of the printer.
#include "app/PrinterSnapshot.h"

#include "printer/CEPrinter.h"

// Asks the printer for one value after another and returns them under a time taken before the
// first request. A stop is looked for after each request, the last included, so it waits for the
// running one and gives nullopt, not a partly filled snapshot.
std::optional<PrinterSnapshot> PrinterSnapshot::take(const std::function<bool()>& stopRequested) {
    PrinterSnapshot s;
    const QDateTime now = QDateTime::currentDateTime();
    // A fixed offset keeps the clock time and its distance from UTC together.
    s.time = now.toOffsetFromUtc(now.offsetFromUtc());
    PXAEeprom_Memcell_Data cell;
    // One request after another, each answer kept where it belongs.
    const std::function<void()> requests[] = {
        [&] { s.model = CEPrinter::GetPrinterID(); },
        [&] { s.serial = CEPrinter::GetPrinterSN(); },
        [&] { s.firmwareVersion = CEPrinter::GetVersion(); },
        [&] { s.softwareVersion = CEPrinter::GetUISoftwareVersion(); },
        [&] { CEPrinter::GetLifetimeInfo(s.labels, s.dotLines); },
        [&] { s.geometry = CEPrinter::GetPEBDimensions(); },
        [&] { s.sensorBits = CEPrinter::ReadSensors(); },
        [&] { cell = CEPrinter::GetMemCellData(); },
        [&] { s.temperature = CEPrinter::GetThermistorTemp(); },
    };
    for (const auto& request : requests) {
        request();
        if (stopRequested && stopRequested())
            return std::nullopt;
    }
    // Both words come from the one memory cell answer.
    s.firstAnalogue = cell.wordAt(PXAEeprom_Memcell_Data::kFirstAnalogOffset);
    s.secondAnalogue = cell.wordAt(PXAEeprom_Memcell_Data::kSecondAnalogOffset);
    return s;
}
