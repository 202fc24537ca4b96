// CEPrinter: the facade object's lifecycle, the presence test, the operations of the screens and the
// raster line with its mirroring.
#include "printer/CEPrinter.h"

#include "platform/core/Logging.h"
#include "printer/CDriverPrinter.h"
#include "printer/EmulatedRdwRecord.h"
#include "printer/PrinterLinkRecord.h"
#include "printer/PrinterSpecificValues.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

// Keeps one facade object behind static calls and hands operations to the driver client it owns
// while that client's device is open. Create builds the object and then initialises it: the RDW
// copy is read from the printer or, without one, built by emulation, and the printer-specific
// values follow from the printer type and that copy. Presence is tested again on each forwarded
// call, so a device that closes later turns the calls into their fallbacks. The raster line also
// keeps a work buffer in the object, which its calls share.
CEPrinter* CEPrinter::sCEPrinterObject = nullptr;
// Starts at -1 and becomes 1 when initialisation finds an open device or sets up emulation. Being
// static, it outlives Destroy, so commands called afterwards still answer the last value.
int CEPrinter::m_nDefaultReturnValue = -1;
int CEPrinter::m_nPrinterXYCutCapability = 0;

CEPrinter::CEPrinter() {
    m_eCurrentDummySupply = eDummySupply0;
    // A client that cannot be made leaves the facade without a printer.
    m_pDriver = new (std::nothrow) CDriverPrinter();
    m_pPrinter.reset(m_pDriver);
}

CEPrinter::~CEPrinter() = default;

void CEPrinter::Create() {
    if (sCEPrinterObject)
        return;
    PrinterLinkRecord::reset();
    // Stored before the initialisation, which reaches the object through the presence test.
    sCEPrinterObject = new CEPrinter();
    sCEPrinterObject->InitCEPrinterObject();
    qCDebug(lcPrinter, "facade made: printer type %u, %s", static_cast<unsigned>(GetPrinterType()),
            CEPrinterExists() ? "a printer answers" : "no printer, emulated values");
}

void CEPrinter::Destroy() {
    delete sCEPrinterObject;
    sCEPrinterObject = nullptr;
    PrinterLinkRecord::reset();
}

PrinterLinkStatus CEPrinter::GetLinkStatus() {
    return PrinterLinkRecord::status();
}

void CEPrinter::SetLinkListener(std::function<void(PrinterLinkState)> listener) {
    PrinterLinkRecord::setListener(std::move(listener));
}

quint64 CEPrinter::FailedRequestsOnThisThread() {
    return PrinterLinkRecord::failuresOnThisThread();
}

CEPrinter* CEPrinter::GetCEPrinterInstance() {
    return sCEPrinterObject;
}

CEPrinter* GetCEPrinterObject() {
    return CEPrinter::GetCEPrinterInstance();
}

bool CEPrinter::CEPrinterExists() {
    if (!sCEPrinterObject || !sCEPrinterObject->m_pPrinter || !sCEPrinterObject->m_pPrinter->IsOpen())
        return false;
    FollowIdentity();
    return true;
}

namespace {
// Set while this thread changes the facade's values: the refresh asks for the printer type through the
// presence test and must not start again there.
thread_local bool tChangingValues = false;
} // namespace

void CEPrinter::ChangeValues(const std::function<void(CEPrinter&)>& change) {
    CEPrinter* object = sCEPrinterObject;
    tChangingValues = true;
    {
        std::unique_lock lock(object->m_valuesMutex);
        change(*object);
    }
    tChangingValues = false;
}

void CEPrinter::FollowIdentity() {
    CEPrinter* object = sCEPrinterObject;
    if (tChangingValues || !object->m_pDriver)
        return;
    const quint64 latest = object->m_pDriver->identityGeneration();
    quint64 seen = object->m_nIdentityGeneration.load();
    if (latest == seen || !object->m_nIdentityGeneration.compare_exchange_strong(seen, latest))
        return;
    const CDriverPrinter::Identity identity = object->m_pDriver->identity();
    const auto xyCut = static_cast<int>(object->m_pDriver->GetXYCutCapability());
    ChangeValues([&](CEPrinter& values) {
        values.m_RDWData = identity.rdw;
        m_nPrinterXYCutCapability = xyCut;
        values.SetupPrinterSpecificValues();
    });
}

// Returns the client even when its device is closed, so a non-null result does not mean that a
// printer is present. The facade keeps ownership, and the pointer is valid only until Destroy.
CGenericPrinter* CEPrinter::GetPrinter() {
    return sCEPrinterObject ? sCEPrinterObject->m_pPrinter.get() : nullptr;
}

