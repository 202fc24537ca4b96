// The four facade requests of one sensor reading.
#include "service/SensorReading.h"

#include "printer/CEPrinter.h"

std::optional<SensorReading> SensorReading::take(const AfterRecord& afterRecord) {
    SensorReading reading;
    reading.bits = CEPrinter::ReadSensors();
    if (!afterRecord())
        return std::nullopt;
    const PXAEeprom_Memcell_Data cell = CEPrinter::GetMemCellData();
    reading.firstAnalogue = cell.wordAt(PXAEeprom_Memcell_Data::kFirstAnalogOffset);
    reading.secondAnalogue = cell.wordAt(PXAEeprom_Memcell_Data::kSecondAnalogOffset);
    if (!afterRecord())
        return std::nullopt;
    reading.temperature = CEPrinter::GetThermistorTemp();
    reading.geometry = CEPrinter::GetPEBDimensions();
    if (!afterRecord())
        return std::nullopt;
    return reading;
}
