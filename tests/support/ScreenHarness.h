// Drives screens of the dialog framework in tests: scripts that run when a screen opens, presses and
// pastes by control ID, keys and touches, message boxes answered with OK and recorded. Makes the Qt
// application (on the platform the environment names, offscreen under CTest) and a watchdog that ends screens
// left open.
#pragma once

#include "platform/core/Library.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

#include <QList>
#include <QString>
#include <functional>

class QTimer;
class QWidget;

class ScreenHarness {
public:
    struct Box {
        QString text;
        platform::ui::MessageIcon icon;
        unsigned screen; // template ID of the topmost open screen, 0 when none
    };
    using Script = std::function<void(platform::ui::Dialog&)>;

    ScreenHarness();
    ~ScreenHarness();
    ScreenHarness(const ScreenHarness&) = delete;
    ScreenHarness& operator=(const ScreenHarness&) = delete;

    // The build's folder of language libraries and the test library's folder.
    static QString appLibraryFolder();
    static QString testLibraryFolder();
    // Loads <prefix>QMTDiagnostic.dll from `folder` and makes it the resource source; false when it
    // does not load. The library is released with the harness.
    bool useLanguage(const QString& folder, const QString& prefix);

    // Runs `script` the next time a screen with `templateId` opens (scripts queue in order). A screen
    // that opens with no script waiting is ended as cancelled and noted in unexpectedScreens().
    void whenOpened(unsigned templateId, Script script);
    QList<unsigned> openedScreens() const { return m_opened; }
    QList<unsigned> unexpectedScreens() const { return m_unexpected; }

    // Called for each message box before it is answered.
    void onBox(std::function<void(const Box&)> inspect) { m_inspect = std::move(inspect); }
    QList<Box> boxes() const { return m_boxes; }

    // Presses a button as a user would: false, and nothing happens, when it is missing, hidden or
    // disabled.
    static bool press(platform::ui::Dialog& dialog, int id);
    // Replaces an edit field's text as a paste would (a change notification follows).
    static void paste(platform::ui::Dialog& dialog, int id, const QString& text);
    // Presses and releases `key` (typing `text`) as the keyboard would: to the focused widget of the
    // topmost window, a message box included.
    static void pressKey(int key, const QString& text = {});
    // Puts a finger down on the middle of `widget`, or lifts it, as the touch screen would.
    static void touch(QWidget& widget, bool down);
    // Runs the UI thread's events until `done` holds; false when `timeoutMs` passed first.
    static bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 10000);

private:
    QList<std::pair<unsigned, Script>> m_scripts;
    QList<unsigned> m_opened;
    QList<unsigned> m_unexpected;
    QList<Box> m_boxes;
    std::function<void(const Box&)> m_inspect;
    platform::LibraryHandle m_library = nullptr;
    QTimer* m_watchdog = nullptr;
};
