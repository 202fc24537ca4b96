// The AgentX subagent: registers the printer's objects of the Host Resources and Printer MIBs with the
// master agent (snmpd) and answers its requests from the values last published. net-snmp is used from
// one thread only, the one that constructs the subagent and runs it.
#pragma once

#include "snmp/PrinterMib.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace snmp {

class SubAgent {
public:
    // `agentxSocket`: the master's AgentX socket; `stateDir`: where net-snmp may keep its own files.
    SubAgent(const QString& agentxSocket, const QString& stateDir);
    ~SubAgent();
    SubAgent(const SubAgent&) = delete;
    SubAgent& operator=(const SubAgent&) = delete;

    // Serves until `stop` is set, taking `latest()` every `refreshMs` (nothing: keep the values). The
    // connection to the master is made, and made again after the master restarts, by net-snmp.
    void run(const std::atomic<bool>& stop, const std::function<std::optional<PrinterMibValues>()>& latest,
             int refreshMs);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace snmp
