// Answers of the driver stand-in to every driver request.
#include "engine/Engine.h"

#include "engine/Logging.h"
#include "engine/PageImage.h"
#include "platform/core/LittleEndian.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/Utf16.h"
#include "printer/PrinterTypeTable.h"
#include "printer/RdwRecord.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

using R = DriverRequest;
using platform::readLe32;
using platform::writeLe32;

constexpr int kDpi = 300;
constexpr quint32 kFirmwareVersion = 412;
constexpr quint32 kMaxPrintSpeed = 6000;
constexpr QStringView kUiVersion = u"QMT engine stand-in 1.0";

int profileInt(const platform::DeviceProfile& p, const char* key, int fallback, int min, int max) {
    bool ok = false;
    const QString text = p.setting(QStringLiteral("engine"), QLatin1String(key));
    const int v = text.toInt(&ok, 0);
    if (text.isEmpty())
        return fallback;
    if (!ok || v < min || v > max) {
        qCWarning(lcEngine, "[engine] %s = \"%s\" is not %d to %d; using %d", key, qPrintable(text), min, max,
                  fallback);
        return fallback;
    }
    return v;
}

// Only the digits are put in upper case, because the prefix is joined afterwards: 0x1a becomes
// 0x0000001A.
QString hex(quint32 code) {
    return QStringLiteral("0x") + QStringLiteral("%1").arg(code, 8, 16, QLatin1Char('0')).toUpper();
}

// The engine folder with its printed/ folder made, both owner-only.
QString preparedEngineDir(const QString& dir) {
    if (!platform::makePrivateFolder(dir) || !platform::makePrivateFolder(dir + QStringLiteral("/printed")))
        qCWarning(lcEngine, "cannot make %s owner-only", qPrintable(dir));
    return dir;
}

// The highest number of the "page-NNNNN.png" files in a folder, 0 when there is none.
int lastPageNumber(const QString& folder) {
    // Nine digits at most keep the number below the int limit, so toInt cannot overflow. The
    // anchors refuse names that the looser wildcard below lets through, such as page-12-old.png.
    static const QRegularExpression pageName(QStringLiteral("^page-([0-9]{1,9})\\.png$"));
    int last = 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("page-*.png")}, QDir::Files)) {
        const auto match = pageName.match(name);
        if (match.hasMatch())
            last = std::max(last, match.captured(1).toInt());
    }
    return last;
}

// The raster width of the type as the facade knows it; 1248 dots for a type without one.
int defaultRasterDots(quint8 type) {
    return printerTypeRow(type).values.rasterWidth.value_or(1248);
}

// These are also the names of the two sockets in the run folder, so log lines and sockets match.
const char* deviceName(DriverDevice d) {
    return d == DriverDevice::Keyboard ? "KBD1" : "PRN1";
}

} // namespace

Engine::Engine(const platform::DeviceProfile& profile, ControlValues commandLine)
    : m_engineDir(preparedEngineDir(profile.engineDir)),
      m_printerType(static_cast<quint8>(profileInt(profile, "printer_type", 56, 0, 255))),
      m_rasterDots(profileInt(profile, "raster_dots", defaultRasterDots(m_printerType), 8, 8192) & ~7),
      m_serial(
          profile.setting(QStringLiteral("engine"), QStringLiteral("serial"), QStringLiteral("QMT0000001"))),
      m_xyCutCapability(static_cast<quint32>(profileInt(profile, "xy_cut_capability", 0, 0, 2))),
      m_pagesBefore(lastPageNumber(m_engineDir + QStringLiteral("/printed"))),
      m_controls(std::move(commandLine), profile.engineDir + QStringLiteral("/control.ini")),
      m_log(m_engineDir + QStringLiteral("/request.log")),
      m_state(EngineState::load(profile.engineDir + QStringLiteral("/state.ini"))),
      m_print(m_rasterDots / 8, kDpi,
              std::chrono::milliseconds(profileInt(profile, "cut_ms", 300, 0, 60000))),
      m_sensors(Clock::now(),
                std::chrono::milliseconds(profileInt(profile, "calibration_ms", 1000, 0, 60000))) {
    event(QStringLiteral("start type %1, %2 dots").arg(m_printerType).arg(m_rasterDots));
}