void CEPrinter::InitCEPrinterObject() {
    m_bMirrorPrint = false;
    // The values below are the client's first reading; a later one replaces them (FollowIdentity).
    if (m_pDriver)
        m_nIdentityGeneration = m_pDriver->identityGeneration();
    if (CEPrinterExists()) {
        m_nDefaultReturnValue = m_pPrinter->IsOpen() ? 1 : -1;
        m_pPrinter->GetRDWData(m_RDWData);
        m_nPrinterXYCutCapability = static_cast<int>(m_pPrinter->GetXYCutCapability());
    } else {
        SetupDummyValues();
    }
    SetupPrinterSpecificValues();
}

void CEPrinter::SetupPrinterSpecificValues() {
    // Without a printer GetPrinterType answers its fallback type, so emulation runs with the
    // values of that type.
    const PrinterSpecificValues v = printerSpecificValues(static_cast<int>(GetPrinterType()));
    // A type without a raster width of its own keeps the value already in the member, which is 0
    // in a new object.
    m_nRasterWidth = v.rasterWidth.value_or(m_nRasterWidth);
    m_fMinLabelLength = v.minLabelLength;
    m_fMaxLabelLength = v.maxLabelLength;
    m_fMaxContinuousColorSize = v.maxContinuousColorSize;
    m_nCleanPrintheadReminderInches = v.cleanPrintheadReminderInches;
    m_nReplaceWiperReminderInches = v.replaceWiperReminderInches;
    m_bUseSpecialMarginsFor10InchTape = v.useSpecialMarginsFor10InchTape;
    m_bHasPrintHeadLift = v.hasPrintHeadLift;
    m_bDisplayCutterCleaningMessage = v.displayCutterCleaningMessage;
    m_bNeedsEndDocAfterCancel = v.needsEndDocAfterCancel;
    m_bNeedToAdjustPanelLengthFor14InchRibbon = v.needToAdjustPanelLengthFor14InchRibbon;
    m_nCleanCutterReminderCycles = v.cleanCutterReminderCycles;
    m_fMinLabelWidth = v.minLabelWidth;
    m_fMaxLabelWidth = v.maxLabelWidth;
    m_fMaxContinuousXYSize = v.maxContinuousXYSize;
    m_nMinCutTextSize = v.minCutTextSize;
    m_nMinCutShapeSize = v.minCutShapeSize;
    m_nPrintToCutOverprintAmount = v.printToCutOverprintAmount;
    // Needs the raster width assigned above, so it cannot move before that line.
    m_ePrinterWidth = printerWidthClass(m_nRasterWidth, rdw::horizontalDpi(m_RDWData), m_ePrinterWidth);
}

void CEPrinter::SetPrintSpeed(quint32 speed) {
    Forward([&](CGenericPrinter& p) { p.SetPrintSpeed(speed); });
}

void CEPrinter::SetRastersBeforePrint(quint32 count) {
    Forward([&](CGenericPrinter& p) { p.SetRastersBeforePrint(count); });
}

void CEPrinter::SetPlatenMotorStepSize(quint32 size) {
    Forward([&](CGenericPrinter& p) { p.SetPlatenMotorStepSize(size); });
}

int CEPrinter::StartDoc() {
    ForgetMirrorByteCount();
    return ForwardCommand([](CGenericPrinter& p) { p.StartDoc(); });
}

int CEPrinter::StartPage() {
    ForgetMirrorByteCount();
    return ForwardCommand([](CGenericPrinter& p) { p.StartPage(); });
}

void CEPrinter::ForgetMirrorByteCount() {
    if (sCEPrinterObject)
        sCEPrinterObject->m_nMirrorBytes.reset();
}

int CEPrinter::EndPage() {
    return ForwardCommand([](CGenericPrinter& p) { p.EndPage(); });
}

int CEPrinter::EndDoc() {
    return ForwardCommand([](CGenericPrinter& p) { p.EndDoc(); });
}

namespace {

// Each byte with its eight bits in reverse order (bit 7 becomes bit 0).
constexpr std::array<quint8, 256> kReversedBits = [] {
    std::array<quint8, 256> table{};
    for (unsigned b = 0; b < 256; ++b)
        for (unsigned k = 0; k < 8; ++k)
            table[b] |= static_cast<quint8>(((b >> k) & 1U) << (7 - k));
    return table;
}();

} // namespace

