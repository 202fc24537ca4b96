// The screenshot triggers as one event filter on the Qt application: it sees the key before any widget
// (whichever has the focus, a message box included) and the presses on every title label.
#include "platform/ui/ScreenshotTrigger.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Screenshot.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QTimer>

namespace platform::ui {
namespace {

// How far a finger may drift while it rests on the title: half a touch target.
constexpr int kDriftPx = 24;

class ScreenshotTrigger final : public QObject {
public:
    explicit ScreenshotTrigger(QObject* parent) : QObject(parent) {
        m_hold.setSingleShot(true);
        m_hold.setInterval(kTitleLongPressMs);
        connect(&m_hold, &QTimer::timeout, this, [this] {
            const bool held = m_title;
            release(); // the picture shows the title as it is, not as it looks while held
            if (held)
                takeScreenshot();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return onKey(*static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
            onPress(watched, *static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            if (m_hold.isActive() &&
                (static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_pressedAt)
                        .manhattanLength() > kDriftPx)
                release();
            break;
        case QEvent::MouseButtonRelease:
            release();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // True when the key is the screenshot key and a screen is open: it goes no further.
    static bool onKey(const QKeyEvent& key) {
        if (key.key() != kScreenshotKey || openScreens().isEmpty())
            return false;
        if (key.type() == QEvent::KeyPress && !key.isAutoRepeat())
            takeScreenshot();
        return true;
    }

    void onPress(QObject* watched, const QMouseEvent& press) {
        auto* label = qobject_cast<QLabel*>(watched);
        if (!label || press.button() != Qt::LeftButton || label->property("role").toString() != u"title")
            return;
        const QList<Dialog*> open = openScreens();
        if (open.isEmpty() || open.last()->window() != label->window())
            return;
        release();
        m_title = label;
        m_pressedAt = press.globalPosition().toPoint();
        showHeld(*label, true);
        m_hold.start();
    }

    // Ends a hold: the timer stops and the title looks as before.
    void release() {
        m_hold.stop();
        if (m_title)
            showHeld(*m_title, false);
        m_title = nullptr;
    }

    // The style sheet marks a title that a finger holds (property "held"), so that the hand sees that
    // the press counts.
    static void showHeld(QLabel& title, bool held) {
        title.setProperty("held", held);
        title.style()->unpolish(&title);
        title.style()->polish(&title);
        title.update();
    }

    QTimer m_hold;
    QPointer<QLabel> m_title; // the title being held; cleared when its screen goes
    QPoint m_pressedAt;
};

} // namespace

void installScreenshotTrigger() {
    // Made with the application and going with it, so that a later application gets one of its own.
    static QPointer<ScreenshotTrigger> trigger;
    if (trigger || !qApp)
        return;
    trigger = new ScreenshotTrigger(qApp);
    qApp->installEventFilter(trigger);
}

} // namespace platform::ui
