// The application class: one instance, constructed before main() runs. run() makes the Qt application,
// applies the touch style and calls initInstance(); a false result ends the application at once.
#pragma once

#include <QString>

namespace platform::ui {

class Dialog;

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The start-up of the application; true enters the event loop, false ends the application.
    virtual bool initInstance() = 0;

    // Runs the one instance; the process's exit code.
    static int run(int argc, char** argv);
    static Application* instance();

    // The name under which per-user settings of the application are kept.
    void setRegistryKey(const QString& name) { m_registryKey = name; }
    QString registryKey() const { return m_registryKey; }

    // The application's main window (the screen that stands for the application while it runs).
    void setMainWindow(Dialog* dialog) { m_mainWindow = dialog; }
    Dialog* mainWindow() const { return m_mainWindow; }

private:
    QString m_registryKey;
    Dialog* m_mainWindow = nullptr;
};

// The look of every screen on the 800 x 480 touch display: large type and large targets.
void applyTouchStyle();

} // namespace platform::ui
