// One reading of everything the sensor readout shows, as the printer facade returns it: the state
// bits, the two analogue words of the memory cell, the head temperature and the geometry record. The
// read button and the live view take it alike, with the same four requests in the same order.
#pragma once

#include "printer/QuartzSensorVariables.h"

#include <QtGlobal>
#include <functional>
#include <optional>

struct SensorReading {
    // What a 10-bit analogue word of 1023 shows as, in the two readings' display units.
    static constexpr double kFirstFullScale = 5.0;
    static constexpr double kSecondFullScale = 91.0;

    qint32 bits = 0;
    quint32 firstAnalogue = 0;  // the memory-cell word at byte offset 260
    quint32 secondAnalogue = 0; // the memory-cell word at byte offset 264
    double temperature = 0.0;
    QuartzSensorVariables geometry;
    // Which of the four reads the printer answered; a value whose read failed is the request's fallback,
    // no reading, and is shown as failed.
    bool bitsRead = true;
    bool cellRead = true; // both analogue words
    bool temperatureRead = true;
    bool geometryRead = true;

    // The analogue words in display units: the raw word times the full scale, then times the double
    // nearest to 1/1023.
    double firstScaled() const { return scaled(firstAnalogue, kFirstFullScale); }
    double secondScaled() const { return scaled(secondAnalogue, kSecondFullScale); }
    static double scaled(quint32 raw, double fullScale) {
        return static_cast<double>(raw) * fullScale * (1.0 / 1023);
    }

    // Called after each of the three record reads (state bits, memory cell, geometry); false ends the
    // reading there.
    using AfterRecord = std::function<bool()>;
    // Reads the state bits, the memory cell, the head temperature and the geometry record, in that
    // order; nothing when `afterRecord` ended the reading first.
    static std::optional<SensorReading> take(const AfterRecord& afterRecord);
};
