// The test screen over template 900 of the test library: one control of every kind (all declared), a
// message map with an entry per notification, fields for the data exchange, and hooks for the test's
// own steps.
#pragma once

#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"

#include <QStringList>
#include <cstdint>
#include <functional>

// Turns notifications into lines of text in `events`, so a test can work a control and then
// compare what reached the handlers and in which order. The static s_class ties control ids to the
// private handlers and states each control's kind; the constructor hands it to Dialog with the
// template id. Values move between the fields and the controls in exchangeData, where two flags
// switch further controls on. Opening runs the base set-up first and then the test's own `onInit`.
class EveryControlDlg final : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 900;
    enum : int {
        Button = 10,
        RadioOne = 11,
        RadioTwo = 12,
        Check = 13,
        Edit = 14,
        Static = 15,
        List = 16,
        Slider = 17,
        PaneArea = 18,
        NumberEdit = 19,
        UnsignedEdit = 20
    };

    explicit EveryControlDlg(unsigned templateId = IDD) : Dialog(templateId, s_class) {}

    QStringList events;
    QString text;
    int number = 0;
    std::uint32_t unsignedNumber = 0;
    bool exchangeNumbers = false;
    bool checked = false;
    int radio = -1;
    int sliderPosition = 0;
    bool exchangeStates = false;
    std::function<void(EveryControlDlg&)> onInit;

    static const platform::ui::DialogClass& runtimeClass() { return s_class; }

protected:
    // With both flags unset, the text edit alone takes part, so a test of it does not depend on
    // what the number edits, the check box, the radio pair or the slider hold.
    void exchangeData(platform::ui::DataExchange& dx) override {
        dx.text(Edit, text);
        if (exchangeNumbers) {
            dx.number(NumberEdit, number);
            dx.number(UnsignedEdit, unsignedNumber);
        }
        if (exchangeStates) {
            dx.check(Check, checked);
            // The group goes by its first id, and one int stands for the whole pair.
            dx.radio(RadioOne, radio);
            dx.slider(Slider, sliderPosition);
        }
    }
    bool initDialog() override {
        Dialog::initDialog();
        // An empty function would throw when called, so a test that sets no hook is let past here.
        if (onInit)
            onInit(*this);
        return true;
    }

private:
    void OnButton() { events << QStringLiteral("clicked"); }
    // Both radio buttons share this handler through a range entry, so the id is what tells them
    // apart: RadioTwo gives "radio 12".
    void OnRadio(int id) { events << QStringLiteral("radio %1").arg(id); }
    // Reads the control and not the field `text`, which may not have been exchanged yet.
    void OnEdit() { events << QStringLiteral("edit ") + control(Edit).text(); }
    void OnList() { events << QStringLiteral("list %1").arg(control(List).currentIndex()); }
    void OnSlider() { events << QStringLiteral("slider %1").arg(control(Slider).position()); }
    // The event is written in base 16 without prefix or padding: 32768 with an empty record gives
    // "device 8000 0".
    void OnDevice(const platform::ui::DeviceChange& change) {
        events << QStringLiteral("device %1 %2").arg(change.event, 0, 16).arg(change.record.size());
    }

    // Stands below the handlers because the initialiser of a static member can name only members
    // declared above it. A third value in a control entry closes a range of ids, as 11 to 12 for
    // the radio buttons. The check box and the two number edits have no entry in the map, so they
    // add nothing to `events`.
    static inline const platform::ui::DialogClass s_class = {
        "EveryControlDlg",
        {
            platform::ui::on(platform::ui::Notification::Clicked, Button, &EveryControlDlg::OnButton),
            platform::ui::onRange(platform::ui::Notification::Clicked, RadioOne, RadioTwo,
                                  &EveryControlDlg::OnRadio),
            platform::ui::on(platform::ui::Notification::EditChanged, Edit, &EveryControlDlg::OnEdit),
            platform::ui::on(platform::ui::Notification::SelectionChanged, List, &EveryControlDlg::OnList),
            platform::ui::on(platform::ui::Notification::Scrolled, Slider, &EveryControlDlg::OnSlider),
            platform::ui::onDeviceChange(&EveryControlDlg::OnDevice),
        },
        {
            {platform::ui::ControlKind::Button, Button},
            {platform::ui::ControlKind::Radio, RadioOne, RadioTwo},
            {platform::ui::ControlKind::CheckBox, Check},
            {platform::ui::ControlKind::Edit, Edit},
            {platform::ui::ControlKind::Static, Static},
            {platform::ui::ControlKind::List, List},
            {platform::ui::ControlKind::Slider, Slider},
            {platform::ui::ControlKind::Pane, PaneArea},
            {platform::ui::ControlKind::Edit, NumberEdit, UnsignedEdit},
            {platform::ui::ControlKind::Button, platform::ui::kIdOk, platform::ui::kIdCancel},
        },
    };
};
