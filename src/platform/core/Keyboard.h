// The device keyboard's toggle-key state and synthesised key events. The model belongs to this
// process: a synthesised press of a toggle key (Caps Lock, Num Lock, Scroll Lock) flips its state, and
// every synthesised event is recorded so that tests can see what was sent. Nothing reaches the host's
// own keyboard.
#pragma once

#include <QList>
#include <cstdint>

namespace platform {

constexpr std::uint8_t kVirtualKeyCapsLock = 0x14;
constexpr std::uint8_t kVirtualKeyNumLock = 0x90;
constexpr std::uint8_t kVirtualKeyScrollLock = 0x91;

// Flags of a synthesised key event.
constexpr std::uint32_t kKeyEventExtendedKey = 0x1;
constexpr std::uint32_t kKeyEventKeyUp = 0x2;

struct KeyEvent {
    std::uint8_t virtualKey = 0;
    std::uint8_t scanCode = 0;
    std::uint32_t flags = 0;
    bool operator==(const KeyEvent&) const = default;
};

// Whether a toggle key is on; false for keys that do not toggle. Every toggle key starts off.
bool keyToggled(std::uint8_t virtualKey);

// Synthesises a key press (flags without kKeyEventKeyUp) or release. A press of a toggle key flips it.
void sendKeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, std::uint32_t flags);

// The events synthesised so far in this process, oldest first.
QList<KeyEvent> sentKeyEvents();

} // namespace platform
