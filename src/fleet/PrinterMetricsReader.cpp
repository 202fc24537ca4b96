// The facade requests of a metrics reading, each checked against the calling thread's failed requests.
#include "fleet/PrinterMetricsReader.h"

#include "printer/CEPrinter.h"
#include "service/CalibrationHistory.h"
#include "service/SensorReading.h"
#include "service/ServiceReportCounters.h"

namespace fleet {
namespace {

// Whatever is neither Connected nor NotAnswering is reported as not connected.
LinkState linkState(PrinterLinkState state) {
    switch (state) {
    case PrinterLinkState::Connected:
        return LinkState::Up;
    case PrinterLinkState::NotAnswering:
        return LinkState::NotAnswering;
    case PrinterLinkState::NotConnected:
        break;
    }
    return LinkState::NotConnected;
}

// The value `request` returns when the driver answered every request it made, nothing otherwise.
template <typename Request>
auto answered(Request&& request) -> std::optional<decltype(request())> {
    // The count belongs to this thread, so a request that fails on another thread meanwhile does
    // not spoil this value.
    const quint64 failedBefore = CEPrinter::FailedRequestsOnThisThread();
    auto value = request();
    // One failure among several requests drops the whole value. The link is checked as well, since
    // a value from a facade that is not connected must not pass for a reading even when no failure
    // was counted.
    if (CEPrinter::FailedRequestsOnThisThread() != failedBefore ||
        CEPrinter::GetLinkState() != PrinterLinkState::Connected)
        return std::nullopt;
    return value;
}

} // namespace

// The error log member is constructed here too and takes its starting length at this moment.
PrinterMetricsReader::PrinterMetricsReader(const QDateTime& serviceStart) : m_serviceStart(serviceStart) {}

PrinterMetrics PrinterMetricsReader::read() {
    PrinterMetrics m;
    m.serviceStartSeconds = m_serviceStart.toSecsSinceEpoch();
    // The first request also tells whether a driver is there at all.
    const auto counters = answered([] {
        std::pair<quint32, quint32> c;
        CEPrinter::GetLifetimeInfo(c.first, c.second);
        return c;
    });
    m.link = linkState(CEPrinter::GetLinkState());
    if (counters) {
        m.labelsPrinted = counters->first;
        m.dotLinesPrinted = counters->second;
    }
    // Without a link the remaining driver requests are not made, and their fields keep their
    // absent state.
    if (m.link == LinkState::Up) {
        // Three requests form one value: if the serial number fails, model and firmware are
        // dropped with it.
        m.identity = answered([] {
            return PrinterIdentity{CEPrinter::GetPrinterID(), CEPrinter::GetPrinterSN(),
                                   CEPrinter::GetVersion()};
        });
        m.sensorBits = answered([] { return static_cast<quint32>(CEPrinter::ReadSensors()); });
        // Both analogue values come from one block of data, so they belong to the same moment and
        // are present or absent together.
        if (const auto cell = answered([] { return CEPrinter::GetMemCellData(); })) {
            m.firstAnalogue = SensorReading::scaled(cell->wordAt(PXAEeprom_Memcell_Data::kFirstAnalogOffset),
                                                    SensorReading::kFirstFullScale);
            m.secondAnalogue = SensorReading::scaled(
                cell->wordAt(PXAEeprom_Memcell_Data::kSecondAnalogOffset), SensorReading::kSecondFullScale);
        }
        m.headTemperatureCelsius = answered([] { return CEPrinter::GetThermistorTemp(); });
    }
    // The log and the calibration history do not depend on the link, so they are reported even
    // when the printer is silent.
    m_errorLog.update();
    m.errorLogLines = m_errorLog.counts();
    const QList<CalibrationHistoryEntry> history = ReadCalibrationHistory();
    if (!history.isEmpty())
        m.lastCalibrationSeconds = history.last().time.toSecsSinceEpoch();
    // Service reports are looked up by serial number, so without an identity their time stays
    // absent.
    if (m.identity) {
        if (const std::optional<ServiceReportRecord> report = lastServiceReport(m.identity->serial))
            m.lastServiceReportSeconds = report->time.toSecsSinceEpoch();
    }
    return m;
}

// Three outcomes: true while the print is not done, false when it is, and nothing when the driver
// gave no answer. Callers must not take the last for idle. It uses no reader state and leaves the
// error log's position alone.
std::optional<bool> PrinterMetricsReader::printing() {
    return answered([] { return !CEPrinter::CheckForDone(); });
}

} // namespace fleet