// Every outcome, dropped and refused requests included, leaves one request line in the log and
// returns a reply. The waiting and the closing that the reply asks for are left to the caller, so
// the lock is not held during a delay.
EngineReply Engine::handle(DriverDevice device, const platform::RequestHeader& header,
                           const QByteArray& input, quint64 answered) {
    std::lock_guard lock(m_mutex);
    const Clock::time_point now = Clock::now();
    // Time is brought up to date before anything else, so pages already finished are counted and
    // written before this request reads or changes the state.
    advanceLocked(now);
    // The controls are asked for anew at each request, and the sensors, geometry and keyboard
    // layout follow them before the request is answered.
    const ControlValues& controls = m_controls.current();
    m_sensors.follow(controls);
    applyGeometry(controls.geometry);
    m_reportedLayout = controls.keyboardLayout;

    EngineReply reply;
    // Set before the outcome is known, so failed, refused and dropped requests carry the delay
    // too.
    reply.delayMs = controls.delayMs;
    const bool isWrite = header.kind == platform::FrameKind::Write;
    QString what = isWrite ? QStringLiteral("write") : hex(header.code);
    QString outcome;
    // A negative value turns dropping off. With 2, the requests that arrive with answered at 0 and
    // 1 are served and the third is dropped; with 0 the first one is. A dropped request does not
    // reach the models.
    if (controls.dropAfter >= 0 && answered >= static_cast<quint64>(controls.dropAfter)) {
        reply.drop = true;
        outcome = QStringLiteral("dropped");
    } else if (isWrite) {
        // A write has no request code, so 0 in the fail list stands for writes. The line is added
        // last in the chain, so a write that is to fail leaves the page unchanged.
        reply.success =
            device == DriverDevice::Printer && !controls.failCodes.contains(0) && m_print.addLine(input);
        reply.count = reply.success ? static_cast<quint32>(input.size()) : 0;
        outcome = reply.success ? QStringLiteral("ok") : QStringLiteral("failed");
    } else {
        // The sizes are checked here against the table, and serve() relies on that: it reads and
        // writes through raw pointers without checking most lengths again. A request sent to the
        // wrong device is refused in the same way.
        const DriverRequestRow* row = findDriverRequest(header.code, header.inputLength, header.outputLength);
        if (!row || row->device() != device) {
            outcome = QStringLiteral("refused (not a request of these sizes)");
        } else {
            what += u' ' + QLatin1String(row->operation);
            if (controls.failCodes.contains(header.code)) {
                outcome = QStringLiteral("failed (injected)");
            } else {
                // The zero fill matters, because several cases in serve() succeed without writing
                // and their answer is then all zeros.
                QByteArray output(static_cast<qsizetype>(row->outputSize), '\0');
                reply.success = serve(*row, input, output, reply);
                // Output and count are filled in on success alone, so a failed request answers
                // with no bytes and count 0, even if serve() had begun to write.
                if (reply.success) {
                    reply.output = output;
                    reply.count = row->outputSize;
                }
                outcome = reply.success ? QStringLiteral("ok") : QStringLiteral("failed");
            }
        }
    }
    // Events raised while the request was served are already in the log, so they stand above the
    // line of the request that caused them.
    m_log.line(QStringLiteral("%1 %2 in=%3 out=%4 %5")
                   .arg(QLatin1String(deviceName(device)), what)
                   .arg(header.inputLength)
                   .arg(header.outputLength)
                   .arg(outcome));
    return reply;
}

// Takes the engine lock, so code that already holds it must write to the log directly.
void Engine::connectionEvent(DriverDevice device, const QString& text) {
    std::lock_guard lock(m_mutex);
    m_log.line(QLatin1String(deviceName(device)) + u' ' + text);
}

void Engine::advance() {
    std::lock_guard lock(m_mutex);
    advanceLocked(Clock::now());
}

bool Engine::hasQueuedPages() {
    std::lock_guard lock(m_mutex);
    return m_print.hasQueuedPages();
}

