// How a start-up child tells the start-up benchmark where it is: one line "opened" on standard output
// once its first screen is shown and the screen's event loop runs, one line "painted" once that window's
// first paint is done. Shared by the application probe and the reference programs, so that all stop
// the clocks at the same points. Started with "--stay", a child keeps its screen open after the paint
// (for the idle benchmark) instead of closing it.
#pragma once

#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <functional>

namespace bench {

inline void reportStage(const char* line) {
    std::fputs(line, stdout);
    std::fflush(stdout);
}

// Watches `window` (and lives as long as it) for its first paint; calls `then` once that paint is done
// (the window's children paint in the same event as the window itself).
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget& window, std::function<void()> then) : QObject(&window), m_then(std::move(then)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                reportStage("painted\n");
                m_then();
            });
        }
        return false;
    }

private:
    std::function<void()> m_then;
    bool m_seen = false;
};

// Whether the child was started with "--stay".
inline bool stays(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--stay") == 0)
            return true;
    return false;
}

// The reference programs' reports: "opened" once exec() has shown `dialog` (as the framework's
// screen-opened hook runs), "painted" after its first paint, then the dialog closes unless it stays.
inline void reportStagesOf(QDialog& dialog, bool stay) {
    new FirstPaint(dialog, [&dialog, stay] {
        if (!stay)
            dialog.done(0);
    });
    QTimer::singleShot(0, &dialog, [] { reportStage("opened\n"); });
}

} // namespace bench
