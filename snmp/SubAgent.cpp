// net-snmp's agent library as an AgentX subagent: one instance registration per scalar object of the
// printer's rows, and the alert table as table data rebuilt from each published list.
#include "snmp/SubAgent.h"

// net-snmp's configuration header comes first, as its other headers require.
// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/agent/net-snmp-agent-includes.h>
// clang-format on
#include <vector>

namespace snmp {
namespace {

// Serves the printer's values through net-snmp's agent library. The constructor sets the library's
// options, registers the scalars and the alert table, and completes the start-up. run then fetches
// values at a fixed period and processes requests in the same loop, so refreshes and handlers take
// turns on one thread and State needs no lock. Handlers answer from the last published values and
// do not read the printer themselves.
constexpr const char* kAgentName = "qmt-snmp";

// Sets the value of one object from the values; false when the object has no value now.
using Fill = bool (*)(const PrinterMibValues& values, netsnmp_variable_list* vb);

// The library returns 0 on success, turned here into true. Counters and time ticks take the same
// path with another type.
bool setInteger(netsnmp_variable_list* vb, long value, u_char type = ASN_INTEGER) {
    return snmp_set_var_typed_integer(vb, type, value) == 0;
}

bool setOctets(netsnmp_variable_list* vb, const QByteArray& bytes) {
    return snmp_set_var_typed_value(vb, ASN_OCTET_STR, bytes.constData(),
                                    static_cast<size_t>(bytes.size())) == 0;
}

const oid kHrDevicePrinter[] = {1, 3, 6, 1, 2, 1, 25, 3, 1, 5};

// `id` is the full OID with its row index, and `fill` is a plain function pointer, so the lambdas
// in the list cannot capture anything.
struct Instance {
    const char* name;
    std::vector<oid> id;
    Fill fill;
};

// The scalar objects of the printer's rows (hrDeviceIndex 1, and marker 1 of it).
const std::vector<Instance>& instances() {
    // Built once on first use. The constructor registers from this list and fillOf searches it, so
    // a new scalar needs just one entry here.
    static const std::vector<Instance> all = {
        {"hrDeviceType",
         {1, 3, 6, 1, 2, 1, 25, 3, 2, 1, 2, kDeviceIndex},
         [](const PrinterMibValues&, netsnmp_variable_list* vb) {
             // The length of an OID value is given in bytes, hence sizeof and not the number of
             // elements.
             return snmp_set_var_typed_value(vb, ASN_OBJECT_ID, kHrDevicePrinter, sizeof(kHrDevicePrinter)) ==
                    0;
         }},
        {"hrDeviceDescr",
         {1, 3, 6, 1, 2, 1, 25, 3, 2, 1, 3, kDeviceIndex},
         [](const PrinterMibValues& v, netsnmp_variable_list* vb) {
             // While the model is not known this returns false, and the handler answers "no such
             // instance" instead of an empty string.
             return !v.description.isEmpty() && setOctets(vb, v.description);
         }},
        {"hrDeviceStatus",
         {1, 3, 6, 1, 2, 1, 25, 3, 2, 1, 5, kDeviceIndex},
         [](const PrinterMibValues& v, netsnmp_variable_list* vb) {
             return setInteger(vb, static_cast<long>(v.deviceStatus));
         }},
        {"hrPrinterStatus",
         {1, 3, 6, 1, 2, 1, 25, 3, 5, 1, 1, kDeviceIndex},
         [](const PrinterMibValues& v, netsnmp_variable_list* vb) {
             return setInteger(vb, static_cast<long>(v.printerStatus));
         }},
        {"hrPrinterDetectedErrorState",
         {1, 3, 6, 1, 2, 1, 25, 3, 5, 1, 2, kDeviceIndex},
         [](const PrinterMibValues& v, netsnmp_variable_list* vb) {
             return setOctets(vb, v.detectedErrorState);
         }},
        {"prtGeneralSerialNumber",
         {1, 3, 6, 1, 2, 1, 43, 5, 1, 1, 17, kDeviceIndex},
         [](const PrinterMibValues& v, netsnmp_variable_list* vb) {
             return !v.serialNumber.isEmpty() && setOctets(vb, v.serialNumber);
         }},
        {"prtMarkerCounterUnit",
         {1, 3, 6, 1, 2, 1, 43, 10, 2, 1, 3, kDeviceIndex, 1},
         [](const PrinterMibValues&, netsnmp_variable_list* vb) {
             return setInteger(vb, kCounterUnitImpressions);
         }},
        {"prtMarkerLifeCount",
         {1, 3, 6, 1, 2, 1, 43, 10, 2, 1, 4, kDeviceIndex, 1},
         [](const PrinterMibValues& v, netsnmp_variable_list* vb) {
             // An absent count is reported as no such instance, since a 0 would look to a manager
             // like a counter that was reset.
             return v.lifeCount && setInteger(vb, static_cast<long>(*v.lifeCount), ASN_COUNTER);
         }},
    };
    return all;
}

const oid kAlertTable[] = {1, 3, 6, 1, 2, 1, 43, 18, 1};
// These two bounds are given to the table registration and must agree with the cases in
// fillAlertColumn.
constexpr unsigned kAlertFirstColumn = 2; // prtAlertSeverityLevel
constexpr unsigned kAlertLastColumn = 9;  // prtAlertTime

bool fillAlertColumn(const PrinterAlert& a, unsigned column, netsnmp_variable_list* vb) {
    switch (column) {
    case 2:
        return setInteger(vb, static_cast<long>(a.severity));
    case 3:
        return setInteger(vb, static_cast<long>(a.training));
    case 4:
        return setInteger(vb, kAlertGroupGeneralPrinter);
    case 5: // prtAlertGroupIndex: the alert belongs to no one row of the group
    case 6: // prtAlertLocation: not known
        return setInteger(vb, column == 5 ? -1 : -2);
    case 7:
        return setInteger(vb, kAlertCodeOther);
    case 8:
        return setOctets(vb, a.description);
    case 9:
        return setInteger(vb, static_cast<long>(a.timeTicks), ASN_TIMETICKS);
    default:
        return false;
    }
}

} // namespace

// The library's callbacks reach this object through raw pointers, in my_reg_void and in the
// alarm's argument. It therefore has to keep its address for as long as they are registered.
struct SubAgent::State {
    PrinterMibValues values;
    netsnmp_tdata* alertTable = nullptr;
    // The rows now in alertTable, kept so that publish can remove and delete them.
    std::vector<netsnmp_tdata_row*> alertRows;
    // Borrowed from the caller of run, and null outside it.
    const std::function<std::optional<PrinterMibValues>()>* latest = nullptr;

