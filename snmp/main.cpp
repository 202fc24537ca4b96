// qmt-snmp: the printer's AgentX subagent for one device folder, in the foreground until SIGTERM or
// SIGINT. A reader thread reads the printer through the facade; the subagent serves what it read last.
#include "fleet/PrinterMetricsReader.h"
#include "printer/CEPrinter.h"
#include "snmp/NewestErrorLogLines.h"
#include "snmp/SnmpSettings.h"
#include "snmp/SubAgent.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

std::atomic<bool> g_stop{false};

void onSignal(int) {
    g_stop.store(true);
}

// The printer's values, read on a thread of their own so that a slow driver never holds up the agent.
class PrinterReadings {
public:
    explicit PrinterReadings(int refreshMs) : m_refreshMs(refreshMs) {}

    void run() {
        const QDateTime start = QDateTime::currentDateTime();
        CEPrinter::Create();
        fleet::PrinterMetricsReader reader(start);
        while (!g_stop.load()) {
            const fleet::PrinterMetrics metrics = reader.read();
            const std::optional<bool> printing =
                metrics.link == fleet::LinkState::Up ? fleet::PrinterMetricsReader::printing() : std::nullopt;
            snmp::PrinterMibValues values =
                snmp::printerMibValues(metrics, printing, snmp::newestErrorLogLines(snmp::kAlertRows), start);
            std::unique_lock lock(m_mutex);
            m_latest = std::move(values);
            m_wake.wait_for(lock, std::chrono::milliseconds(m_refreshMs), [] { return g_stop.load(); });
        }
        CEPrinter::Destroy();
    }

    std::optional<snmp::PrinterMibValues> take() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_latest, std::nullopt);
    }

    void wake() { m_wake.notify_all(); }

private:
    int m_refreshMs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<snmp::PrinterMibValues> m_latest;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qmt-snmp"));
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral(
        "Serves the printer of a device folder to the SNMP master agent (snmpd) over AgentX: the Host\n"
        "Resources MIB's printer device and the Printer MIB's serial number, life count and alert table.\n"
        "Off unless the profile's [snmp] enabled is 1. --master-config prints the snmpd.conf lines that\n"
        "give the profile's read-only user (or community) the printer's objects."));
    cli.addHelpOption();
    const QCommandLineOption device(QStringLiteral("device"),
                                    QStringLiteral("The device folder (default: QMT_DEVICE)."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption masterConfig(QStringLiteral("master-config"),
                                          QStringLiteral("Print the master agent's configuration lines."));
    cli.addOption(device);
    cli.addOption(masterConfig);
    cli.process(app);
    if (cli.isSet(device))
        platform::useDevice(cli.value(device));
    const auto profile = platform::currentDevice();

    QString error;
    const std::optional<snmp::SnmpSettings> settings = snmp::SnmpSettings::from(*profile, error);
    if (!settings) {
        std::fprintf(stderr, "qmt-snmp: %s\n", qPrintable(error));
        return 2;
    }
    if (cli.isSet(masterConfig)) {
        const QString text = settings->masterConfig(error);
        if (text.isEmpty()) {
            std::fprintf(stderr, "qmt-snmp: %s\n", qPrintable(error));
            return 1;
        }
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (!settings->enabled) {
        std::fprintf(stderr,
                     "qmt-snmp: SNMP is off in the device profile ([snmp] enabled = 1 turns it on)\n");
        return 0;
    }

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    PrinterReadings readings(settings->refreshMs);
    std::thread reader([&] { readings.run(); });
    {
        snmp::SubAgent agent(settings->agentxSocket, profile->runDir);
        std::fprintf(stderr, "qmt-snmp: serving the printer to the master at %s\n",
                     qPrintable(settings->agentxSocket));
        const std::function<std::optional<snmp::PrinterMibValues>()> latest = [&] { return readings.take(); };
        agent.run(g_stop, latest, std::min(settings->refreshMs, 1000));
    }
    readings.wake();
    reader.join();
    return 0;
}
