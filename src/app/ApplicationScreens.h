// Every screen of the application, one registration row each: its template and run-time class record,
// so that each language library's templates can be checked against the controls every screen declares,
// and where the main menu opens it (its button, and whether the service passcode unlocks it).
#pragma once

#include "platform/ui/MessageMap.h"

#include <vector>

// How the service passcode treats a screen's main-menu button.
enum class MenuLock {
    Open,        // always shown
    ShownByCode, // shown, and shown again once the passcode has been entered
    Locked,      // hidden until the passcode has been entered
};

// Where the main menu opens a screen; a button of 0 is none (the screen opens from another screen).
struct MenuPlace {
    int button = 0;
    MenuLock lock = MenuLock::Open;
};

struct ApplicationScreen {
    unsigned templateId;
    const platform::ui::DialogClass* dialogClass;
    MenuPlace menu;
    void (*open)(); // runs the screen modally; its result is ignored
};

// The registration row of `Screen`.
template <class Screen>
ApplicationScreen registeredScreen(MenuPlace menu = {}) {
    return {Screen::IDD, &Screen::s_class, menu, [] {
                Screen screen;
                screen.runModal();
            }};
}

// The screens in template order; a new screen adds its one row in ApplicationScreens.cpp.
const std::vector<ApplicationScreen>& applicationScreens();
