// The process's keyboard model: toggle states and the log of synthesised events.
#include "platform/core/Keyboard.h"

#include <mutex>

namespace platform {
namespace {

// Holds one keyboard state for the whole process, created on first use by keyboard(). The public
// functions lock its mutex before they touch the flags or the event list: sendKeyEvent changes
// both, the other two read.
struct KeyboardState {
    std::mutex mutex;
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
    QList<KeyEvent> sent;

    // Null marks a key without toggle state. The pointer leads into shared state, so use it only
    // while the mutex is held.
    bool* toggle(std::uint8_t virtualKey) {
        switch (virtualKey) {
        case kVirtualKeyCapsLock:
            return &capsLock;
        case kVirtualKeyNumLock:
            return &numLock;
        case kVirtualKeyScrollLock:
            return &scrollLock;
        default:
            return nullptr;
        }
    }
};

KeyboardState& keyboard() {
    static KeyboardState state;
    return state;
}

} // namespace

bool keyToggled(std::uint8_t virtualKey) {
    KeyboardState& k = keyboard();
    std::lock_guard lock(k.mutex);
    const bool* t = k.toggle(virtualKey);
    return t && *t;
}

void sendKeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, std::uint32_t flags) {
    KeyboardState& k = keyboard();
    std::lock_guard lock(k.mutex);
    k.sent.append(KeyEvent{virtualKey, scanCode, flags});
    // Caps Lock sent with flags 0 and then with kKeyEventKeyUp flips once, on the press.
    if (bool* t = k.toggle(virtualKey); t && !(flags & kKeyEventKeyUp))
        *t = !*t;
}

QList<KeyEvent> sentKeyEvents() {
    KeyboardState& k = keyboard();
    std::lock_guard lock(k.mutex);
    return k.sent;
}

} // namespace platform
