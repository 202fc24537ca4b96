// The label preview (template 137): the test label of the test-print screen's current job, scaled and
// centred on grey in pane 1087; its OK button (ID 1) closes it.
#pragma once

#include "diagnostics/CPreviewPane.h"
#include "platform/ui/Dialog.h"

class CLabelRaster;

class CPreviewDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 137;

    CPreviewDlg();
    ~CPreviewDlg() override;

    // The raster to show (not owned), given before the modal run.
    void SetRaster(CLabelRaster* raster) { m_pane.SetRaster(raster); }

    static const platform::ui::DialogClass s_class;

protected:
    bool initDialog() override;

private:
    CPreviewPane m_pane;
};
