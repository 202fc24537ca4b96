// The preview's drawing pane: grey, with the test label of the raster it is given drawn afresh and
// scaled into the middle on every paint.
#pragma once

#include "platform/ui/Pane.h"

class CLabelRaster;

class CPreviewPane final : public platform::ui::Pane {
public:
    CPreviewPane() = default;

    // The raster to show (not owned; it must outlive the pane's paints); none paints only the grey.
    void SetRaster(CLabelRaster* raster) { m_pRaster = raster; }

protected:
    void paint(QPainter& painter, const QRect& client) override;

private:
    CLabelRaster* m_pRaster = nullptr;
};
