// A custom pane: paints the area of one control of a screen (the template gives a plain widget there).
#pragma once

#include <QRect>
#include <memory>

class QPainter;
class QWidget;

namespace platform::ui {

class Pane {
public:
    Pane();
    virtual ~Pane();
    Pane(const Pane&) = delete;
    Pane& operator=(const Pane&) = delete;

    // Asks for a repaint of the pane's area (UI thread).
    void invalidate();
    // Takes over painting `widget` (Dialog::bindPane does this).
    void attach(QWidget& widget);

protected:
    // Paints the pane; `client` is its whole area.
    virtual void paint(QPainter& painter, const QRect& client) = 0;

private:
    class Painter;
    std::unique_ptr<Painter> m_painter;
};

} // namespace platform::ui
