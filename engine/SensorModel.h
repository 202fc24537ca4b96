// The engine's sensors: seven state bits, two analogue words (a 10-bit reading and the head
// temperature on a 0-91 degree scale), the print-head thermistor that warms while printing and cools
// back to the room, and a calibration with an outcome per sensor.
#pragma once

#include <QtGlobal>
#include <chrono>

namespace engine {

class SensorModel {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kAmbient = 25.0;

    explicit SensorModel(Clock::time_point now) : m_last(now) {}

    // Moves the temperature on to `now`; `printing` is what the head did since the last call.
    void advance(Clock::time_point now, bool printing);
    double temperature() const { return m_temperature; }

    // Bits 0 to 5 as set (media and cover sensors), bit 6 while the head prints.
    quint32 stateBits(bool printing) const { return (m_stateBits & 0x3F) | (printing ? 0x40 : 0); }
    void setStateBits(quint32 bits) { m_stateBits = bits; }
    quint32 firstAnalogue() const { return 620; }
    quint32 secondAnalogue() const;

    // The sensors of `mask` (bits 0 to 2) that calibrate; those in the failing set do not.
    quint32 calibrate(quint32 mask) const { return mask & 0x7 & ~m_failing; }
    void setFailingSensors(quint32 mask) { m_failing = mask; }

private:
    Clock::time_point m_last;
    double m_temperature = kAmbient;
    quint32 m_stateBits = 0x15;
    quint32 m_failing = 0;
};

} // namespace engine
