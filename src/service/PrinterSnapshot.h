// What the service report tells of the printer, read through the facade at one moment: its identity,
// the two lifetime counters and the sensor readout's reading (state bits, analogue words, head
// temperature, geometry record), which of the reads the printer answered, and the state of the link once
// the reading ended.
#pragma once

#include "printer/PrinterLink.h"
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
    // Which requests the printer answered; a value whose read failed is the facade's fallback, no
    // reading, and is shown as failed.
    bool modelRead = true;
    bool serialRead = true;
    bool firmwareRead = true;
    bool softwareRead = true;
    bool countersRead = true; // both lifetime counters
    PrinterLinkState link = PrinterLinkState::Connected;

    // Whether every read was answered.
    bool allRead() const {
        return modelRead && serialRead && firmwareRead && softwareRead && countersRead && sensors.bitsRead &&
               sensors.cellRead && sensors.temperatureRead && sensors.geometryRead;
    }

    // Reads everything above, asking `stopRequested` after each request; nothing when it said stop. Any
    // thread while the facade exists.
    static std::optional<PrinterSnapshot> take(const std::function<bool()>& stopRequested);
};
