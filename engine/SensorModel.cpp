// Sensor readings of the engine.
#include "engine/SensorModel.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kWarmingPerSecond = 2.0;
constexpr double kHottest = 60.0;
constexpr double kCoolingSeconds = 30.0;

} // namespace

void SensorModel::advance(Clock::time_point now, bool printing) {
    const double seconds = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    if (seconds <= 0)
        return;
    // Warming is linear up to the cap: from 25 to 60 degrees takes 17.5 seconds. Cooling closes
    // the gap to the room exponentially, so 60 degrees falls to about 37.9 after 30 seconds.
    if (printing)
        m_temperature = std::min(kHottest, m_temperature + kWarmingPerSecond * seconds);
    else
        m_temperature = kAmbient + (m_temperature - kAmbient) * std::exp(-seconds / kCoolingSeconds);
}

quint32 SensorModel::secondAnalogue() const {
    if (m_controls.analog264)
        return *m_controls.analog264;
    // 25 degrees gives 25 * 1023 / 91, rounded to 281.
    return static_cast<quint32>(std::lround(std::clamp(temperature(), 0.0, 91.0) * 1023.0 / 91.0));
}

} // namespace engine