// The caller holds the lock. Both the server's regular tick and every request come through here,
// so a page is finished even when no client is talking.
void Engine::advanceLocked(Clock::time_point now) {
    m_sensors.advance(now, m_print.isPrinting(now));
    const auto pages = m_print.takeFinished(now);
    for (const auto& page : pages) {
        // Numbering goes on from the pages found at start: with 12 there, page 3 of this run
        // becomes page-00015.png, so a restart does not overwrite older images.
        const int number = m_pagesBefore + page.number;
        const QString name = QStringLiteral("printed/page-%1.png").arg(number, 5, 10, QLatin1Char('0'));
        const bool written =
            writePageImage(m_engineDir + u'/' + name, page.lines, page.lineCount, rasterBytes());
        // The page and its lines are counted even if the image could not be written. Slot 0 holds
        // pages, slot 1 lines and slot 2 cuts.
        ++m_state.lifetime[0];
        m_state.lifetime[1] += static_cast<quint32>(page.lineCount);
        event(QStringLiteral("page %1 printed, %2 lines: %3")
                  .arg(number)
                  .arg(page.lineCount)
                  .arg(written ? name : QStringLiteral("image not written")));
    }
    // One save covers the whole batch, and an idle tick leaves the state file alone.
    if (!pages.isEmpty())
        saveState();
}

// The words are compared with those last applied, not with the geometry in force. A client's own
// geometry thus stays until the controls' words change, instead of being overwritten at the next
// request.
void Engine::applyGeometry(const std::optional<QList<quint32>>& words) {
    if (words == m_controlGeometry)
        return;
    // Absence is remembered as well, so taking the words away and putting the same ones back
    // applies them again. Taking them away does not bring back the earlier geometry.
    m_controlGeometry = words;
    if (!words)
        return;
    // Words beyond the end of the list keep their present values.
    for (qsizetype i = 0; i < words->size(); ++i)
        m_state.geometry.setWord(static_cast<int>(i), words->at(i));
    saveState();
    event(QStringLiteral("geometry set by the controls"));
}

// A failed save is logged and nothing more: the values in memory stay in use and the request that
// changed them still succeeds.
void Engine::saveState() {
    if (!m_state.save(m_engineDir + QStringLiteral("/state.ini")))
        event(QStringLiteral("state file not written"));
}

// Takes no lock itself. Its callers hold the engine lock, or are the constructor, where no other
// thread knows the object yet.
void Engine::event(const QString& text) {
    m_log.line(QStringLiteral("event ") + text);
}

// The record is built afresh from the state at each request, so a ribbon colour set by a client
// shows up in the next read.
void Engine::buildRdw(rdw::Record record) const {
    // Bytes not set below must read as zero, and the serial number depends on this for its
    // terminator.
    std::fill(record.begin(), record.end(), quint8{0});
    const quint8 panels = m_state.ribbonPanels;
    // The value grows by 5 with each panel: 227 for one, 237 for three.
    record[1] = static_cast<quint8>(222 + 5 * panels);
    record[rdw::kPrinterTypeOffset] = m_printerType;
    platform::writeLe16(record.data() + rdw::kHorizontalDpiOffset, kDpi);
    platform::writeLe16(record.data() + rdw::kHorizontalDpiOffset + 2, kDpi);
    std::fill_n(record.begin() + rdw::kColourOffset, 3, quint8{255});
    record[rdw::kPanelCountOffset] = panels;
    // Every panel gets the same colour, low byte first: 0x112233 is stored as 0x33, 0x22, 0x11.
    for (quint8 i = 0; i < panels; ++i)
        for (int c = 0; c < 3; ++c)
            record[rdw::kPanelColoursOffset + 3u * i + static_cast<unsigned>(c)] =
                static_cast<quint8>(m_state.ribbonColour >> (8 * c));
    // One byte less than the field is copied, so at least one zero from the fill remains after a
    // long serial number. The offset is worked out from the record itself, which is why the fields
    // above are written first.
    const QByteArray serial = m_serial.toLatin1().left(rdw::kSerialLength - 1);
    std::copy(serial.begin(), serial.end(),
              record.begin() + static_cast<std::ptrdiff_t>(rdw::serialOffset(record)));
}

