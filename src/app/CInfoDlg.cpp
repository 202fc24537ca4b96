// The information screen: the counters and the remote service's certificate fingerprint read on a worker,
// the lines handed to the screen at once.
#include "app/CInfoDlg.h"

#include "controls/t140.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/DataExchange.h"
#include "printer/CEPrinter.h"
#include "service/ProgramVersion.h"
#include "system/CESystem.h"

using platform::ui::ControlKind;
using platform::ui::Notification;

namespace {

using namespace controls::t140; // the screen's controls

constexpr unsigned kFirstCounterText = 1103;
constexpr unsigned kSecondCounterText = 1104;
constexpr unsigned kVersionText = 1105;
constexpr unsigned kFingerprintText = 1112;
// Where the remote service keeps its certificate's fingerprint (HKEY_LOCAL_MACHINE).
const QString kFingerprintKey = QStringLiteral("Software\\KTX\\QMTDiagnostic");
const QString kFingerprintValue = QStringLiteral("RemoteCertificateFingerprint");

} // namespace

const platform::ui::DialogClass CInfoDlg::s_class = {
    "CInfoDlg",
    {
        platform::ui::on(Notification::Clicked, kBackButton, &CInfoDlg::OnBack),
    },
    {
        {ControlKind::Button, kBackButton},
        {ControlKind::Edit, kVersionField, kSecondCounterField},
        {ControlKind::Static, kFingerprintField},
    },
};

CInfoDlg::CInfoDlg() : Dialog(IDD, s_class) {}

CInfoDlg::~CInfoDlg() = default;

void CInfoDlg::exchangeData(platform::ui::DataExchange& dx) {
    dx.control(kVersionField, m_editVersion);
    dx.control(kFirstCounterField, m_editFirstCounter);
    dx.control(kSecondCounterField, m_editSecondCounter);
    dx.control(kFingerprintField, m_staticFingerprint);
}

bool CInfoDlg::initDialog() {
    Dialog::initDialog();
    startWorker(&CInfoDlg::ReadCounters);
    return true;
}

void CInfoDlg::OnBack() {
    onCancel();
}

unsigned CInfoDlg::ReadCounters() {
    // The printer may leave both untouched when it does not answer.
    quint32 first = 0;
    quint32 second = 0;
    const quint32 dpi = CEPrinter::GetPrinterDPI();
    const quint64 failures = CEPrinter::FailedRequestsOnThisThread();
    CEPrinter::GetLifetimeInfo(first, second);
    // A read that failed shows as failed, not as the zeros it left.
    std::optional<quint32> labels, inches;
    if (CEPrinter::FailedRequestsOnThisThread() == failures) {
        labels = first;
        inches = second / dpi;
    }
    // The remote service writes it on each start; none while it has never run.
    QString fingerprint;
    CESystem::GetRegistryString(platform::RegistryRoot::LocalMachine, kFingerprintKey, kFingerprintValue,
                                fingerprint);
    post([this, labels, inches, fingerprint] { ShowLines(labels, inches, fingerprint); });
    return 0;
}

void CInfoDlg::ShowLines(std::optional<quint32> first, std::optional<quint32> converted,
                         const QString& fingerprint) {
    // 32 pairs do not fit one line of the screen: 16 on each of two lines below the caption.
    m_staticFingerprint.setText(fingerprint.isEmpty()
                                    ? QString()
                                    : platform::stringResource(kFingerprintText) + u'\n' +
                                          fingerprint.left(47) + u'\n' + fingerprint.mid(48));
    // Counters are unsigned: one at or above 2^31 is shown as it is, never as a negative number.
    const auto shown = [](std::optional<quint32> value) {
        return value ? QString::number(*value) : QStringLiteral("-");
    };
    m_editFirstCounter.setText(platform::stringResource(kFirstCounterText) + shown(first));
    m_editSecondCounter.setText(platform::stringResource(kSecondCounterText) + shown(converted));
    m_editVersion.setText(platform::stringResource(kVersionText) + u' ' +
                          QString::fromUtf16(kProgramVersion));
}
