// The USB connection screen: string 1127 at opening, then "<name> <1128>" for an arrival and
// "<name> <1129>" for a removal; every other notification leaves the field as it is. The name is the
// record's, else the device's USB IDs ("USB device 046d:c52b"), else string 1533.
#include "app/CUSBDlg.h"

#include "controls/t136.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/DataExchange.h"

using platform::ui::ControlKind;
using platform::ui::DeviceChange;
using platform::ui::Notification;

namespace {

using namespace controls::t136; // the screen's controls

constexpr unsigned kPromptText = 1127;
constexpr unsigned kArrivedText = 1128;
constexpr unsigned kRemovedText = 1129;
constexpr unsigned kUsbIdName = 1532;
constexpr unsigned kUnknownName = 1533;

// Device types whose broadcast record carries the device's name.
bool isNamedType(std::uint32_t deviceType) {
    return deviceType == 0 || deviceType == 2 || deviceType == 3;
}

// The device as the field names it.
QString deviceName(const DeviceChange& change) {
    // The name ends at its terminator or at the record's own size, whichever comes first.
    if (const auto record = platform::ui::readDeviceBroadcast(change.record);
        record && isNamedType(record->deviceType) && !record->name.isEmpty())
        return record->name;
    if (change.usbId) {
        const auto hex = [](std::uint16_t n) { return QStringLiteral("%1").arg(n, 4, 16, QChar(u'0')); };
        return platform::stringResource(kUsbIdName)
            .arg(hex(change.usbId->vendor), hex(change.usbId->product));
    }
    return platform::stringResource(kUnknownName);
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
    if (change.event != DeviceChange::kArrival && change.event != DeviceChange::kRemoveComplete)
        return;
    m_strMessage =
        platform::stringResource(change.event == DeviceChange::kArrival ? kArrivedText : kRemovedText);
    m_editStatus.setText(QStringLiteral("%1 %2").arg(deviceName(change), m_strMessage));
}

void CUSBDlg::OnBack() {
    onCancel();
}
