// The subagent's section of the device profile, and the master agent's configuration made from it:
//
//   [snmp]
//   enabled       = 0                    1 starts the subagent; anything else leaves it off
//   agentx_socket = /var/agentx/master   the master's AgentX socket (relative: to the device folder)
//   listen        = udp:127.0.0.1:161    where the master answers managers
//   user          =                      the read-only SNMPv3 user (authentication and privacy); preferred
//   community     =                      a read-only SNMPv2c community, only when no user is named
//   refresh_ms    = 1000                 how often the printer is read (200 to 60000)
//
// The user's pass phrases are not in the profile: net-snmp keeps them as localised keys in its own
// store (net-snmp-create-v3-user). Names are letters, digits, ".", "_" and "-" only, since they go into
// the master's configuration lines.
#pragma once

#include "platform/core/DeviceProfile.h"

#include <QString>
#include <optional>

namespace snmp {

struct SnmpSettings {
    bool enabled = false;
    QString agentxSocket;
    QString listen = QStringLiteral("udp:127.0.0.1:161");
    QString user;
    QString community;
    int refreshMs = 1000;

    // The settings of `profile`; nothing, with the reason in `error`, when a value is not allowed.
    static std::optional<SnmpSettings> from(const platform::DeviceProfile& profile, QString& error);

    // The lines of snmpd.conf that serve the printer's objects to the user (or community) read-only;
    // empty, with the reason in `error`, when the profile names neither.
    QString masterConfig(QString& error) const;
};

} // namespace snmp
