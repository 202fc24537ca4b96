// The preview screen: binds its pane; the framework's OK handling closes it.
#include "diagnostics/CPreviewDlg.h"

#include "controls/t137.h"

using platform::ui::ControlKind;

using controls::t137::kPane;

const platform::ui::DialogClass CPreviewDlg::s_class = {
    "CPreviewDlg",
    {},
    {
        {ControlKind::Pane, kPane},
        {ControlKind::Button, platform::ui::kIdOk},
    },
};

CPreviewDlg::CPreviewDlg() : Dialog(IDD, s_class) {}

CPreviewDlg::~CPreviewDlg() = default;

bool CPreviewDlg::initDialog() {
    Dialog::initDialog();
    bindPane(kPane, m_pane);
    return true;
}
