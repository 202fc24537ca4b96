// The engine's sensors: seven state bits, two analogue words (a 10-bit reading and the head
// temperature on a 0-91 degree scale), the print-head thermistor that warms while printing and cools
// back to the room, and a calibration with an outcome per sensor and a duration. Each value the
// controls set (Controls.h) replaces the model's own while it is in force.
#pragma once

#include "engine/Controls.h"

#include <QtGlobal>
#include <chrono>

namespace engine {

class SensorModel {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kAmbient = 25.0;
    static constexpr quint32 kStateBits = 0x15;
    static constexpr quint32 kFirstAnalogue = 620;

    // `calibrationTime` is how long a calibration takes unless the controls say otherwise.
    SensorModel(Clock::time_point now, std::chrono::milliseconds calibrationTime)
        : m_last(now), m_calibrationTime(calibrationTime) {}

    // Takes the sensor values of the controls now in force.
    void follow(const ControlValues& controls) { m_controls = controls; }

    // Moves the temperature on to `now`; `printing` is what the head did since the last call.
    void advance(Clock::time_point now, bool printing);
    double temperature() const { return m_controls.temperature.value_or(m_temperature); }

    // The state word; bit 6 is also set while the head prints.
    quint32 stateBits(bool printing) const {
        return m_controls.sensors.value_or(kStateBits) | (printing ? 0x40 : 0);
    }
    // The memory-cell words at offsets 260 and 264.
    quint32 firstAnalogue() const { return m_controls.analog260.value_or(kFirstAnalogue); }
    quint32 secondAnalogue() const;

    // The answer to a calibration of the sensors of `mask`: the controls' result, else those of mask
    // bits 0 to 2 that are not in the failing set.
    quint32 calibrate(quint32 mask) const {
        return m_controls.calibrationResult.value_or(mask & 0x7 & ~m_controls.calibrationFail.value_or(0));
    }
    std::chrono::milliseconds calibrationTime() const {
        return m_controls.calibrationMs ? std::chrono::milliseconds(*m_controls.calibrationMs)
                                        : m_calibrationTime;
    }

private:
    Clock::time_point m_last;
    std::chrono::milliseconds m_calibrationTime;
    double m_temperature = kAmbient;
    ControlValues m_controls;
};

} // namespace engine
