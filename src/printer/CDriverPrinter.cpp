// The driver client's requests.
#include "printer/CDriverPrinter.h"

#include "platform/core/ChannelFrame.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/LittleEndian.h"
#include "platform/core/Utf16.h"
#include "printer/PrinterLinkRecord.h"

#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <chrono>

using platform::readLe32;
using platform::writeLe32;
using R = DriverRequest;

namespace {

// The one printer type that GetSupplyName asks with a request and a record layout of its own.
constexpr quint32 kQrl91 = eOrlanPrinterTypeQRL91;

// Turns little-endian wire bytes into host words, four bytes a word. N is deduced from `words`, so
// a byte array that is not exactly four times as long fails to compile; the 36 bytes of
// GetWRNPEBDimensions give nine words.
template <std::size_t N>
void copyWords(const std::array<quint8, N * 4>& bytes, std::array<quint32, N>& words) {
    for (std::size_t i = 0; i < N; ++i)
        words[i] = readLe32(bytes.data() + 4 * i);
}

// Milliseconds of the steady clock, used for the reconnect deadlines. The wall clock would not do:
// setting it forward or back would shorten or stretch a back-off.
qint64 monotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

// Tries both devices once and ignores the result. A device that does not open here is tried again
// by the first request made after its back-off; a printer that does open has its identity read
// before the constructor returns.
CDriverPrinter::CDriverPrinter() {
    LiveHandle(DriverDevice::Printer);
    LiveHandle(DriverDevice::Keyboard);
}

// Closes whatever handles the links still hold, dead ones included. It takes no lock, so no other
// thread may still be inside a request.
CDriverPrinter::~CDriverPrinter() {
    for (DeviceLink* link : {&m_printer, &m_keyboard}) {
        if (link->handle != platform::kInvalidDeviceHandle)
            platform::closeDevice(link->handle);
    }
}

// Returns a usable handle for the device, opening or reopening it when needed, or the invalid
// handle while it cannot be reached. Every request and raster line passes through here, so a lost
// link is restored by the next call made after the back-off, without a thread of its own. Opening
// the printer also reads its identity.
platform::DeviceHandle CDriverPrinter::LiveHandle(DriverDevice device) {
    const bool printer = device == DriverDevice::Printer;
    {
        // Held across the check, the close and the open, so that two threads that find the same
        // dead handle cannot both close it or open the device twice.
        std::lock_guard lock(m_linkMutex);
        DeviceLink& link = printer ? m_printer : m_keyboard;
        if (link.handle != platform::kInvalidDeviceHandle && platform::deviceAlive(link.handle))
            return link.handle;
        // Within the back-off the call fails at once instead of trying to open again. After a
        // failed opening at 10000 ms, calls before 10000 + kReconnectBackoffMs return here. A dead
        // handle stays in the link meanwhile and is closed at the next try.
        const qint64 now = monotonicMs();
        if (now < link.nextTryMs)
            return platform::kInvalidDeviceHandle;
        if (link.handle != platform::kInvalidDeviceHandle)
            platform::closeDevice(link.handle);
        // The result replaces the closed handle even when the opening fails, so that a stale
        // handle is never closed a second time.
        link.handle = platform::openDevice(QString::fromLatin1(link.name));
        if (link.handle == platform::kInvalidDeviceHandle) {
            link.nextTryMs = now + kReconnectBackoffMs;
            return link.handle;
        }
        link.nextTryMs = 0;
        if (!printer)
            return link.handle;
        // exchange returns the former value: the very first opening of the printer only sets the
        // flag, and each later one is recorded as a reconnection.
        if (m_bReached.exchange(true))
            PrinterLinkRecord::reconnected();
    }
    // Read outside the lock: the reads are requests of their own.
    ReadIdentity();
    // The handle is read again because the identity reads call LiveHandle themselves and may have
    // found the link dead, so the one opened above need not be current any more.
    std::lock_guard lock(m_linkMutex);
    return m_printer.handle;
}

// Reads the raster width and the RDW record and publishes them as the printer's identity. Must be
// called without m_linkMutex: both reads go through Request and LiveHandle, which take it. The
// result tells whether both reads were answered, which can be false although a first identity was
// stored.
bool CDriverPrinter::ReadIdentity() {
    // The getters below do not report a failure themselves, so it is detected by comparing this
    // thread's failure count before and after them.
    const quint64 failuresBefore = PrinterLinkRecord::failuresOnThisThread();
    Identity read;
    const quint32 dots = GetRasterDots();
    GetRDWData(read.rdw);
    const bool answered = PrinterLinkRecord::failuresOnThisThread() == failuresBefore;
    // The first opening keeps what its reads gave, as the facade expects; a later one only a reading
    // that was answered whole, so that a printer that stops answering keeps its last good identity.
    if (!answered && m_nIdentityGeneration.load() != 0)
        return false;
    // A width the client could not send from a caller's line buffer counts as no raster at all.
    m_nRasterBytes = dots <= kMaxRasterDots ? static_cast<qint32>(dots >> 3) : 0;
    // Width and type are stored before the generation number, which comes last: whoever sees the
    // new generation also finds the type, the width and the identity that belong to it, or newer
    // ones.
    m_ePrinterType = rdw::printerType(read.rdw);
    std::lock_guard lock(m_linkMutex);
    read.generation = m_identity.generation + 1;
    m_identity = read;
    m_nIdentityGeneration = read.generation;
    return answered;
}

CDriverPrinter::Identity CDriverPrinter::identity() const {
    std::lock_guard lock(m_linkMutex);
    return m_identity;
}

// Upper bound in milliseconds for one request: the receive timeout for rows marked as long,
// otherwise the short one. The device profile is fetched anew for each request.
int CDriverPrinter::BoundMs(const DriverRequestRow& row) const {
    const auto device = platform::currentDevice();
    return row.longBound() ? device->receiveTimeoutMs : device->shortTimeoutMs;
}

// Records how a request or raster line ended, in one of three ways: answered, refused (it failed
// but the handle is still alive, so the link stays as it is), or unanswered (no handle, or a dead
// one), which also starts the back-off.
void CDriverPrinter::Outcome(DriverDevice device, platform::DeviceHandle handle, bool ok) {
    if (ok) {
        PrinterLinkRecord::answered();
        return;
    }
    if (handle != platform::kInvalidDeviceHandle && platform::deviceAlive(handle)) {
        PrinterLinkRecord::refused();
        return;
    }
    PrinterLinkRecord::unanswered();
    std::lock_guard lock(m_linkMutex);
    DeviceLink& link = device == DriverDevice::Printer ? m_printer : m_keyboard;
    // Only the link that still holds the failed handle is delayed; another thread may have
    // reopened the device meanwhile, and its new handle must not be held back. max keeps a later
    // deadline that is already set. The dead handle is left for LiveHandle to close.
    if (link.handle == handle && handle != platform::kInvalidDeviceHandle)
        link.nextTryMs = std::max(link.nextTryMs, monotonicMs() + kReconnectBackoffMs);
}

// The common path of all control requests: preset the output, get a live handle, send with the
// row's code, output size and time bound, then record the outcome. `output` must have room for the
// row's outputSize bytes, which is not checked here; a row without output never touches it through
// the preset.
bool CDriverPrinter::Request(DriverRequest request, const quint8* input, quint32 inputSize, quint8* output,
                             quint32* bytesReturned) {
    const DriverRequestRow& row = driverRequest(request);
    // Done before anything can fail, so that the readers, which pass uninitialised buffers and
    // often ignore the result, have defined bytes to decode even when no device is there.
    if (row.outputSize)
        row.fillPreset(output);
    const DriverDevice device = row.device();
    const auto handle = LiveHandle(device);
    const bool ok = handle != platform::kInvalidDeviceHandle &&
                    platform::deviceIoControl(handle, row.code, input, inputSize, output, row.outputSize,
                                              bytesReturned, BoundMs(row));
    // A failed request reports no bytes, whatever the call left in the count.
    if (!ok && bytesReturned)
        *bytesReturned = 0;
    Outcome(device, handle, ok);
    return ok;
}

bool CDriverPrinter::Command(DriverRequest request) {
    return Request(request);
}

// Sends one 32-bit word, least significant byte first: 0x12345678 goes out as 78 56 34 12.
bool CDriverPrinter::SendWord(DriverRequest request, quint32 value) {
    std::array<quint8, 4> in;
    writeLe32(in.data(), value);
    return Request(request, in.data(), in.size());
}

bool CDriverPrinter::SendByte(DriverRequest request, bool value) {
    const quint8 in = value ? 1 : 0;
    return Request(request, &in, 1);
}

// Reads one 32-bit word. A failure is not reported: the value then comes from the row's preset, so
// a caller that must tell the two apart has to use Request itself, as IsCutPending does. The row's
// output must be four bytes.
quint32 CDriverPrinter::ReadWord(DriverRequest request) {
    std::array<quint8, 4> out;
    Request(request, nullptr, 0, out.data());
    return readLe32(out.data());
}

// Like ReadWord for a row with a single output byte: after a failure the result rests on the row's
// preset.
quint8 CDriverPrinter::ReadByte(DriverRequest request) {
    quint8 out;
    Request(request, nullptr, 0, &out);
    return out;
}

// Packs three answered bytes into one number with the first byte lowest: 10, 20, 30 (hexadecimal)
// give 0x302010. The top byte is always zero.
quint32 CDriverPrinter::ReadColour(DriverRequest request) {
    std::array<quint8, 3> out;
    Request(request, nullptr, 0, out.data());
    return out[0] + out[1] * 256u + out[2] * 65536u;
}

bool CDriverPrinter::SetPrintSpeed(quint32 speed) {
    return SendWord(R::SetPrintSpeed, speed);
}

bool CDriverPrinter::SetCutterStepperClockTime(quint32 time) {
    return SendWord(R::SetCutterStepperClockTime, time);
}

quint32 CDriverPrinter::GetPrintSpeed() {
    return ReadWord(R::GetPrintSpeed);
}

quint32 CDriverPrinter::GetCutterSpeedSetting() {
    return ReadWord(R::GetCutterSpeedSetting);
}

quint32 CDriverPrinter::GetRasterDots() {
    return ReadWord(R::GetRasterDots);
}

bool CDriverPrinter::StartDoc() {
    return Command(R::StartDoc);
}

bool CDriverPrinter::EndDoc() {
    return Command(R::EndDoc);
}

bool CDriverPrinter::StartPage() {
    return Command(R::StartPage);
}

bool CDriverPrinter::EndPage() {
    return Command(R::EndPage);
}

// Writes one raster line to the printer device as plain data rather than as a control request,
// always with the short bound. `line` must hold m_nRasterBytes bytes, the width from the last
// identity reading.
quint32 CDriverPrinter::PrintRasterLine(const quint8* line) {
    // Taken once, before LiveHandle: a reconnection there may read another width, but this line
    // keeps the length it was started with.
    const auto bytes = static_cast<quint32>(m_nRasterBytes.load());
    quint32 written = bytes;
    const auto handle = LiveHandle(DriverDevice::Printer);
    const bool ok =
        handle != platform::kInvalidDeviceHandle &&
        platform::writeDevice(handle, line, bytes, &written, platform::currentDevice()->shortTimeoutMs);
    Outcome(DriverDevice::Printer, handle, ok);
    return written;
}

bool CDriverPrinter::CancelPrinting() {
    return Command(R::CancelPrinting);
}

bool CDriverPrinter::StartCutting() {
    return Command(R::StartCutting);
}

bool CDriverPrinter::DrawCutMarks() {
    return Command(R::DrawCutMarks);
}

bool CDriverPrinter::SetMessagingWindow(WindowHandle window) {
    return SendWord(R::SetMessagingWindow, window);
}

bool CDriverPrinter::IsPrinting() {
    return ReadWord(R::IsPrinting) != 0;
}

bool CDriverPrinter::IsPrintPending() {
    return ReadWord(R::IsPrintPending) != 0;
}

quint32 CDriverPrinter::GetMirrorByteCount() {
    return ReadWord(R::GetMirrorByteCount);
}

// Makes no request: the type is the one stored by the last identity reading.
eOrlanPrinterType_t CDriverPrinter::GetPrinterType() {
    return static_cast<eOrlanPrinterType_t>(m_ePrinterType.load());
}

// Sends the nine fields of std::tm in this fixed order as 32-bit words, 36 bytes in all. The
// values keep std::tm's conventions, with months from 0 and years from 1900: 21 December 2026 goes
// out with day 21, month 11 and year 126. A negative tm_isdst is sent as 0xFFFFFFFF.
bool CDriverPrinter::SetRTC(const std::tm& time) {
    const int fields[] = {time.tm_sec,  time.tm_min,  time.tm_hour, time.tm_mday, time.tm_mon,
                          time.tm_year, time.tm_wday, time.tm_yday, time.tm_isdst};
    std::array<quint8, 36> in;
    for (std::size_t i = 0; i < 9; ++i)
        writeLe32(in.data() + 4 * i, static_cast<quint32>(fields[i]));
    return Request(R::SetRTC, in.data(), in.size());
}

bool CDriverPrinter::RebootPrinter() {
    return Command(R::RebootPrinter);
}

// The density travels as the bit pattern of the double, least significant byte first, with no
// rounding or scaling: 1.0 is 0x3FF0000000000000, sent as six zero bytes, then F0 3F.
bool CDriverPrinter::PrinterDensity(double density) {
    std::array<quint8, 8> in;
    platform::writeLe64(in.data(), std::bit_cast<quint64>(density));
    return Request(R::SetPrinterDensity, in.data(), in.size());
}

double CDriverPrinter::PrinterDensity() {
    std::array<quint8, 8> out;
    Request(R::GetPrinterDensity, nullptr, 0, out.data());
    return std::bit_cast<double>(platform::readLe64(out.data()));
}

bool CDriverPrinter::MainEditorIsUp(bool up) {
    return SendByte(R::MainEditorIsUp, up);
}

// Sends a single zero byte and takes the first three words of a 256-byte answer. On failure a, b
// and c keep the caller's values.
bool CDriverPrinter::GetLifetimeInfo(quint32& a, quint32& b, quint32& c) {
    const quint8 in = 0;
    std::array<quint8, 256> out;
    if (!Request(R::GetLifetimeInfo3, &in, 1, out.data()))
        return false;
    a = readLe32(out.data());
    b = readLe32(out.data() + 4);
    c = readLe32(out.data() + 8);
    return true;
}

// The two-value form uses a different request and returns nothing, so a failure shows only in that
// a and b are unchanged; the caller should set them beforehand.
void CDriverPrinter::GetLifetimeInfo(quint32& a, quint32& b) {
    const quint8 in = 0;
    std::array<quint8, 256> out;
    if (!Request(R::GetLifetimeInfo2, &in, 1, out.data()))
        return;
    a = readLe32(out.data());
    b = readLe32(out.data() + 4);
}

quint32 CDriverPrinter::GetVersionNumber() {
    return ReadWord(R::GetVersionNumber);
}

VestaXYCutCapability_t CDriverPrinter::GetXYCutCapability() {
    return static_cast<VestaXYCutCapability_t>(ReadWord(R::GetXYCutCapability));
}

// True once the printer has ever been opened, even while the link is down, because nothing here
// clears m_bReached. Before that, each call tries to open it, subject to the back-off.
bool CDriverPrinter::IsOpen() {
    return m_bReached.load() || LiveHandle(DriverDevice::Printer) != platform::kInvalidDeviceHandle;
}

eKeyboardLayout_t CDriverPrinter::GetKeyboardLayout() {
    // Checked before the request so that a missing keyboard gives the zero layout rather than the
    // row's preset. As Request is then not reached, the unanswered attempt is recorded here.
    if (LiveHandle(DriverDevice::Keyboard) == platform::kInvalidDeviceHandle) {
        PrinterLinkRecord::unanswered();
        return eKeyboardLayout_t{};
    }
    return static_cast<eKeyboardLayout_t>(ReadWord(R::GetKeyboardLayout));
}

// Three results: -1 when the keyboard device cannot be reached, 0 when the request failed, 1 when
// it succeeded.
int CDriverPrinter::SetKeyboardLayout(eKeyboardLayout_t layout) {
    if (LiveHandle(DriverDevice::Keyboard) == platform::kInvalidDeviceHandle) {
        PrinterLinkRecord::unanswered();
        return -1;
    }
    return SendWord(R::SetKeyboardLayout, layout) ? 1 : 0;
}

bool CDriverPrinter::PrinterHasDataHandlers() {
    return false;
}

bool CDriverPrinter::SetPlatenMotorStepSize(quint32 size) {
    return SendWord(R::SetPlatenMotorStepSize, size);
}

bool CDriverPrinter::SetRastersBeforePrint(quint32 count) {
    return SendWord(R::SetRastersBeforePrint, count);
}

bool CDriverPrinter::DoSingleCut() {
    return Command(R::DoSingleCut);
}

// Fills `margins` in either case: after a failure they hold the row's preset, so the result must
// be checked before they are used.
bool CDriverPrinter::GetMargins(std::array<qint32, 4>& margins) {
    std::array<quint8, 16> out;
    const bool ok = Request(R::GetMargins, nullptr, 0, out.data());
    for (std::size_t i = 0; i < margins.size(); ++i)
        margins[i] = static_cast<qint32>(readLe32(out.data() + 4 * i));
    return ok;
}

bool CDriverPrinter::IsRibbonSmartCellDetected() {
    return ReadByte(R::IsRibbonSmartCellDetected) != 0;
}

// Unlike GetMargins, leaves r and b untouched when the request fails.
bool CDriverPrinter::GetRandBNumber(quint32& r, quint32& b) {
    std::array<quint8, 8> out;
    if (!Request(R::GetRandBNumber, nullptr, 0, out.data()))
        return false;
    r = readLe32(out.data());
    b = readLe32(out.data() + 4);
    return true;
}

quint32 CDriverPrinter::GetInstalledMediaPrintSpeed() {
    return ReadWord(R::GetInstalledMediaPrintSpeed);
}

// Cleared first, so that nothing of the caller's earlier record survives a failed request.
bool CDriverPrinter::GetRDWData(rdw::Record record) {
    std::fill(record.begin(), record.end(), quint8{0});
    return Request(R::GetRDWData, nullptr, 0, record.data());
}

bool CDriverPrinter::SendPrintjobCutType(PrintJobCutType_t type) {
    return SendWord(R::SendPrintjobCutType, type);
}

bool CDriverPrinter::AbortDoc() {
    return Command(R::AbortDoc);
}

bool CDriverPrinter::EjectLabel() {
    return Command(R::EjectLabel);
}

// A negative count is sent in two's complement: -1 goes out as 0xFFFFFFFF.
bool CDriverPrinter::AdvanceLines(qint32 lines) {
    return SendWord(R::AdvanceLines, static_cast<quint32>(lines));
}

bool CDriverPrinter::StartPrintProcess() {
    return Command(R::StartPrintProcess);
}

WindowHandle CDriverPrinter::GetMessagingWindow() {
    std::array<quint8, 4> out;
    quint32 returned = 0;
    Request(R::GetMessagingWindow, nullptr, 0, out.data(), &returned);
    return readLe32(out.data());
}

bool CDriverPrinter::IsAnyFWError() {
    return ReadByte(R::IsAnyFWError) != 0;
}

bool CDriverPrinter::IsRibbonSwapInProgress() {
    return ReadByte(R::IsRibbonSwapInProgress) != 0;
}

quint32 CDriverPrinter::GetColorToPrint() {
    return ReadColour(R::GetColorToPrint);
}

quint32 CDriverPrinter::GetReportedRibbonColor() {
    return ReadColour(R::GetReportedRibbonColor);
}

bool CDriverPrinter::UseCurrentRibbon(bool use) {
    return SendByte(R::UseCurrentRibbon, use);
}

bool CDriverPrinter::CheckNewRibbonColor() {
    return ReadByte(R::CheckNewRibbonColor) != 0;
}

quint32 CDriverPrinter::GetRibbonInfoOfFirstPrint() {
    return ReadWord(R::GetRibbonInfoOfFirstPrint);
}

bool CDriverPrinter::SetRibbonColor(quint32 color) {
    return SendWord(R::SetRibbonColor, color);
}

bool CDriverPrinter::DoMonoWrongColor(quint32 color) {
    return SendWord(R::DoMonoWrongColor, color);
}

bool CDriverPrinter::ReverseTape() {
    return Command(R::ReverseTape);
}

bool CDriverPrinter::StartCutPage() {
    return Command(R::StartCutPage);
}

bool CDriverPrinter::EndCutPage() {
    return Command(R::EndCutPage);
}

// Sends the points as pairs of 32-bit words, x then y, eight bytes a point in the order given. A
// line too long for one frame is turned down here as a whole, without a request and without an
// entry in the link record; it is not split.
bool CDriverPrinter::CutPolyline(std::span<const CPoint> points) {
    // Dividing the limit, rather than multiplying the count, cannot overflow and also ensures that
    // the byte size below fits its types.
    if (points.size() > platform::kMaxFrameLength / 8)
        return false;
    // Up to 64 points (512 bytes) stay on the stack; longer lines go to the heap.
    QVarLengthArray<quint8, 512> in(static_cast<qsizetype>(points.size() * 8));
    for (std::size_t i = 0; i < points.size(); ++i) {
        writeLe32(in.data() + 8 * i, static_cast<quint32>(points[i].x));
        writeLe32(in.data() + 8 * i + 4, static_cast<quint32>(points[i].y));
    }
    return Request(R::CutPolyline, in.data(), static_cast<quint32>(in.size()));
}

// As CutPolyline, but each vertex already carries its bytes in wire form, so they are copied
// unchanged one after another.
bool CDriverPrinter::CutPolylineSpeeds(std::span<const XYCutSpeedAtVertex_t> vertices) {
    constexpr std::size_t kVertexSize = sizeof(XYCutSpeedAtVertex_t::bytes);
    if (vertices.size() > platform::kMaxFrameLength / kVertexSize)
        return false;
    QVarLengthArray<quint8, 516> in(static_cast<qsizetype>(vertices.size() * kVertexSize));
    for (std::size_t i = 0; i < vertices.size(); ++i)
        std::copy(vertices[i].bytes.begin(), vertices[i].bytes.end(), in.data() + kVertexSize * i);
    return Request(R::CutPolylineSpeeds, in.data(), static_cast<quint32>(in.size()));
}

bool CDriverPrinter::SetXYCutterHeadForce(qint32 force) {
    return SendWord(R::SetXYCutterHeadForce, static_cast<quint32>(force));
}

qint32 CDriverPrinter::GetXYCutterHeadForce() {
    return static_cast<qint32>(ReadWord(R::GetXYCutterHeadForce));
}

XYCutterBladeHeight_t CDriverPrinter::GetXYCutBladeHeight() {
    return static_cast<XYCutterBladeHeight_t>(ReadWord(R::GetXYCutBladeHeight));
}

bool CDriverPrinter::SetXYCutterOffset(const std::array<qint32, 2>& offset) {
    std::array<quint8, 8> in;
    writeLe32(in.data(), static_cast<quint32>(offset[0]));
    writeLe32(in.data() + 4, static_cast<quint32>(offset[1]));
    return Request(R::SetXYCutterOffset, in.data(), in.size());
}

bool CDriverPrinter::XYCutMoveTo(qint32 x, qint32 y) {
    std::array<quint8, 8> in;
    writeLe32(in.data(), static_cast<quint32>(x));
    writeLe32(in.data() + 4, static_cast<quint32>(y));
    return Request(R::XYCutMoveTo, in.data(), in.size());
}

// A failed request counts as no cut pending, whereas IsPrintPending would go by the row's preset.
bool CDriverPrinter::IsCutPending() {
    std::array<quint8, 4> out;
    return Request(R::IsCutPending, nullptr, 0, out.data()) && readLe32(out.data()) != 0;
}

// Reads straight into the caller's record, which the preset overwrites first, so its former
// contents are lost even when the request fails.
bool CDriverPrinter::GetPEBDimensions(QuartzSensorVariables& record) {
    return Request(R::GetPEBDimensionsRecord, nullptr, 0, record.bytes.data());
}

// Uses a request of its own that answers with a whole record, of which five words are picked out.
// All five are assigned on failure too, from the preset.
bool CDriverPrinter::GetPEBDimensions(quint32& a, quint32& b, quint32& c, quint32& d, quint32& e) {
    QuartzSensorVariables record;
    const bool ok = Request(R::GetPEBDimensionsFive, nullptr, 0, record.bytes.data());
    a = record.word(QuartzSensorVariables::CutLineToLeadingEdge);
    b = record.word(QuartzSensorVariables::LeadingEdgeToPrintLine);
    c = record.word(QuartzSensorVariables::PrintLineToDiecut);
    d = record.word(QuartzSensorVariables::DiecutToTapeOut);
    e = record.word(QuartzSensorVariables::RockerSteps);
    return ok;
}

bool CDriverPrinter::SetPEBDimensions(const QuartzSensorVariables& record) {
    return Request(R::SetPEBDimensionsRecord, record.bytes.data(), record.bytes.size());
}

bool CDriverPrinter::GetWRNPEBDimensions(std::array<quint32, 9>& words) {
    std::array<quint8, 36> out;
    const bool ok = Request(R::GetWRNPEBDimensions, nullptr, 0, out.data());
    copyWords(out, words);
    return ok;
}

qint32 CDriverPrinter::GetPHResistorValue() {
    return static_cast<qint32>(ReadWord(R::GetPHResistorValue));
}

// The answer goes directly into the caller's array, with no byte-order step because each value is
// a single byte.
bool CDriverPrinter::GetColorSensorPots(std::array<quint8, 4>& pots) {
    return Request(R::GetColorSensorPots, nullptr, 0, pots.data());
}

double CDriverPrinter::GetThermistorTemp() {
    std::array<quint8, 8> out;
    Request(R::GetThermistorTemp, nullptr, 0, out.data());
    return std::bit_cast<double>(platform::readLe64(out.data()));
}

// Widens the one answered byte to 32 bits, so a real value lies in 0 to 255 and cannot be mistaken
// for the failure value 0xFFFFFFFF.
quint32 CDriverPrinter::GetEpotVal(quint32 index) {
    std::array<quint8, 4> in;
    writeLe32(in.data(), index);
    quint8 out;
    return Request(R::GetEpotVal, in.data(), in.size(), &out) ? out : 0xFFFFFFFF;
}

quint32 CDriverPrinter::GetCutterSpeed() {
    return ReadWord(R::GetCutterSpeed);
}

bool CDriverPrinter::GetWRNAnalogSensorValues(std::array<quint8, 4>& values) {
    return Request(R::GetWRNAnalogSensorValues, nullptr, 0, values.data());
}

// Both values are signed and are assigned even on failure, when they come from the preset.
bool CDriverPrinter::GetWRNXYForceValues(std::array<qint32, 2>& values) {
    std::array<quint8, 8> out;
    const bool ok = Request(R::GetWRNXYForceValues, nullptr, 0, out.data());
    values[0] = static_cast<qint32>(readLe32(out.data()));
    values[1] = static_cast<qint32>(readLe32(out.data() + 4));
    return ok;
}

bool CDriverPrinter::GetWRNRegistrationMarkSensorValues(std::array<quint8, 3>& values) {
    return Request(R::GetWRNRegistrationMarkSensorValues, nullptr, 0, values.data());
}

quint32 CDriverPrinter::GetPrinterMaxPrintSpeed() {
    return ReadWord(R::GetPrinterMaxPrintSpeed);
}

qint32 CDriverPrinter::ReadSensors() {
    return static_cast<qint32>(ReadWord(R::ReadSensors));
}

quint32 CDriverPrinter::CalibrateSensors(quint32& value) {
    std::array<quint8, 4> in;
    writeLe32(in.data(), value);
    std::array<quint8, 4> out;
    Request(R::CalibrateSensors, in.data(), in.size(), out.data());
    return readLe32(out.data());
}

bool CDriverPrinter::GetMemCellData(PXAEeprom_Memcell_Data& record) {
    return Request(R::GetMemCellData, nullptr, 0, record.bytes.data());
}

// On failure `text` stays as it was. The decoder is given the whole 512-byte buffer, 256 UTF-16
// units, and not just the returned count.
void CDriverPrinter::GetUISoftwareVersion(QString& text) {
    std::array<quint8, 512> out;
    quint32 returned = 0;
    if (!Request(R::GetUISoftwareVersion, nullptr, 0, out.data(), &returned))
        return;
    text = platform::decodeUtf16Le(out.data(), static_cast<qsizetype>(out.size()));
}

// Builds the supply's two names from numbers in the memory cell record, whose layout depends on
// the printer type; both strings are left alone when the request fails. The type comes from the
// last identity reading.
bool CDriverPrinter::GetSupplyName(QString& first, QString& second) {
    // Formats a little-endian word as a signed decimal after a Y: 4321 gives "Y4321".
    const auto number = [](const quint8* p) {
        return QStringLiteral("Y%1").arg(static_cast<qint32>(readLe32(p)));
    };
    if (GetPrinterType() == kQrl91) {
        std::array<quint8, PXAEeprom_Memcell_Data::kQrl91Size> out;
        if (!Request(R::GetSupplyNameQrl91, nullptr, 0, out.data()))
            return false;
        // This record supplies only the first name's number, so the second name is the bare
        // letter.
        second = QStringLiteral("Y");
        first = number(out.data() + PXAEeprom_Memcell_Data::kQrl91SupplyOffset);
        return true;
    }
    PXAEeprom_Memcell_Data record;
    if (!Request(R::GetSupplyName, nullptr, 0, record.bytes.data()))
        return false;
    second = number(record.bytes.data() + PXAEeprom_Memcell_Data::kSupplySecondOffset);
    first = number(record.bytes.data() + PXAEeprom_Memcell_Data::kSupplyFirstOffset);
    return true;
}

// Both options start as allowed and a set bit takes one away: 0x100 leaves cut true and tear
// false, 0x10100 clears both. A failed request returns 0 with both true, which looks the same as
// an answered word of 0. Only the first four of the twelve bytes are used.
quint32 CDriverPrinter::GetCutTearMediaOptions(bool& cut, bool& tear) {
    cut = tear = true;
    std::array<quint8, 12> out;
    if (!Request(R::GetCutTearMediaOptions, nullptr, 0, out.data()))
        return 0;
    const quint32 word = readLe32(out.data());
    if (word & 0x10000)
        cut = false;
    if (word & 0x100)
        tear = false;
    return word;
}

// Sends the text as UTF-16, low byte first, with a terminating zero unit: "abc" becomes 61 00 62
// 00 63 00 00 00, eight bytes. Text that does not fit one frame is turned down without a request,
// not shortened.
bool CDriverPrinter::SendText(const QString& text) {
    // Counts the terminator, so that the frame limit below covers it too; an empty text still
    // sends two bytes.
    const std::size_t units = static_cast<std::size_t>(text.size()) + 1;
    if (units * 2 > platform::kMaxFrameLength)
        return false;
    QByteArray in;
    in.reserve(static_cast<qsizetype>(units) * 2);
    platform::appendUtf16Le(in, text);
    in.append(2, '\0');
    return Request(R::SendText, reinterpret_cast<const quint8*>(in.constData()),
                   static_cast<quint32>(in.size()));
}
