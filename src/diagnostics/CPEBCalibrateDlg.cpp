// The engine geometry calibration: the three sources, the tolerance check of the five values, the
// record sent to the printer and added to the history, the history's values loaded into the fields, and
// the keypad of the value fields.
#include "diagnostics/CPEBCalibrateDlg.h"

#include "controls/t133.h"
#include "diagnostics/CCalibrationHistoryDlg.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileErrorBox.h"
#include "platform/ui/Logging.h"
#include "platform/ui/MessageBox.h"
#include "printer/CEPrinter.h"
#include "service/ResultsFile.h"
#include "system/CESystem.h"

#include <QDateTime>
#include <QDialog>
#include <QLineEdit>
#include <limits>
#include <string>

CIniFile g_DiagnosticIni;

using platform::ui::ControlKind;
using platform::ui::MessageIcon;
using platform::ui::Notification;

namespace {

using namespace controls::t133; // the screen's controls

// The five value fields from kFirstValueField on hold words 1 to 5 of the record; the keypad's keys "1"
// to "9" run from kFirstDigitKey to kLastDigitKey.

enum Source { ResultsFile, Printer, Defaults };

constexpr unsigned kAllWithinAndSent = 1111;
constexpr unsigned kNotSent = 1130;
constexpr unsigned kReadingThePrinter = 1602;
constexpr unsigned kNoPrinterNotSent = 1605;

// Runs `call` and tells whether every driver request it made on this thread was answered.
template <typename Call>
bool answered(Call&& call) {
    const quint64 failures = CEPrinter::FailedRequestsOnThisThread();
    call();
    return CEPrinter::FailedRequestsOnThisThread() == failures;
}

const QString kSettingsFile = QStringLiteral("\\boot\\QMTDiagnostic.ini");
const QString kSettingsSection = QStringLiteral("General");

// The five values in record order: their key suffix in the settings, their out-of-tolerance message.
struct Value {
    const wchar_t* suffix;
    unsigned outOfTolerance;
};
constexpr std::array<Value, 5> kValues = {{
    {L"CL2LE", 1106},
    {L"LE2PL", 1107},
    {L"PL2DC", 1108},
    {L"DC2TO", 1109},
    {L"ROCKER", 1110},
}};

// The decimal value of "default" or "tolerance" + suffix in the current section; 0 for a missing key or
// one without digits.
quint32 settingValue(const wchar_t* prefix, const Value& value) {
    const std::wstring key = std::wstring(prefix) + value.suffix;
    int number = 0;
    g_DiagnosticIni.GetIntValue(key.c_str(), number);
    return static_cast<quint32>(number);
}

// d - t <= v <= d + t; a band that would reach below 0 or above the largest word stops there instead of
// wrapping round.
bool withinTolerance(quint32 v, quint32 d, quint32 t) {
    constexpr quint32 kLargest = std::numeric_limits<quint32>::max();
    const quint32 lower = t > d ? 0 : d - t;
    const quint32 upper = t > kLargest - d ? kLargest : d + t;
    return v >= lower && v <= upper;
}

GeometryValues fiveValues(const QuartzSensorVariables& record) {
    GeometryValues values{};
    for (int i = 0; i < 5; ++i)
        values[i] = record.word(i);
    return values;
}

} // namespace

const platform::ui::DialogClass CPEBCalibrateDlg::s_class = {
    "CPEBCalibrateDlg",
    {
        platform::ui::on(Notification::Clicked, kApplyButton, &CPEBCalibrateDlg::OnApplyValues),
        platform::ui::on(Notification::Clicked, kLoadButton, &CPEBCalibrateDlg::OnLoadValues),
        platform::ui::on(Notification::Clicked, kBackButton, &CPEBCalibrateDlg::OnBack),
        platform::ui::on(Notification::Clicked, kHistoryButton, &CPEBCalibrateDlg::OnHistory),
        platform::ui::onRange(Notification::Clicked, kFirstDigitKey, kLastDigitKey, &CPEBCalibrateDlg::OnKey),
        platform::ui::onRange(Notification::Clicked, kZeroKey, kDeleteKey, &CPEBCalibrateDlg::OnKey),
    },
    {
        {ControlKind::Button, kFirstDigitKey, kLastDigitKey},
        {ControlKind::Button, kZeroKey, kDeleteKey},
        {ControlKind::Edit, kFirstValueField, kFirstValueField + 4},
        {ControlKind::Button, kApplyButton},
        {ControlKind::Button, kLoadButton},
        {ControlKind::Button, kBackButton},
        {ControlKind::Button, kHistoryButton},
        {ControlKind::Radio, kResultsSource, kDefaultsSource},
    },
};

