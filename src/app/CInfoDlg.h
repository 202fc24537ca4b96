// The information screen (template 140): the printer's two lifetime counters, the second converted by
// the printer's resolution, and the program version. A worker asks the printer when the screen opens,
// so the screen shows at once and the lines fill in once the printer has answered.
#pragma once

#include "platform/ui/Dialog.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class CInfoDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 140;

    CInfoDlg();
    ~CInfoDlg() override;

    static const platform::ui::DialogClass s_class;

protected:
    void exchangeData(platform::ui::DataExchange& dx) override;
    bool initDialog() override;

private:
    void OnBack();
    unsigned ReadCounters();
    // Each counter, or nothing when its read failed; the remote service's fingerprint, empty for none.
    void ShowLines(std::optional<quint32> first, std::optional<quint32> converted,
                   const QString& fingerprint);

    platform::ui::Control m_editVersion;       // 1036
    platform::ui::Control m_editFirstCounter;  // 1037
    platform::ui::Control m_editSecondCounter; // 1038
    platform::ui::Control m_staticFingerprint; // 1039: the remote service's certificate
};