int CEPrinter::PrintRasterLine(const quint8* line, bool mirrorLine) {
    // What a call without a facade object answers: the line length of the last object, 0 before any.
    static int lastLineBytes = 0;
    if (!sCEPrinterObject)
        return lastLineBytes;
    const int lineBytes = std::max(GetRasterWidth(), 0) >> 3;
    lastLineBytes = lineBytes;
    if (!CEPrinterExists())
        return lineBytes;
    std::vector<quint8>& work = sCEPrinterObject->m_RasterLine;
    if (work.empty()) {
        // Room for the widest line the client writes, so that it never reads past the buffer, whatever
        // width the driver reported.
        const auto clientMax = static_cast<int>(CDriverPrinter::kMaxRasterDots / 8);
        work.assign(static_cast<std::size_t>(std::max(lineBytes, clientMax)), 0);
    }
    // Only the line's own bytes are ever read from the caller or written here; the rest stays zero.
    const auto length = static_cast<std::size_t>(lineBytes);
    if (mirrorLine && sCEPrinterObject->m_bMirrorPrint) {
        // The driver's count holds for the page: asked at its first mirrored line, not at every one.
        std::optional<quint32>& count = sCEPrinterObject->m_nMirrorBytes;
        if (!count)
            count = GetPrinter()->GetMirrorByteCount();
        // The first n bytes in reverse order, each with its bits reversed; the rest of the line clear.
        const auto n = std::min<std::size_t>(*count, length);
        for (std::size_t j = 0; j < n; ++j)
            work[j] = kReversedBits[line[n - 1 - j]];
        std::fill(work.begin() + static_cast<std::ptrdiff_t>(n),
                  work.begin() + static_cast<std::ptrdiff_t>(length), quint8{0});
    } else {
        std::copy_n(line, length, work.begin());
    }
    GetPrinter()->PrintRasterLine(work.data());
    return lineBytes;
}

bool CEPrinter::CheckForDone() {
    // Without a printer the answer is done, so a caller that polls until then does not wait
    // forever.
    if (!CEPrinterExists())
        return true;
    CGenericPrinter* p = GetPrinter();
    if (p->IsPrinting())
        return false;
    if (p->IsCutPending())
        return false;
    if (p->IsPrintPending())
        return false;
    // A pending page may have begun printing between the first question and the last; it is
    // printing now unless it has ended since.
    return !p->IsPrinting();
}

void CEPrinter::CancelPrinting() {
    Forward([](CGenericPrinter& p) { p.CancelPrinting(); });
}

void CEPrinter::SetMessagingWindow(WindowHandle window) {
    Forward([&](CGenericPrinter& p) { p.SetMessagingWindow(window); });
}

int CEPrinter::SetMirrorPrint(bool mirror) {
    ForgetMirrorByteCount();
    if (CEPrinterExists())
        sCEPrinterObject->m_bMirrorPrint = mirror;
    return m_nDefaultReturnValue;
}

void CEPrinter::DoSingleCut() {
    Forward([](CGenericPrinter& p) { p.DoSingleCut(); });
}

qint32 CEPrinter::ReadSensors() {
    return ForwardOr<qint32>(0, [](CGenericPrinter& p) { return p.ReadSensors(); });
}

quint32 CEPrinter::CalibrateSensors(quint32& value) {
    // Without a printer the result is 0 and value stays as the caller left it.
    return ForwardOr<quint32>(0, [&](CGenericPrinter& p) { return p.CalibrateSensors(value); });
}

double CEPrinter::GetThermistorTemp() {
    return ForwardOr(0.0, [](CGenericPrinter& p) { return p.GetThermistorTemp(); });
}

PXAEeprom_Memcell_Data CEPrinter::GetMemCellData() {
    PXAEeprom_Memcell_Data record{};
    Forward([&](CGenericPrinter& p) { p.GetMemCellData(record); });
    return record;
}

QuartzSensorVariables CEPrinter::GetPEBDimensions() {
    QuartzSensorVariables record{};
    Forward([&](CGenericPrinter& p) { p.GetPEBDimensions(record); });
    return record;
}

void CEPrinter::SetPEBDimensions(QuartzSensorVariables& record) {
    Forward([&](CGenericPrinter& p) { p.SetPEBDimensions(record); });
}

eKeyboardLayout_t CEPrinter::GetKeyboardLayout() {
    return ForwardOr(eKeyboardLayout_t{}, [](CGenericPrinter& p) { return p.GetKeyboardLayout(); });
}

void CEPrinter::SetKeyboardLayout(eKeyboardLayout_t& layout) {
    Forward([&](CGenericPrinter& p) { p.SetKeyboardLayout(layout); });
}

quint32 CEPrinter::GetPrinterDPI() {
    return ForwardOr<quint32>(300, [](CGenericPrinter& p) { return p.GetPrinterDPI(); });
}

void CEPrinter::GetLifetimeInfo(quint32& a, quint32& b) {
    if (CEPrinterExists()) {
        GetPrinter()->GetLifetimeInfo(a, b);
        return;
    }
    // Both outputs are written on this path too, so the caller's variables are set even without a
    // printer.
    a = 10;
    b = 20000;
}

eOrlanPrinterType_t CEPrinter::GetPrinterType() {
    // The fallback type also decides which emulated record is built and which printer-specific
    // values apply, so changing it changes the whole emulated printer.
    return ForwardOr(eOrlanPrinterTypeQRL48, [](CGenericPrinter& p) { return p.GetPrinterType(); });
}
