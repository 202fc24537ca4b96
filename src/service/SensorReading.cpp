// The four facade requests of one sensor reading.
#include "service/SensorReading.h"

#include "printer/CEPrinter.h"

namespace {

// Whether the calling thread's requests since `failures` were all answered; moves `failures` on.
bool answered(quint64& failures) {
    const quint64 now = CEPrinter::FailedRequestsOnThisThread();
    const bool ok = now == failures;
    // Moving the mark on lets the next call judge just the requests made after this one, so an
    // early failure does not spoil a later flag.
    failures = now;
    return ok;
}

} // namespace

std::optional<SensorReading> SensorReading::take(const AfterRecord& afterRecord) {
    SensorReading reading;
    // Taken before the first request, so that failures from earlier work on this thread do not
    // count against this reading.
    quint64 failures = CEPrinter::FailedRequestsOnThisThread();
    reading.bits = CEPrinter::ReadSensors();
    reading.bitsRead = answered(failures);
    if (!afterRecord())
        return std::nullopt;
    const PXAEeprom_Memcell_Data cell = CEPrinter::GetMemCellData();
    reading.firstAnalogue = cell.wordAt(PXAEeprom_Memcell_Data::kFirstAnalogOffset);
    reading.secondAnalogue = cell.wordAt(PXAEeprom_Memcell_Data::kSecondAnalogOffset);
    reading.cellRead = answered(failures);
    if (!afterRecord())
        return std::nullopt;
    reading.temperature = CEPrinter::GetThermistorTemp();
    // Checked before the geometry request, though no callback runs between them, so that each of
    // the two gets its own flag.
    reading.temperatureRead = answered(failures);
    reading.geometry = CEPrinter::GetPEBDimensions();
    reading.geometryRead = answered(failures);
    if (!afterRecord())
        return std::nullopt;
    return reading;
}
