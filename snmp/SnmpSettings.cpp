// Reading the [snmp] section and writing the master agent's lines for it.
#include "snmp/SnmpSettings.h"

#include <QDir>
#include <QRegularExpression>

namespace snmp {
namespace {

// Reads the section from the device profile, checks it and writes the master agent's configuration
// text. `from` stops at the first value it refuses and reports it in `error`. masterConfig puts
// the strings into its lines without quoting, so it relies on settings that have passed through
// `from`.
bool isName(const QString& text) {
    static const QRegularExpression name(QStringLiteral(R"(\A[A-Za-z0-9._-]{1,32}\z)"));
    return name.match(text).hasMatch();
}

bool isTransportAddress(const QString& text) {
    // \A and \z tie the pattern to the whole text; with $ a trailing line break would still match
    // and could start a new configuration line.
    static const QRegularExpression address(
        QStringLiteral(R"(\A(udp|tcp|udp6|tcp6):[A-Za-z0-9.:\[\]]{1,64}\z)"));
    return address.match(text).hasMatch();
}

// The subtrees the user may read: the system group, the Host Resources device group, the Printer MIB.
constexpr const char* kViewSubtrees[] = {".1.3.6.1.2.1.1", ".1.3.6.1.2.1.25.3", ".1.3.6.1.2.1.43"};

} // namespace

std::optional<SnmpSettings> SnmpSettings::from(const platform::DeviceProfile& profile, QString& error) {
    SnmpSettings s;
    const auto value = [&](const char* key, const QString& fallback = {}) {
        return profile.setting(QStringLiteral("snmp"), QString::fromLatin1(key), fallback).trimmed();
    };
    s.enabled = value("enabled") == u"1";
    const QString socket = value("agentx_socket", QStringLiteral("/var/agentx/master"));
    // An absolute path stays as it is; a relative one such as run/master is placed under the
    // device folder.
    s.agentxSocket = QDir(profile.deviceDir).absoluteFilePath(socket);
    s.listen = value("listen", s.listen);
    s.user = value("user");
    s.community = value("community");
    bool ok = false;
    // toInt clears ok for text that is no number, so "abc" is refused by that flag.
    const int refresh = value("refresh_ms", QStringLiteral("1000")).toInt(&ok);
    if (!ok || refresh < 200 || refresh > 60000) {
        error = QStringLiteral("[snmp] refresh_ms must be a number from 200 to 60000");
        return std::nullopt;
    }
    s.refreshMs = refresh;
    if (!isTransportAddress(s.listen)) {
        error = QStringLiteral("[snmp] listen must be a transport address such as udp:127.0.0.1:161");
        return std::nullopt;
    }
    // Empty names pass here; only masterConfig needs one of the two.
    for (const QString* name : {&s.user, &s.community}) {
        if (!name->isEmpty() && !isName(*name)) {
            error = QStringLiteral("[snmp] user and community are 1 to 32 letters, digits, '.', '_' or '-'");
            return std::nullopt;
        }
    }
    // Checked after the path is made absolute, so a device folder with a space in its name is
    // refused as well.
    if (s.agentxSocket.contains(QRegularExpression(QStringLiteral(R"([\s"'#])")))) {
        error = QStringLiteral("[snmp] agentx_socket must not hold white space, quotes or '#'");
        return std::nullopt;
    }
    return s;
}

QString SnmpSettings::masterConfig(QString& error) const {
    if (user.isEmpty() && community.isEmpty()) {
        error = QStringLiteral("the device profile names no [snmp] user or community to read the printer");
        return {};
    }
    QString text =
        QStringLiteral("# The master agent's part for the printer's subagent, from the device profile.\n");
    text += QStringLiteral("agentaddress %1\nmaster agentx\nagentXSocket %2\nagentXPerms 0660 0750\n")
                .arg(listen, agentxSocket);
    // These lines add up to one view, and the access line below limits the reader to it through
    // -V.
    for (const char* subtree : kViewSubtrees)
        text += QStringLiteral("view qmtprinter included %1\n").arg(QLatin1String(subtree));
    // The user wins when both are set, and the community is then not written. "priv" asks for
    // authentication and encryption.
    if (!user.isEmpty())
        text += QStringLiteral("rouser -s usm %1 priv -V qmtprinter\n").arg(user);
    else
        text += QStringLiteral("rocommunity %1 default -V qmtprinter\n").arg(community);
    return text;
}

} // namespace snmp
