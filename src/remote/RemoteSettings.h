// The remote service's settings: the section [remote] of the device profile "platform.ini".
//
//   [remote]
//   enabled            = false      "true" switches the service on (it also needs a remote password:
//                                   qmtreg remote-password set)
//   address            = 127.0.0.1  the address it listens on (IPv4 or IPv6; "0.0.0.0" or "::" for all)
//   port               = 8443       its TCP port (0 to 65535; 0: one the system chooses, printed
//                                   at start)
//   tls                = true       "false" serves plain HTTP, allowed on a loopback address only
//   state_dir          = remote     the folder of the device key and certificate (relative to the device)
//   session_seconds    = 3600       how long a login or a bearer token lasts (1 to 604800)
//   max_connections    = 64         connections open at once; a new one beyond takes the place of the
//                                   longest-idle one (8 to 4096)
//   request_timeout_ms = 10000      how long a connection may take to send a whole request, and may
//                                   stay idle between requests (100 to 600000)
//   login_delay_ms     = 1000       the wait after a wrong password, doubled after each further wrong
//                                   one from the same address (0 to 60000) ...
//   login_delay_max_ms = 60000      ... up to this (0 to 3600000)
//
// A value that does not parse or lies outside its range keeps its default and is reported.
#pragma once

#include "platform/core/DeviceProfile.h"

#include <QHostAddress>
#include <QString>

struct RemoteSettings {
    bool enabled = false;
    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    quint16 port = 8443;
    bool tls = true;
    int sessionSeconds = 3600;
    int maxConnections = 64;
    int requestTimeoutMs = 10000;
    int loginDelayMs = 1000;
    int loginDelayMaxMs = 60000;

    // The settings of `profile`; problems go to `problems` (one line each), the value keeping its default.
    // Plain HTTP on an address beyond loopback is refused: TLS stays on.
    static RemoteSettings read(const platform::DeviceProfile& profile, QStringList* problems);

    bool listensBeyondLoopback() const { return !address.isLoopback(); }
};