// The caller holds the lock and has matched the sizes to the row. The result is the success of the
// request; a case that returns true without touching the output answers with zeros.
bool Engine::serve(const DriverRequestRow& row, const QByteArray& input, QByteArray& output,
                   EngineReply& reply) {
    const auto* in = reinterpret_cast<const quint8*>(input.constData());
    auto* out = reinterpret_cast<quint8*>(output.data());
    // Inputs shorter than four bytes give 0 here, so cases without a word argument can share this
    // line.
    const quint32 word = input.size() >= 4 ? readLe32(in) : 0;
    const Clock::time_point now = Clock::now();
    // Both helpers return true so that a case can write its answer and succeed in one statement.
    const auto putWord = [out](quint32 v) {
        writeLe32(out, v);
        return true;
    };
    const auto putColour = [out](quint32 rgb) {
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<quint8>(rgb >> (8 * c));
        return true;
    };
    switch (row.request) {
    case R::SetPrintSpeed:
        return m_print.setSpeed(word);
    case R::GetPrintSpeed:
        return putWord(m_print.speed());
    case R::SetCutterStepperClockTime:
        m_cutterClock = word;
        return true;
    case R::GetCutterSpeedSetting:
    case R::GetCutterSpeed:
        return putWord(m_cutterClock);
    case R::GetRasterDots:
        return putWord(static_cast<quint32>(m_rasterDots));
    case R::StartDoc:
        return m_print.startDoc();
    case R::EndDoc:
        return m_print.endDoc();
    case R::StartPage:
        return m_print.startPage();
    case R::EndPage:
        return m_print.endPage(now);
    // An abort also ends the document. The result of endDoc() is ignored, so the abort succeeds
    // whether or not a document was open.
    case R::CancelPrinting:
    case R::AbortDoc:
        m_print.cancel();
        if (row.request == R::AbortDoc)
            m_print.endDoc();
        event(QStringLiteral("cancel"));
        return true;
    case R::StartCutting:
    case R::DoSingleCut:
        m_print.cut(now);
        // Cuts are saved at once, unlike pages, which are counted when their printing is over.
        ++m_state.lifetime[2];
        saveState();
        event(QStringLiteral("cut"));
        return true;
    case R::DrawCutMarks:
        event(QStringLiteral("cut marks"));
        return true;
    case R::SetMessagingWindow:
        m_messagingWindow = word;
        return true;
    case R::GetMessagingWindow:
        return putWord(m_messagingWindow);
    case R::IsPrinting:
        return putWord(m_print.isPrinting(now) ? 1 : 0);
    case R::IsPrintPending:
        return putWord(m_print.isPending(now) ? 1 : 0);
    case R::IsCutPending:
        return putWord(m_print.isCutPending(now) ? 1 : 0);
    case R::GetMirrorByteCount:
        return putWord(static_cast<quint32>(rasterBytes()));
    // The six words follow the order of the C struct tm, seconds first, with months from 0 and
    // years from 1900: a year word of 124 is logged as 2024 and a month word of 0 as 01. The
    // request is logged and changes no clock.
    case R::SetRTC: {
        const auto field = [in](int i) { return static_cast<qint32>(readLe32(in + 4 * i)); };
        event(QStringLiteral("clock set to %1-%2-%3 %4:%5:%6")
                  .arg(field(5) + 1900)
                  .arg(field(4) + 1, 2, 10, QLatin1Char('0'))
                  .arg(field(3), 2, 10, QLatin1Char('0'))
                  .arg(field(2), 2, 10, QLatin1Char('0'))
                  .arg(field(1), 2, 10, QLatin1Char('0'))
                  .arg(field(0), 2, 10, QLatin1Char('0')));
        return true;
    }
    // Ends the job and nothing else: counters, geometry, ribbon colour and speed settings held
    // here are not reset.
    case R::RebootPrinter:
        m_print.cancel();
        m_print.endDoc();
        event(QStringLiteral("reboot"));
        return true;
    case R::SetPrinterDensity: {
        const double d = std::bit_cast<double>(platform::readLe64(in));
        // Written as a negated range test so that a NaN, for which both comparisons are false, is
        // refused too.
        if (!(d >= 0.0 && d <= 1.0))
            return false;
        m_density = d;
        return true;
    }
    case R::GetPrinterDensity:
        platform::writeLe64(out, std::bit_cast<quint64>(m_density));
        return true;
    case R::MainEditorIsUp:
    case R::UseCurrentRibbon:
        // The flag is checked to be 0 or 1 and is not stored.
        return in[0] <= 1;
    case R::GetLifetimeInfo3:
    case R::GetLifetimeInfo2:
        if (in[0] != 0)
            return false;
        // Pages, lines and cuts, in that order, fill the first 12 bytes; a longer output keeps
        // zeros after them.
        for (int i = 0; i < 3; ++i)
            writeLe32(out + 4 * i, m_state.lifetime[static_cast<std::size_t>(i)]);
        return true;
    case R::GetVersionNumber:
        return putWord(kFirmwareVersion);
    case R::GetXYCutCapability:
        return putWord(m_xyCutCapability);
    case R::GetKeyboardLayout:
        // A layout given by the controls hides the stored one. A client can still set the layout
        // meanwhile, and its value is reported once the controls give none.
        return putWord(m_reportedLayout.value_or(m_state.keyboardLayout));
    case R::SetKeyboardLayout:
        if (word > 6)
            return false;
        m_state.keyboardLayout = word;
        saveState();
        return true;
    case R::SetPlatenMotorStepSize:
    case R::SendPrintjobCutType:
        return true;
    case R::SetRastersBeforePrint:
        m_print.setRastersBeforePrint(word);
        return true;
    case R::GetMargins:
        for (int i = 0; i < 4; ++i)
            writeLe32(out + 4 * i, 12);
        return true;
    case R::IsRibbonSmartCellDetected:
        out[0] = 1;
        return true;
    case R::GetRandBNumber:
        writeLe32(out, 1042);
        writeLe32(out + 4, 7);
        return true;
    case R::GetInstalledMediaPrintSpeed:
        return putWord(PrintModel::kDefaultSpeed);
    case R::GetPrinterMaxPrintSpeed:
        return putWord(kMaxPrintSpeed);
    case R::GetRDWData:
        buildRdw(rdw::Record(out, rdw::kSize));
        return true;
    case R::EjectLabel:
        event(QStringLiteral("label ejected"));
        return true;
    case R::AdvanceLines:
        event(QStringLiteral("advance %1 lines").arg(static_cast<qint32>(word)));
        return true;
    case R::StartPrintProcess:
        event(QStringLiteral("print process started"));
        return true;
    // The untouched output answers with zeros.
    case R::IsAnyFWError:
    case R::IsRibbonSwapInProgress:
        return true;
    case R::GetColorToPrint:
    case R::GetReportedRibbonColor:
        return putColour(m_state.ribbonColour);
    case R::CheckNewRibbonColor:
        out[0] = 1;
        return true;
    case R::GetRibbonInfoOfFirstPrint:
        return putWord(m_state.ribbonPanels);
    case R::SetRibbonColor:
        // A colour has three bytes, so a value with anything in the fourth is refused rather than
        // cut short. The colour kept here feeds the colour requests and the panels of the RDW
        // record.
        if (word > 0xFFFFFF)
            return false;
        m_state.ribbonColour = word;
        saveState();
        return true;
    case R::DoMonoWrongColor:
        return true;
    case R::ReverseTape:
        event(QStringLiteral("tape reversed"));
        return true;
    case R::StartCutPage:
    case R::EndCutPage:
        event(row.request == R::StartCutPage ? QStringLiteral("cut page start")
                                             : QStringLiteral("cut page end"));
        return true;
    case R::CutPolyline:
        // A point takes 8 bytes, so 24 bytes are logged as 3 points. With speeds a vertex takes
        // 12, so 36 bytes are 3 vertices.
        event(QStringLiteral("cut polyline of %1 points").arg(input.size() / 8));
        return true;
    case R::CutPolylineSpeeds:
        event(QStringLiteral("cut polyline of %1 vertices with speeds").arg(input.size() / 12));
        return true;
    case R::SetXYCutterHeadForce:
        m_headForce = static_cast<qint32>(word);
        return true;
    case R::GetXYCutterHeadForce:
        // The force is kept signed and goes back with the same bits: -1 is sent as 0xFFFFFFFF.
        return putWord(static_cast<quint32>(m_headForce));
    case R::GetXYCutBladeHeight:
        return putWord(0);
    case R::SetXYCutterOffset:
    case R::XYCutMoveTo:
        return true;
    case R::GetPEBDimensionsRecord:
    case R::GetPEBDimensionsFive:
    case R::GetWRNPEBDimensions:
        // The three requests read the same record, and each gets as many leading bytes as its row
        // allows. No row may ask for more than the record holds.
        std::memcpy(out, m_state.geometry.bytes.data(), row.outputSize);
        return true;
    case R::SetPEBDimensionsRecord:
        std::copy(in, in + QuartzSensorVariables::kSize, m_state.geometry.bytes.begin());
        saveState();
        event(QStringLiteral("geometry set"));
        return true;
    case R::GetPHResistorValue:
        return putWord(1000);
    case R::GetColorSensorPots:
        std::memset(out, 128, 4);
        return true;
    case R::GetEpotVal:
        if (word > 3)
            return false;
        out[0] = 128;
        return true;
    case R::GetWRNAnalogSensorValues:
        std::memset(out, 100, 4);
        return true;
    case R::GetWRNXYForceValues:
        writeLe32(out, static_cast<quint32>(m_headForce));
        writeLe32(out + 4, static_cast<quint32>(m_headForce));
        return true;
    case R::GetWRNRegistrationMarkSensorValues:
        std::memset(out, 50, 3);
        return true;
    case R::GetThermistorTemp:
        platform::writeLe64(out, std::bit_cast<quint64>(m_sensors.temperature()));
        return true;
    case R::ReadSensors:
        return putWord(m_sensors.stateBits(m_print.isPrinting(now)));
    case R::CalibrateSensors: {
        const quint32 done = m_sensors.calibrate(word);
        // The calibration time is added to the delay from the controls, so 200 ms there and the
        // default 1000 ms give 1200 ms. Nothing waits here, because that would hold up every other
        // client on the lock.
        reply.delayMs += static_cast<int>(m_sensors.calibrationTime().count());
        event(
            QStringLiteral("sensor calibration of 0x%1: 0x%2 calibrated").arg(word, 0, 16).arg(done, 0, 16));
        return putWord(done);
    }
    case R::GetMemCellData:
    case R::GetSupplyName:
    case R::GetSupplyNameQrl91: {
        // Works on a copy, so the live sensor values appear in the answer without getting into the
        // saved state.
        auto cell = m_state.memCell;
        writeLe32(cell.data() + PXAEeprom_Memcell_Data::kFirstAnalogOffset, m_sensors.firstAnalogue());
        writeLe32(cell.data() + PXAEeprom_Memcell_Data::kSecondAnalogOffset, m_sensors.secondAnalogue());
        std::memcpy(out, cell.data(), row.outputSize);
        return true;
    }
    case R::GetUISoftwareVersion: {
        QByteArray version;
        platform::appendUtf16Le(version, kUiVersion);
        // The shorter length wins: a small output gets the start of the text, a large one keeps
        // zeros behind it.
        std::memcpy(out, version.constData(), std::min<std::size_t>(version.size(), row.outputSize));
        return true;
    }
    case R::GetCutTearMediaOptions:
        return true;
    case R::SendText: {
        // The text ends in a terminator, the last whole unit of the input.
        const qsizetype units = input.size() / 2;
        // Units are counted in whole pairs, so an odd last byte is ignored. Six bytes make 3
        // units: the third must be zero and the first two are the text. A lone terminator is an
        // empty text and succeeds.
        if (units == 0 || platform::readLe16(in + 2 * (units - 1)) != 0)
            return false;
        event(QStringLiteral("text: ") + platform::decodeUtf16Le(in, 2 * (units - 1)).left(200));
        return true;
    }
    }
    // Reached by a request that is in the table but has no case above; it is logged as failed.
    return false;
}

} // namespace engine
