// What the service report tells of the printer, read through the facade at one moment: its identity,
// the two lifetime counters and the sensor readout's reading (state bits, analogue words, head
// temperature, geometry record).
#pragma once

#include "service/SensorReading.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

struct PrinterSnapshot {
    QDateTime time; // when the reading began, local time with its offset from UTC
    QString model;
    QString serial;
    QString firmwareVersion;
    QString softwareVersion; // the printer's user-interface software
    quint32 labels = 0;      // the first lifetime counter
    quint32 dotLines = 0;    // the second
    SensorReading sensors;

    // Reads everything above, asking `stopRequested` after each request; nothing when it said stop. A
    // printer that does not answer leaves the facade's fallbacks (the counters 0 when it leaves them
    // untouched). Any thread while the facade exists.
    static std::optional<PrinterSnapshot> take(const std::function<bool()>& stopRequested);
};
