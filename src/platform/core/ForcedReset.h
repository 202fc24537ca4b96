// The power manager's forced reset of the device. A developer's machine is never rebooted: what happens
// is the device profile's "forced_reset" choice.
#pragma once

#include <QString>

namespace platform {

// The file in the device folder that notes every forced reset, one line each.
inline constexpr char kForcedResetLog[] = "forced_resets.log";

// Asks for a forced reset. Every request is first noted in the device folder (UTC time, then
// "forced reset"). With "record" the call then returns true, as a reset that has not happened yet;
// with "exit" the process ends at once without running destructors, as a reset would end it. False
// when the note cannot be written.
bool requestForcedReset();

} // namespace platform
