// The USB connection screen: string 1127 at opening, then "<name> <1128>" for an arrival and 1129 for a
// removal; every other notification leaves the field as it is.
#include "app/CUSBDlg.h"

#include "platform/core/ResourceSource.h"
#include "platform/ui/DataExchange.h"

using platform::ui::ControlKind;
using platform::ui::DeviceChange;
using platform::ui::Notification;

namespace {

constexpr int kStatusField = 1074;
constexpr int kBackButton = 1034;
constexpr unsigned kPromptText = 1127;
constexpr unsigned kArrivedText = 1128;
constexpr unsigned kRemovedText = 1129;

// Device types whose broadcast record carries the device's name.
bool isNamedType(std::uint32_t deviceType) {
    return deviceType == 0 || deviceType == 2 || deviceType == 3;
}

} // namespace

const platform::ui::DialogClass CUSBDlg::s_class = {
    "CUSBDlg",
    {
        platform::ui::onDeviceChange(&CUSBDlg::OnDeviceChange),
        platform::ui::on(Notification::Clicked, kBackButton, &CUSBDlg::OnBack),
    },
    {
        {ControlKind::Edit, kStatusField},
        {ControlKind::Button, kBackButton},
    },
};

CUSBDlg::CUSBDlg() : Dialog(IDD, s_class) {}

CUSBDlg::~CUSBDlg() = default;

void CUSBDlg::exchangeData(platform::ui::DataExchange& dx) {
    dx.control(kStatusField, m_editStatus);
}

bool CUSBDlg::initDialog() {
    Dialog::initDialog();
    m_strMessage = platform::stringResource(kPromptText);
    m_editStatus.setText(m_strMessage);
    return true;
}

void CUSBDlg::OnDeviceChange(const DeviceChange& change) {
    if (change.event == DeviceChange::kArrival) {
        m_strMessage = platform::stringResource(kArrivedText);
        QString name;
        // The name ends at its terminator or at the record's own size, whichever comes first.
        if (const auto record = platform::ui::readDeviceBroadcast(change.record);
            record && isNamedType(record->deviceType))
            name = record->name;
        m_editStatus.setText(QStringLiteral("%1 %2").arg(name, m_strMessage));
    } else if (change.event == DeviceChange::kRemoveComplete) {
        m_strMessage = platform::stringResource(kRemovedText);
        m_editStatus.setText(m_strMessage);
    }
}

void CUSBDlg::OnBack() {
    onCancel();
}
