// Custom panes through an event filter that takes the control's paint events.
#include "platform/ui/Pane.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

// An event filter on the attached widget hands its paint events to the pane's paint(); the guarded
// pointer turns null with the widget, after which invalidate() does nothing.
class Pane::Painter final : public QObject {
public:
    explicit Painter(Pane& pane) : m_pane(pane) {}
    QPointer<QWidget> widget;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || watched != widget)
            return false;
        QPainter painter(widget);
        m_pane.paint(painter, widget->rect());
        // Ends the event here, so the widget's own painting does not cover the pane's.
        return true;
    }

private:
    Pane& m_pane;
};

Pane::Pane() : m_painter(std::make_unique<Painter>(*this)) {}

Pane::~Pane() = default;

void Pane::invalidate() {
    if (m_painter->widget)
        m_painter->widget->update();
}

void Pane::attach(QWidget& widget) {
    // Without this, the previous widget would keep sending its events through the filter.
    if (m_painter->widget)
        m_painter->widget->removeEventFilter(m_painter.get());
    m_painter->widget = &widget;
    widget.installEventFilter(m_painter.get());
    widget.update();
}

} // namespace platform::ui
