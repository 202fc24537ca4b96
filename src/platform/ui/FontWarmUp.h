// The fonts of the first screen made ready on a worker during start-up: the system's font configuration
// from the very start, then Qt's font database from it once the Qt application exists.
#pragma once

#include <future>
#include <thread>

namespace platform::ui {

// Reading the font configuration (fontconfig: some sixty configuration files and the font caches) takes
// 6 ms or more, the longest single step of the start-up, and needs no Qt application; it runs while the UI
// thread makes the Qt application, loads the language library and the first template. A screen waits
// for that read before it shows its first text (waitForStartupFonts()); the worker goes on to Qt's font
// database, whose readers Qt serialises, so the screen's first text waits only for what is left of it.
class FontWarmUp {
public:
    // Starts the worker, which reads the configuration or, after an early read, waits for it. Without a
    // worker, Qt reads both where the first text needs them.
    FontWarmUp();
    // Waits for the worker.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Lets the worker go on to Qt's font database once it has read the configuration. UI thread, with a Qt
    // application that lives until finish().
    void readFontDatabase();

    // Waits for the worker's read of the configuration (at once without a worker). UI thread.
    void waitForConfiguration();

    // Waits for the worker; after it, the worker touches nothing of Qt. UI thread.
    void finish();

private:
    FontWarmUp* m_previous;
    std::promise<bool> m_databaseAllowed;
    std::promise<void> m_configurationRead;
    std::future<void> m_configuration = m_configurationRead.get_future();
    bool m_decided = false;
    std::jthread m_worker;
};

// Starts reading the font configuration at once, for the program's pre-initialisation
// (QMT_EARLY_FONT_CONFIGURATION): there it begins before the constructors of the program's libraries,
// about a millisecond before main(). The next warm-up takes the read over rather than start its own.
void readFontConfigurationEarly(int argc, char** argv, char** envp);

// Waits for the current warm-up's read of the configuration, if there is one. UI thread, before a screen
// shows its first text: Qt's own read of the configuration would run beside the worker's rather than
// wait for it.
void waitForStartupFonts();

} // namespace platform::ui

// In the program's main source file: the font configuration's read starts before the constructors of
// the program's libraries, and Application::run() takes it over; a read that nothing takes over is waited
// for when the program exits.
#define QMT_EARLY_FONT_CONFIGURATION                                                                         \
    [[gnu::used, gnu::section(".preinit_array")]] static void (*const qmtEarlyFontConfiguration)(            \
        int, char**, char**) = &::platform::ui::readFontConfigurationEarly
