// CEPrinter: model name, versions, the serial number from the diagnostics results file and its place
// in the RDW record, and the configuration record.
#include "platform/core/CodePage.h"
#include "platform/core/FileHandle.h"
#include "printer/CEPrinter.h"
#include "printer/CGenericPrinter.h"
#include "printer/PrinterTypeTable.h"
#include "printer/ResultsFileSerial.h"
#include "system/CESystem.h"

#include <algorithm>

// Resolves who the printer is: an id and fallback serial from a table keyed by printer type, a
// version from the printer object, and a serial number kept in these statics. GetPrinterSN fills
// the cache, and GetZQMSerialNumber and AddSerialNumberToRDWData go through it, so whichever runs
// first fixes the serial for later calls. GetRDWData takes the record from the printer, or from
// stored data when no printer exists, and adds the serial only to a record the printer has just
// delivered.
bool CEPrinter::m_bHaveSerialNumber = false;
QString CEPrinter::sPrinterSN;
QString CEPrinter::sZQMSerialNumber;

namespace {

const QString kSerialFile = QStringLiteral("\\Store\\Diagnostics_Results.txt");
// The serial is on the first line; a results file is far smaller than this, and more is never read.
constexpr std::int64_t kMaxSerialFileBytes = 64 * 1024;

// A function-local static is built on first use, so SetZQMInfo and GetZQMInfo share one object
// without depending on start-up order.
xjt_config_info& configRecord() {
    static xjt_config_info record;
    return record;
}

// The results file's bytes, at most kMaxSerialFileBytes of them; empty when it cannot be read.
QByteArray readSerialFile(const QString& cePath) {
    if (cePath.isEmpty())
        return {};
    platform::FileHandle file =
        platform::FileHandle::open(cePath, platform::FileHandle::Read, platform::FileHandle::ShareRead,
                                   platform::FileHandle::Creation::OpenExisting);
    if (!file.isOpen())
        return {};
    // An unknown or negative size becomes 0 and reads nothing; a file of 100000 bytes is cut to
    // 65536.
    const std::int64_t size = std::clamp<std::int64_t>(file.size().value_or(0), 0, kMaxSerialFileBytes);
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    const std::int64_t read = file.read(bytes.data(), size);
    // Drops the zero padding after a short read, and a negative result leaves the array empty.
    bytes.truncate(static_cast<qsizetype>(std::max<std::int64_t>(read, 0)));
    return bytes;
}

} // namespace

QString CEPrinter::GetPrinterID() {
    return QLatin1String(printerTypeRow(GetPrinterType()).model);
}

QString CEPrinter::GetVersion() {
    if (!CEPrinterExists())
        return QStringLiteral("0");
    CGenericPrinter* p = GetPrinter();
    if (p->HasVersionText()) {
        QString text;
        p->GetVersionText(text);
        return text;
    }
    // The signed cast shows in the text: 0xFFFFFFFF comes out as "-1".
    return QString::number(static_cast<qint32>(p->GetVersionNumber()));
}

void CEPrinter::SetUISoftwareVersion(const QString& version) {
    Forward([&](CGenericPrinter& p) { p.SetUISoftwareVersion(version); });
}

QString CEPrinter::GetUISoftwareVersion() {
    if (!CEPrinterExists())
        return QStringLiteral("No version available");
    QString text;
    GetPrinter()->GetUISoftwareVersion(text);
    return text;
}

int CEPrinter::IsNexoPrinter() {
    return ForwardOr(0, [](CGenericPrinter& p) { return p.IsNexoPrinter(); });
}

QString CEPrinter::GetPrinterSN() {
    if (m_bHaveSerialNumber)
        return sPrinterSN;
    if (IsNexoPrinter()) {
        GetPrinter()->GetPrinterSN(sPrinterSN);
    } else {
        const auto fromFile = serialFromResultsFile(readSerialFile(CESystem::SystemPathName(kSerialFile)));
        if (fromFile) {
            sPrinterSN = fromFile->serial;
            sZQMSerialNumber = fromFile->firstLine;
        } else {
            sPrinterSN = QLatin1String(printerTypeRow(GetPrinterType()).defaultSerial);
            sZQMSerialNumber = sPrinterSN;
        }
    }
    m_bHaveSerialNumber = true;
    return sPrinterSN;
}

QString CEPrinter::GetZQMSerialNumber() {
    if (!m_bHaveSerialNumber)
        GetPrinterSN();
    return sZQMSerialNumber;
}

int CEPrinter::GetRDWData(quint8* record) {
    const rdw::Record out(record, rdw::kSize);
    if (!sCEPrinterObject) {
        std::ranges::fill(out, quint8{0});
        return 0;
    }
    if (!CEPrinterExists()) {
        std::shared_lock lock(sCEPrinterObject->m_valuesMutex);
        std::ranges::copy(sCEPrinterObject->m_RDWData, out.begin());
        return 1;
    }
    const bool read = GetPrinter()->GetRDWData(out);
    if (read)
        AddSerialNumberToRDWData(record);
    return read ? 1 : 0;
}

void CEPrinter::AddSerialNumberToRDWData(quint8* record) {
    // The serial is worked out first, whether or not the record has room for it.
    const QByteArray serial = platform::encodeDeviceText(GetPrinterSN());
    const rdw::Record r(record, rdw::kSize);
    const std::size_t offset = rdw::serialOffset(r);
    if (offset == 0)
        return;
    // At most kSerialLength - 1 bytes are copied, so the field ends in a zero, and writing all of
    // it erases a longer earlier serial.
    std::array<quint8, rdw::kSerialLength> field{};
    std::copy_n(serial.begin(), std::min<qsizetype>(serial.size(), rdw::kSerialLength - 1), field.begin());
    std::ranges::copy(field, r.begin() + static_cast<std::ptrdiff_t>(offset));
}

void CEPrinter::SetZQMInfo(xjt_config_info& info) {
    configRecord() = info;
}

xjt_config_info CEPrinter::GetZQMInfo() {
    return configRecord();
}