    static int instanceHandler(netsnmp_mib_handler*, netsnmp_handler_registration* reg,
                               netsnmp_agent_request_info* info, netsnmp_request_info* requests) {
        // The instance helper turns a GETNEXT into a GET before it gets here, so walks are
        // answered by this branch too.
        if (info->mode != MODE_GET)
            return SNMP_ERR_NOERROR;
        const auto* self = static_cast<const State*>(reg->my_reg_void);
        const Fill fill = self->fillOf(reg);
        for (netsnmp_request_info* r = requests; r; r = r->next) {
            if (!fill || !fill(self->values, r->requestvb))
                netsnmp_set_request_error(info, r, SNMP_NOSUCHINSTANCE);
        }
        return SNMP_ERR_NOERROR;
    }

    static int alertHandler(netsnmp_mib_handler*, netsnmp_handler_registration*,
                            netsnmp_agent_request_info* info, netsnmp_request_info* requests) {
        if (info->mode != MODE_GET)
            return SNMP_ERR_NOERROR;
        for (netsnmp_request_info* r = requests; r; r = r->next) {
            // The table helper may have settled a request already, for example when no row matches
            // it.
            if (r->processed)
                continue;
            const auto* alert = static_cast<const PrinterAlert*>(netsnmp_tdata_extract_entry(r));
            const netsnmp_table_request_info* table = netsnmp_extract_table_info(r);
            if (!alert || !table || !fillAlertColumn(*alert, table->colnum, r->requestvb))
                netsnmp_set_request_error(info, r, SNMP_NOSUCHINSTANCE);
        }
        return SNMP_ERR_NOERROR;
    }

    static void refresh(unsigned int, void* clientArgument) {
        auto* self = static_cast<State*>(clientArgument);
        if (!self->latest)
            return;
        // When the callback returns nothing, the values published before stay in service.
        if (std::optional<PrinterMibValues> values = (*self->latest)())
            self->publish(std::move(*values));
    }

    // The scalars share one handler and one State pointer, so the registered OID is what tells
    // them apart. An OID not in the list gives null, which the handler answers as no such
    // instance.
    Fill fillOf(const netsnmp_handler_registration* reg) const {
        for (const Instance& instance : instances()) {
            if (snmp_oid_compare(instance.id.data(), instance.id.size(), reg->rootoid, reg->rootoid_len) == 0)
                return instance.fill;
        }
        return nullptr;
    }

