// The sensor readout screen (template 130): on each press of its read button, the seven sensor state
// bits as indicator pairs, the two analogue words of the memory cell scaled to display units, the head
// temperature and the five geometry values. It sends nothing to the printer until the first press.
#pragma once

#include "platform/ui/Dialog.h"

#include <functional>

class CSensorReadDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 130;

    // The pause after each of the three record reads: `ms` milliseconds on the UI thread.
    using Pause = std::function<void(int ms)>;

    // `pause` replaces the real pause (tests); empty keeps it.
    explicit CSensorReadDlg(Pause pause = {});
    ~CSensorReadDlg() override;

    static const platform::ui::DialogClass s_class;

protected:
    bool initDialog() override;

private:
    void OnRead();
    void OnBack();

    Pause m_pause;
};
