// The version of this program, as the information screen shows it.
#pragma once

inline constexpr char16_t kProgramVersion[] = u"3.0.0.4";
