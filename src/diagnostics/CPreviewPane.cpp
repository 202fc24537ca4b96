// Painting the preview: the pattern is redrawn first so that it always shows the current cell size.
#include "diagnostics/CPreviewPane.h"

#include "diagnostics/CLabelRaster.h"

#include <QColor>
#include <QPainter>

void CPreviewPane::paint(QPainter& painter, const QRect& client) {
    painter.fillRect(client, QColor(128, 128, 128));
    if (!m_pRaster)
        return;
    m_pRaster->DrawTestPattern();
    m_pRaster->DrawScaled(painter, CRect{0, 0, client.width(), client.height()});
}