    void publish(PrinterMibValues next) {
        // The old rows must go before `values` is replaced: their data pointers lead into the old
        // alert list, which the move below gives up.
        for (netsnmp_tdata_row* row : alertRows)
            netsnmp_tdata_remove_and_delete_row(alertTable, row);
        alertRows.clear();
        values = std::move(next);
        for (qsizetype i = 0; i < values.alerts.size(); ++i) {
            netsnmp_tdata_row* row = netsnmp_tdata_create_row();
            // If a row cannot be created, the table keeps the older alerts added so far.
            if (!row)
                break;
            // The row points into the stored list and copies nothing, so values.alerts must not
            // change until the next publish.
            row->data = &values.alerts[i];
            const long device = kDeviceIndex;
            const long index = static_cast<long>(i + 1);
            // Device first, then alert number, in the order of the two index types declared in the
            // constructor. Three alerts get the indexes 1.1, 1.2 and 1.3; numbering restarts with
            // each publish, so a number can later stand for another line.
            netsnmp_tdata_row_add_index(row, ASN_INTEGER, &device, sizeof(device));
            netsnmp_tdata_row_add_index(row, ASN_INTEGER, &index, sizeof(index));
            netsnmp_tdata_add_row(alertTable, row);
            alertRows.push_back(row);
        }
    }
};

SubAgent::SubAgent(const QString& agentxSocket, const QString& stateDir)
    : m_state(std::make_unique<State>()) {
    const QByteArray socket = agentxSocket.toLocal8Bit();
    const QByteArray dir = stateDir.toLocal8Bit();
    // The role, the socket and the other options are set before init_agent, which starts the agent
    // according to them.
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, 1);
    netsnmp_ds_set_string(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_X_SOCKET, socket.constData());
    // Look for the master again every few seconds while it is away.
    netsnmp_ds_set_int(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_AGENTX_PING_INTERVAL, 2);
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, dir.constData());
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    // No configuration files are read, so an snmpd.conf on the device does not alter the options
    // set here.
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    snmp_enable_stderrlog();
    init_agent(kAgentName);

    for (const Instance& instance : instances()) {
        netsnmp_handler_registration* reg =
            netsnmp_create_handler_registration(instance.name, &State::instanceHandler, instance.id.data(),
                                                instance.id.size(), HANDLER_CAN_RONLY);
        // A borrowed pointer: m_state keeps ownership, and instanceHandler casts it back to State.
        reg->my_reg_void = m_state.get();
        netsnmp_register_read_only_instance(reg);
    }
    m_state->alertTable = netsnmp_tdata_create_table("prtAlertTable", 0);
    auto* info = SNMP_MALLOC_TYPEDEF(netsnmp_table_registration_info);
    // The final 0 ends the variable argument list; it is not a third index.
    netsnmp_table_helper_add_indexes(info, ASN_INTEGER, ASN_INTEGER, 0);
    info->min_column = kAlertFirstColumn;
    info->max_column = kAlertLastColumn;
    netsnmp_handler_registration* alerts = netsnmp_create_handler_registration(
        "prtAlertTable", &State::alertHandler, kAlertTable, OID_LENGTH(kAlertTable), HANDLER_CAN_RONLY);
    netsnmp_tdata_register(alerts, m_state->alertTable, info);

    // Completes the start-up once the objects are registered, under the same name that init_agent
    // got and snmp_shutdown gets.
    init_snmp(kAgentName);
}

SubAgent::~SubAgent() {
    // The destructor's body runs before m_state is destroyed, so the State the handlers point to
    // still exists during the shutdown.
    snmp_shutdown(kAgentName);
}

void SubAgent::run(const std::atomic<bool>& stop,
                   const std::function<std::optional<PrinterMibValues>()>& latest, int refreshMs) {
    // Only the address is kept, so the caller's function has to live until run returns.
    m_state->latest = &latest;
    // The alarm first fires after a whole period; without this call managers would get the default
    // values until then.
    State::refresh(0, m_state.get());
    // Seconds and microseconds: 1500 ms becomes 1 and 500000.
    timeval period{refreshMs / 1000, (refreshMs % 1000) * 1000};
    const unsigned alarm = snmp_alarm_register_hr(period, SA_REPEAT, &State::refresh, m_state.get());
    // The call blocks until a request arrives or an alarm is due, and `stop` is looked at only
    // between calls. The repeating alarm thus bounds how long a stop can go unnoticed.
    while (!stop.load())
        agent_check_and_process(1);
    snmp_alarm_unregister(alarm);
    // Cleared because the function belongs to the caller; refresh returns at once on null.
    m_state->latest = nullptr;
}

} // namespace snmp
