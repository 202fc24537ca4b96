// Reading the remote service's section of the device profile.
#include "remote/RemoteSettings.h"

#include <QStringList>

namespace {

// Reads single keys of [remote]. flag() and number() leave the caller's variable alone when the
// key is empty or its value is bad, so what the variable held before is the default. It keeps a
// reference to the profile and must not outlive it.
class SectionReader {
public:
    SectionReader(const platform::DeviceProfile& profile, QStringList* problems)
        : m_profile(profile), m_problems(problems) {}

    QString text(const char* key) const {
        return m_profile.setting(QStringLiteral("remote"), QLatin1StringView(key)).trimmed();
    }

    void flag(const char* key, bool& value) const {
        // Lower case here lets "True" and "ON" pass as well.
        const QString v = text(key).toLower();
        if (v.isEmpty())
            return;
        if (v == u"true" || v == u"on" || v == u"yes" || v == u"1")
            value = true;
        else if (v == u"false" || v == u"off" || v == u"no" || v == u"0")
            value = false;
        else
            problem(key, v, QStringLiteral("true or false"));
    }

    void number(const char* key, int& value, int low, int high) const {
        const QString v = text(key);
        if (v.isEmpty())
            return;
        bool ok = false;
        const int n = v.toInt(&ok);
        // toInt() also fails on a number too large for an int. "70000" for the port parses, but
        // lies above 65535, so 8443 stays and the problem names "0 to 65535".
        if (ok && n >= low && n <= high)
            value = n;
        else
            problem(key, v, QStringLiteral("%1 to %2").arg(low).arg(high));
    }

    // `wanted` completes the phrase "is not ...". Without a list the problem is dropped, but the
    // default still applies.
    void problem(const char* key, const QString& value, const QString& wanted) const {
        if (m_problems)
            m_problems->append(
                QStringLiteral("platform.ini: [remote] %1 \"%2\" is not %3; the default applies")
                    .arg(QLatin1StringView(key), value, wanted));
    }

private:
    const platform::DeviceProfile& m_profile;
    QStringList* m_problems;
};

} // namespace

RemoteSettings RemoteSettings::read(const platform::DeviceProfile& profile, QStringList* problems) {
    RemoteSettings s;
    const SectionReader reader(profile, problems);
    reader.flag("enabled", s.enabled);
    reader.flag("tls", s.tls);
    const QString address = reader.text("address");
    if (!address.isEmpty()) {
        QHostAddress parsed;
        if (parsed.setAddress(address))
            s.address = parsed;
        else
            reader.problem("address", address, QStringLiteral("an IPv4 or IPv6 address"));
    }
    // number() fills an int, so the port takes a detour; its range makes the cast back to 16 bits
    // lossless.
    int port = s.port;
    reader.number("port", port, 0, 65535);
    s.port = static_cast<quint16>(port);
    reader.number("session_seconds", s.sessionSeconds, 1, 7 * 24 * 3600);
    reader.number("max_connections", s.maxConnections, 8, 4096);
    reader.number("request_timeout_ms", s.requestTimeoutMs, 100, 600000);
    reader.number("login_delay_ms", s.loginDelayMs, 0, 60000);
    reader.number("login_delay_max_ms", s.loginDelayMaxMs, 0, 3600000);
    // Keeps the upper limit from falling below the first wait: a delay of 5000 with a maximum of
    // 2000 gives 5000 for both.
    if (s.loginDelayMaxMs < s.loginDelayMs)
        s.loginDelayMaxMs = s.loginDelayMs;
    if (!s.tls && s.listensBeyondLoopback()) {
        reader.problem("tls", QStringLiteral("false"),
                       QStringLiteral("allowed on %1, which is not a loopback address").arg(address));
        s.tls = true;
    }
    return s;
}
