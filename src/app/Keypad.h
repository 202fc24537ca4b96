// The numeric keypad that the passcode, copy-to-USB and service report templates share: its control IDs
// and the digit each key enters.
#pragma once

#include <QChar>

namespace keypad {

constexpr int kFirstDigitKey = 1000; // keys "1" to "9" are 1000 to 1008
constexpr int kLastDigitKey = 1008;
constexpr int kZeroKey = 1010;
constexpr int kClearKey = 1035;
constexpr int kBackKey = 1036;

// The digit of key `id` (kFirstDigitKey to kLastDigitKey, or kZeroKey).
inline QChar digit(int id) {
    return id == kZeroKey ? QChar(u'0') : QChar(u'1' + (id - kFirstDigitKey));
}

} // namespace keypad
