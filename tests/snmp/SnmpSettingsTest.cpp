// The [snmp] section of the device profile and the master agent's lines made from it.
#include "snmp/SnmpSettings.h"

#include "support/TempDevice.h"

#include <gtest/gtest.h>

using namespace snmp;

namespace {

// Runs profile text through SnmpSettings::from and checks which values are taken and what
// masterConfig makes of them. settingsOf puts the section into a temporary device, loads that
// device's profile and returns the settings, or nothing and a reason in error. The device is gone
// when it returns, so the tests work on the settings alone.
std::optional<SnmpSettings> settingsOf(const QString& section, QString& error) {
    const TempDevice device(QStringLiteral("[snmp]\n") + section);
    return SnmpSettings::from(platform::DeviceProfile::load(device.dir()), error);
}

} // namespace

TEST(SnmpSettings, ValuesAndWhatIsRefused) {
    // Names end up in lines of snmpd.conf, where a space, a quote or a # would change the meaning;
    // such names are refused. The long user has 33 characters. The refresh time is accepted at 200
    // and refused at 199 and 60001, and the listen address needs its udp: prefix.
    const struct {
        const char* section;
        bool accepted;
    } cases[] = {
        {"", true},
        {"enabled = 1\nuser = fleet.mon_1\n", true},
        {"community = pub-lic\n", true},
        {"listen = udp:[::1]:1161\n", true},
        {"refresh_ms = 200\n", true},
        {"refresh_ms = 199\n", false},
        {"refresh_ms = 60001\n", false},
        {"refresh_ms = often\n", false},
        {"user = two words\n", false},
        {"user = name\"quote\n", false},
        {"community = a#b\n", false},
        {"user = abcdefghijklmnopqrstuvwxyz0123456\n", false},
        {"listen = 127.0.0.1:161\n", false},
        {"listen = udp:127.0.0.1:161 extra\n", false},
        {"agentx_socket = /run/a b\n", false},
    };
    for (const auto& c : cases) {
        QString error;
        const std::optional<SnmpSettings> s = settingsOf(QString::fromLatin1(c.section), error);
        EXPECT_EQ(s.has_value(), c.accepted) << c.section;
        EXPECT_EQ(error.isEmpty(), c.accepted) << c.section;
    }
}

TEST(SnmpSettings, OffUnlessEnabledIsOne) {
    // The first entry names std::pair, which gives the bare braces after it their type. The value
    // yes is accepted but does not switch the agent on; reading through -> needs an accepted
    // section.
    for (const auto& [section, enabled] : {std::pair{"", false},
                                           {"enabled = 0\n", false},
                                           {"enabled = yes\n", false},
                                           {"enabled = 1\n", true}}) {
        QString error;
        EXPECT_EQ(settingsOf(QString::fromLatin1(section), error)->enabled, enabled) << section;
    }
}

TEST(SnmpSettings, MasterConfigGivesTheUserReadOnlyAccessToThePrinterOnly) {
    QString error;
    const std::optional<SnmpSettings> s = settingsOf(
        QStringLiteral("user = fleetmon\ncommunity = public\nagentx_socket = run/agentx\n"), error);
    ASSERT_TRUE(s);
    const QString config = s->masterConfig(error);
    EXPECT_TRUE(config.contains(u"rouser -s usm fleetmon priv -V qmtprinter\n")) << config.toStdString();
    // the user is preferred: no community beside it
    EXPECT_FALSE(config.contains(u"community")) << config.toStdString();
    EXPECT_FALSE(config.contains(u"rwuser")) << config.toStdString();
    // The line has to carry the path the settings hold, so that master and subagent meet at one
    // socket.
    EXPECT_TRUE(config.contains(QStringLiteral("agentXSocket %1\n").arg(s->agentxSocket)));
    EXPECT_TRUE(s->agentxSocket.endsWith(u"/run/agentx"));
    EXPECT_TRUE(QDir::isAbsolutePath(s->agentxSocket));
    // The line end belongs to the match: without it .1.3.6.1.2.1.43 would also be found in a line
    // for a narrower subtree.
    for (const char* subtree : {".1.3.6.1.2.1.1\n", ".1.3.6.1.2.1.25.3\n", ".1.3.6.1.2.1.43\n"})
        EXPECT_TRUE(
            config.contains(QStringLiteral("view qmtprinter included %1").arg(QLatin1String(subtree))));

    const std::optional<SnmpSettings> community = settingsOf(QStringLiteral("community = fleet\n"), error);
    EXPECT_TRUE(community->masterConfig(error).contains(u"rocommunity fleet default -V qmtprinter\n"));

    const std::optional<SnmpSettings> nobody = settingsOf(QStringLiteral("enabled = 1\n"), error);
    // Such a profile loads; only asking for the master's lines fails, with no text and a reason in
    // error.
    EXPECT_EQ(nobody->masterConfig(error), QString());
    EXPECT_FALSE(error.isEmpty());
}
