// Message maps: each screen's table of (notification, control IDs, handler), kept near the top of the
// screen's .cpp. The helpers bind a member function of the screen class to an entry.
#pragma once

#include "platform/ui/ControlKind.h"
#include "platform/ui/DeviceChange.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace platform::ui {

class Dialog;

enum class Notification {
    Clicked,          // a button, radio button or check box was pressed
    EditChanged,      // an edit field's text changed (by the user or by the program)
    SelectionChanged, // the user chose another entry of a list
    Scrolled,         // the user moved a slider
    DeviceChanged,    // the platform announced a device arrival or removal (no control)
    // An edit field took the keyboard focus (by a touch, from the program, as its window came back), or
    // gave it up (to another control or window, or as its window closed).
    FocusGained,
    FocusLost,
};

struct Message {
    Notification code;
    int controlId = 0;
    const DeviceChange* deviceChange = nullptr; // for DeviceChanged
};

struct MessageEntry {
    Notification code;
    int firstId;
    int lastId;
    std::function<void(Dialog&, const Message&)> handler;

    bool matches(const Message& m) const {
        return m.code == code && m.controlId >= firstId && m.controlId <= lastId;
    }
};

// A screen class's run-time class record: its name, its message map and the controls it asks of its
// template. Loading the template reports every declared control that is missing or of another kind on
// standard error, naming the template and the control ID; the screen still opens.
struct DialogClass {
    const char* name;
    std::vector<MessageEntry> messageMap;
    std::vector<DeclaredControl> controls = {};
};

// `notification` from control `id` runs `handler`.
template <class Screen>
MessageEntry on(Notification notification, int id, void (Screen::*handler)()) {
    return {notification, id, id,
            [handler](Dialog& d, const Message&) { (static_cast<Screen&>(d).*handler)(); }};
}

// `notification` from any control `first` to `last` runs `handler` with the control's ID.
template <class Screen>
MessageEntry onRange(Notification notification, int first, int last, void (Screen::*handler)(int)) {
    return {notification, first, last,
            [handler](Dialog& d, const Message& m) { (static_cast<Screen&>(d).*handler)(m.controlId); }};
}

// A message map of several parts in order: a screen's own entries beside a shared control's.
inline std::vector<MessageEntry> joined(std::initializer_list<std::vector<MessageEntry>> parts) {
    std::vector<MessageEntry> all;
    for (const std::vector<MessageEntry>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Every device-change notification runs `handler`.
template <class Screen>
MessageEntry onDeviceChange(void (Screen::*handler)(const DeviceChange&)) {
    return {Notification::DeviceChanged, 0, 0,
            [handler](Dialog& d, const Message& m) { (static_cast<Screen&>(d).*handler)(*m.deviceChange); }};
}

} // namespace platform::ui