CPEBCalibrateDlg::CPEBCalibrateDlg() : Dialog(IDD, s_class) {}

CPEBCalibrateDlg::~CPEBCalibrateDlg() = default;

void CPEBCalibrateDlg::exchangeData(platform::ui::DataExchange& dx) {
    for (int i = 0; i < 3; ++i)
        dx.control(kResultsSource + i, m_radioSource[i]);
    for (int i = 0; i < 5; ++i)
        dx.control(kFirstValueField + i, m_editValues[i]);
    // A field that does not parse ends the exchange: the words before it take their new values, the
    // others keep theirs.
    std::array<quint32, 5> words{};
    for (int i = 0; i < 5; ++i)
        words[i] = m_record.word(i);
    for (int i = 0; i < 5; ++i)
        dx.number(kFirstValueField + i, words[i]);
    for (int i = 0; i < 5; ++i)
        m_record.setWord(i, words[i]);
}

bool CPEBCalibrateDlg::initDialog() {
    // Each opening starts from a zero record until the printer's has arrived.
    m_record = QuartzSensorVariables();
    m_bFirstReadDone = false;
    Dialog::initDialog();
    control(kApplyButton).enable(false);
    control(kLoadButton).enable(false);
    control(kHistoryButton).enable(false);
    m_wait.emplace();
    if (!startWorker(&CPEBCalibrateDlg::ReadPrinterValues))
        ReadPrinterValues(); // no thread to be had: read here, handed over all the same
    m_radioSource[ResultsFile].setChecked(true);
    g_DiagnosticIni.LoadIniFile(CESystem::SystemPathName(kSettingsFile));
    g_DiagnosticIni.CurrentSection(kSettingsSection);
    m_editValues[0].setFocus();
    return true;
}

unsigned CPEBCalibrateDlg::ReadPrinterValues() {
    QuartzSensorVariables record;
    const bool read = answered([&] { record = CEPrinter::GetPEBDimensions(); });
    // Carried out on the UI thread while this opening lasts; dropped once the screen has closed.
    post([this, record, read] { PrinterValuesRead(record, read); });
    return 0;
}

void CPEBCalibrateDlg::PrinterValuesRead(const QuartzSensorVariables& record, bool read) {
    m_record = record;
    m_printerValues = fiveValues(record);
    ValuesLoaded(CalibrationSource::Printer);
    ShowValues(read);
    m_bFirstReadDone = true;
    control(kApplyButton).enable(true);
    control(kLoadButton).enable(true);
    control(kHistoryButton).enable(true);
    m_wait.reset();
}

void CPEBCalibrateDlg::ShowValues(bool read) {
    // Values that could not be read show as failed, not as zeros.
    for (int i = 0; i < 5; ++i)
        m_editValues[i].setText(!read ? QStringLiteral("-")
                                      : QString::asprintf("%ld", static_cast<long>(m_record.word(i))));
}

void CPEBCalibrateDlg::OnLoadValues() {
    if (!m_bFirstReadDone)
        return;
    if (m_radioSource[Printer].isChecked()) {
        QuartzSensorVariables record;
        bool read = false;
        if (!waitFor([&] { read = answered([&] { record = CEPrinter::GetPEBDimensions(); }); },
                     kReadingThePrinter))
            return;
        m_record = record;
        m_printerValues = fiveValues(m_record);
        ValuesLoaded(CalibrationSource::Printer);
        if (!read) {
            ShowValues(false);
            return; // nothing read, nothing to check or send
        }
    } else if (m_radioSource[ResultsFile].isChecked()) {
        platform::FileException error;
        if (!ReadResultsFile(m_record, &error)) {
            platform::ui::fileReadErrorBox(error);
            return;
        }
        ValuesLoaded(CalibrationSource::ResultsFile);
    } else {
        for (int i = 0; i < 5; ++i)
            m_record.setWord(i, settingValue(L"default", kValues[i]));
        ValuesLoaded(CalibrationSource::Defaults);
    }
    ShowValues();
    OnApplyValues();
}

