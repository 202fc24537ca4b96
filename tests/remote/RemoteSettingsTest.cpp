// The remote service's section of the device profile: defaults, each key, values out of range, and
// plain HTTP refused beyond loopback.
#include "remote/RemoteSettings.h"

#include "support/TempDevice.h"

#include <gtest/gtest.h>

namespace {

RemoteSettings read(const QString& section, QStringList* problems) {
    TempDevice device(QStringLiteral("[remote]\n") + section);
    return RemoteSettings::read(*platform::currentDevice(), problems);
}

TEST(RemoteSettings, DefaultsAreOffOnLoopbackWithTls) {
    QStringList problems;
    const RemoteSettings s = read(QString(), &problems);
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.address, QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(s.port, 8443);
    EXPECT_TRUE(s.tls);
    EXPECT_EQ(s.sessionSeconds, 3600);
    EXPECT_TRUE(problems.isEmpty());
}

TEST(RemoteSettings, EachKeyIsReadAndABadValueKeepsItsDefault) {
    struct Case {
        const char* text;
        bool problem;
        std::function<bool(const RemoteSettings&)> holds;
    };
    const Case cases[] = {
        {"enabled = true", false, [](const RemoteSettings& s) { return s.enabled; }},
        {"enabled = maybe", true, [](const RemoteSettings& s) { return !s.enabled; }},
        {"address = 192.0.2.7", false,
         [](const RemoteSettings& s) { return s.address == QHostAddress("192.0.2.7") && s.tls; }},
        {"address = ::", false, [](const RemoteSettings& s) { return s.listensBeyondLoopback(); }},
        {"address = printer.local", true,
         [](const RemoteSettings& s) { return s.address == QHostAddress(QHostAddress::LocalHost); }},
        {"port = 0", false, [](const RemoteSettings& s) { return s.port == 0; }},
        {"port = 65536", true, [](const RemoteSettings& s) { return s.port == 8443; }},
        {"port = 80x", true, [](const RemoteSettings& s) { return s.port == 8443; }},
        {"session_seconds = 0", true, [](const RemoteSettings& s) { return s.sessionSeconds == 3600; }},
        {"session_seconds = 900", false, [](const RemoteSettings& s) { return s.sessionSeconds == 900; }},
        {"max_connections = 3", true, [](const RemoteSettings& s) { return s.maxConnections == 64; }},
        {"request_timeout_ms = 2500", false,
         [](const RemoteSettings& s) { return s.requestTimeoutMs == 2500; }},
        {"login_delay_ms = 200\nlogin_delay_max_ms = 100", false,
         [](const RemoteSettings& s) { return s.loginDelayMs == 200 && s.loginDelayMaxMs == 200; }},
        {"tls = false", false, [](const RemoteSettings& s) { return !s.tls; }},
        {"tls = false\naddress = 0.0.0.0", true, [](const RemoteSettings& s) { return s.tls; }},
        {"tls = false\naddress = ::1", false, [](const RemoteSettings& s) { return !s.tls; }},
    };
    for (const Case& c : cases) {
        QStringList problems;
        const RemoteSettings s = read(QString::fromLatin1(c.text), &problems);
        EXPECT_TRUE(c.holds(s)) << c.text;
        EXPECT_EQ(!problems.isEmpty(), c.problem) << c.text << ": " << problems.join(u'|').toStdString();
    }
}

} // namespace
