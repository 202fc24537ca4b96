// The preview screen: binds its pane to control 1087; the framework's OK handling closes it.
#include "diagnostics/CPreviewDlg.h"

using platform::ui::ControlKind;

namespace {

constexpr int kPane = 1087;

} // namespace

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