void CPEBCalibrateDlg::OnApplyValues() {
    if (!m_bFirstReadDone)
        return;
    // A field that does not parse has had the exchange's prompt; the check runs all the same.
    updateData(true);
    bool allWithin = true;
    for (int i = 0; i < 5; ++i) {
        const quint32 d = settingValue(L"default", kValues[i]);
        const quint32 t = settingValue(L"tolerance", kValues[i]);
        if (!withinTolerance(m_record.word(i), d, t)) {
            platform::ui::messageBox(platform::stringResource(kValues[i].outOfTolerance), MessageIcon::Stop);
            allWithin = false;
        }
    }
    if (!allWithin) {
        platform::ui::messageBox(platform::stringResource(kNotSent), MessageIcon::Stop);
        return;
    }
    // Sent only when a printer took it: without one the facade does nothing, and no history line is due.
    bool sent = false;
    QuartzSensorVariables record = m_record;
    if (!waitFor(
            [&] {
                sent = answered([&] { CEPrinter::SetPEBDimensions(record); }) &&
                       CEPrinter::GetLinkState() != PrinterLinkState::NotConnected;
            },
            kReadingThePrinter))
        return;
    if (!sent) {
        platform::ui::messageBox(platform::stringResource(kNoPrinterNotSent), MessageIcon::Stop);
        return;
    }
    RecordSent();
    platform::ui::messageBox(platform::stringResource(kAllWithinAndSent), MessageIcon::Information);
}

void CPEBCalibrateDlg::ValuesLoaded(CalibrationSource source) {
    m_loadSource = source;
    m_loadedValues = fiveValues(m_record);
}

void CPEBCalibrateDlg::RecordSent() {
    const GeometryValues sent = fiveValues(m_record);
    CalibrationHistoryEntry entry;
    const QDateTime now = QDateTime::currentDateTime();
    entry.time = now.addMSecs(-now.time().msec());
    entry.source = sent == m_loadedValues ? m_loadSource : CalibrationSource::Typed;
    entry.before = m_printerValues;
    entry.after = sent;
    if (!AppendCalibrationHistory(entry))
        qCWarning(lcApp, "calibration history not written: %s",
                  platform::FileException(platform::lastFileError(),
                                          CESystem::SystemPathName(kCalibrationHistoryFileName))
                      .what());
    m_printerValues = sent;
}

void CPEBCalibrateDlg::OnHistory() {
    if (!m_bFirstReadDone)
        return;
    CCalibrationHistoryDlg history;
    if (history.runModal() != platform::ui::kIdOk || !history.chosenEntry())
        return;
    for (int i = 0; i < 5; ++i)
        m_record.setWord(i, history.chosenEntry()->after[i]);
    ValuesLoaded(CalibrationSource::History);
    ShowValues();
}

void CPEBCalibrateDlg::OnKey(int id) {
    // The keys never take the focus: they type into the value field that has it.
    QWidget* focused = window() ? window()->focusWidget() : nullptr;
    QLineEdit* field = nullptr;
    for (const platform::ui::Control& edit : m_editValues) {
        if (edit.widget() && edit.widget() == focused)
            field = qobject_cast<QLineEdit*>(focused);
    }
    if (!field)
        return;
    if (id == kDeleteKey)
        field->backspace();
    else
        field->insert(id == kZeroKey ? QStringLiteral("0") : QString(QChar(u'1' + (id - kFirstDigitKey))));
}

void CPEBCalibrateDlg::OnBack() {
    onCancel();
}

void CPEBCalibrateDlg::onCancel() {
    m_wait.reset();
    Dialog::onCancel();
}
