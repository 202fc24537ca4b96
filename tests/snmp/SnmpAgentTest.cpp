// The subagent behind a real snmpd on loopback, against the driver stand-in: the printer's objects by
// numeric OID with snmpget and snmpwalk, the read-only user's access and nobody else's, the link followed
// as the stand-in stops and starts again, and the subagent off unless the profile enables it.
#include "support/EngineProcess.h"
#include "support/TempDevice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString kUser = QStringLiteral("fleetmon");
const QString kAuthPass = QStringLiteral("fleet-auth-pass");
const QString kPrivPass = QStringLiteral("fleet-priv-pass");

// A UDP port on 127.0.0.1 that nothing uses now.
int freeUdpPort() {
    // Port 0 in the zeroed address lets the kernel choose, and getsockname tells which port it
    // took. On failure the result stays -1, which SetUp refuses.
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

struct Answer {
    int exitCode = -1;
    QString output;
};

// Waits without a time limit, so the program has to end by itself; one that does not start gives
// -1 and no text. The error channel is merged in because the tests also look for messages, and the
// trimming lets a value be compared without its line end.
Answer run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(-1))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAll()).trimmed()};
}

class SnmpAgent : public ::testing::Test {
protected:
    // The order matters: the master needs the finished snmpd.conf, and the subagent starts only
    // once the master answers. A failed ASSERT in this body ends the setup; gtest then skips the
    // test but still runs TearDown.
    void SetUp() override {
        m_port = freeUdpPort();
        ASSERT_GT(m_port, 0);
        m_device = std::make_unique<TempDevice>(
            QStringLiteral("[snmp]\nenabled = 1\nagentx_socket = run/agentx\n"
                           "listen = udp:127.0.0.1:%1\nuser = %2\nrefresh_ms = 200\n")
                .arg(m_port)
                .arg(kUser));
        m_device->writeFile(QStringLiteral("store/Diagnostics_Results.txt"),
                            utf16le(QStringLiteral("QMT::SNMP7\r\n")));
        // One line for each kind of code, oldest first. The byte E9 is é in Latin-1, and the alert
        // test expects it served as UTF-8.
        m_device->writeFile(QStringLiteral("store/Error_Log.txt"),
                            "2026-05-04 10:38:09  E105  Ribbon broken or not loaded\n"
                            "2026-05-05 04:48:06  W020  Print head temp\xe9rature high\n"
                            "2026-05-06 03:54:28  I002  XY cutter re-homed\n");
        QDir(m_device->dir()).mkpath(QStringLiteral("engine"));
        // The first number is the life count that the tests expect, 1234.
        writeHostFile(QStringLiteral("engine/state.ini"), "[General]\nlifetime=\"1234,567890,12\"\n");
        ASSERT_TRUE(m_engine.start(m_device->dir()));

        m_env = QProcessEnvironment::systemEnvironment();
        // MIBS names the modules the net-snmp tools load; setting it here keeps the host's own
        // choice out of the printed text.
        m_env.insert(QStringLiteral("MIBS"), QString());
        // snmpd keeps its state here between runs, users made by createUser among it. A folder
        // inside the device keeps that apart from the host's own.
        m_env.insert(QStringLiteral("SNMP_PERSISTENT_DIR"), m_device->dir() + QStringLiteral("/snmp-state"));
        const Answer config =
            run(QStringLiteral(QMT_SNMP),
                {QStringLiteral("--device"), m_device->dir(), QStringLiteral("--master-config")}, m_env);
        ASSERT_EQ(config.exitCode, 0) << config.output.toStdString();
        // The user's keys as the maker makes them for the master, never in the device profile.
        writeHostFile(
            QStringLiteral("snmpd.conf"),
            (config.output +
             QStringLiteral("\ncreateUser %1 SHA-256 \"%2\" AES \"%3\"\n").arg(kUser, kAuthPass, kPrivPass))
                .toUtf8());
        startMaster();
        // The subagent connects at once when the master is there before it.
        ASSERT_TRUE(waitFor(QStringLiteral("1.3.6.1.2.1.1.2.0"), QStringLiteral(".1.3.6.1.4.1.8072.3.2.10")));
        m_agent.setProcessEnvironment(m_env);
        m_agent.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_agent.start(QStringLiteral(QMT_SNMP), {QStringLiteral("--device"), m_device->dir()});
        ASSERT_TRUE(m_agent.waitForStarted());
        // The subagent serves this object, so its value shows that it has registered with the
        // master and has made a reading.
        ASSERT_TRUE(waitFor(QStringLiteral("1.3.6.1.2.1.43.5.1.1.17.1"), QStringLiteral("\"SNMP7\"")));
    }

    // Runs after a failed SetUp too, so a process that never started is passed over by its state.
    // terminate() sends SIGTERM, and the wait for the end has no limit.
    void TearDown() override {
        for (QProcess* p : {&m_agent, &m_master}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                p->waitForFinished(-1);
            }
        }
        m_engine.stop();
    }

    // The folder must exist already, since QFile makes none. The file closes on return, so its
    // bytes are there for the process started next.
    void writeHostFile(const QString& relative, const QByteArray& bytes) const {
        QFile file(m_device->dir() + u'/' + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void startMaster() {
        m_master.setProcessEnvironment(m_env);
        m_master.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_master.setStandardOutputFile(QProcess::nullDevice());
        // -f keeps snmpd in the foreground, as a child that QProcess can end. -C with -c reads
        // this file and not the host's, -LE 4 logs warnings and worse to the error channel, and -I
        // -smux leaves the smux module out.
        m_master.start(QStringLiteral(QMT_SNMPD),
                       {QStringLiteral("-f"), QStringLiteral("-LE"), QStringLiteral("4"),
                        QStringLiteral("-C"), QStringLiteral("-I"), QStringLiteral("-smux"),
                        QStringLiteral("-c"), m_device->dir() + QStringLiteral("/snmpd.conf")});
        ASSERT_TRUE(m_master.waitForStarted());
    }

    // Authenticated and encrypted access, 3 s for an answer and one retry. -On, -Oe and -Oq print
    // numeric OIDs, enumerations as numbers, and values without type or equals sign; the expected
    // texts rely on that.
    QStringList v3(const QString& authPass = kAuthPass) const {
        return {QStringLiteral("-v3"),
                QStringLiteral("-l"),
                QStringLiteral("authPriv"),
                QStringLiteral("-u"),
                kUser,
                QStringLiteral("-a"),
                QStringLiteral("SHA-256"),
                QStringLiteral("-A"),
                authPass,
                QStringLiteral("-x"),
                QStringLiteral("AES"),
                QStringLiteral("-X"),
                kPrivPass,
                QStringLiteral("-t"),
                QStringLiteral("3"),
                QStringLiteral("-r"),
                QStringLiteral("1"),
                QStringLiteral("-On"),
                QStringLiteral("-Oe"),
                QStringLiteral("-Oq")};
    }
    QString target() const { return QStringLiteral("udp:127.0.0.1:%1").arg(m_port); }

    // snmpget's value of one object, as "-Oqv" prints it.
    Answer get(const QString& oid, const QStringList& options = {}) const {
        return run(QStringLiteral(QMT_SNMPGET),
                   v3() + options + QStringList{QStringLiteral("-Ov"), target(), oid}, m_env);
    }
    QStringList walk(const QString& oid) const {
        const Answer a = run(QStringLiteral(QMT_SNMPWALK),
                             v3() + QStringList{QStringLiteral("-Oa"), target(), oid}, m_env);
        // The error text becomes the only row, so a failed comparison shows it.
        if (a.exitCode != 0)
            return {a.output};
        // The walk ends where the user's view does: past the alert table, at the end of the Printer MIB.
        QStringList rows = a.output.split(u'\n', Qt::SkipEmptyParts);
        rows.removeIf(
            [](const QString& row) { return row.contains(u"No more variables left in this MIB View"); });
        return rows;
    }

    // Asks until the object reads `value` (the subagent refreshes every 200 ms); false after a minute.
    bool waitFor(const QString& oid, const QString& value) const {
        const QDeadlineTimer deadline(60000);
        QString last;
        while (!deadline.hasExpired()) {
            // A failed request counts as another value: its message does not match, and the loop
            // asks again until the time is up.
            last = get(oid).output;
            if (last == value)
                return true;
            QThread::msleep(100);
        }
        ADD_FAILURE() << oid.toStdString() << " still reads " << last.toStdString();
        return false;
    }

    int m_port = 0;
    // Declared before the processes, so it is destroyed after them.
    std::unique_ptr<TempDevice> m_device;
    EngineProcess m_engine{QStringLiteral(QMT_ENGINE_PATH)};
    QProcessEnvironment m_env;
    QProcess m_master;
    QProcess m_agent;
};

} // namespace

TEST_F(SnmpAgent, ServesThePrinterObjectsByNumericOid) {
    // The values are the tool's printed text: strings with their quotes, enumerations as numbers,
    // OIDs with a leading dot. The error state is asked in hex because its bytes are not text.
    const struct {
        const char* object;
        const char* oid;
        const char* value;
        QStringList options;
    } cases[] = {
        {"hrDeviceType", "1.3.6.1.2.1.25.3.2.1.2.1", ".1.3.6.1.2.1.25.3.1.5", {}},
        {"hrDeviceStatus running", "1.3.6.1.2.1.25.3.2.1.5.1", "2", {}},
        {"hrPrinterStatus idle", "1.3.6.1.2.1.25.3.5.1.1.1", "3", {}},
        {"hrPrinterDetectedErrorState none",
         "1.3.6.1.2.1.25.3.5.1.2.1",
         "\"00 00 \"",
         {QStringLiteral("-Ox")}},
        {"prtGeneralSerialNumber", "1.3.6.1.2.1.43.5.1.1.17.1", "\"SNMP7\"", {}},
        {"prtMarkerCounterUnit impressions", "1.3.6.1.2.1.43.10.2.1.3.1.1", "7", {}},
        {"prtMarkerLifeCount", "1.3.6.1.2.1.43.10.2.1.4.1.1", "1234", {}},
    };
    for (const auto& c : cases) {
        const Answer a = get(QString::fromLatin1(c.oid), c.options);
        EXPECT_EQ(a.exitCode, 0) << c.object;
        EXPECT_EQ(a.output, QString::fromLatin1(c.value)) << c.object;
    }
    const Answer description = get(QStringLiteral("1.3.6.1.2.1.25.3.2.1.3.1"));
    EXPECT_TRUE(description.output.startsWith(u'"') && description.output.size() > 2)
        << description.output.toStdString();
}

TEST_F(SnmpAgent, AlertTableHoldsTheNewestErrorLogLines) {
    // The walk goes column by column, 2 to 9, with three rows in each, so 24 lines. The last
    // number is the row, 1 for the oldest: E105 has severity 3 and training 5, W020 has 4 and 4,
    // I002 has 1 and 7.
    const QStringList rows = walk(QStringLiteral("1.3.6.1.2.1.43.18.1.1"));
    const QStringList expected = {
        ".1.3.6.1.2.1.43.18.1.1.2.1.1 3",
        ".1.3.6.1.2.1.43.18.1.1.2.1.2 4",
        ".1.3.6.1.2.1.43.18.1.1.2.1.3 1",
        ".1.3.6.1.2.1.43.18.1.1.3.1.1 5",
        ".1.3.6.1.2.1.43.18.1.1.3.1.2 4",
        ".1.3.6.1.2.1.43.18.1.1.3.1.3 7",
        ".1.3.6.1.2.1.43.18.1.1.4.1.1 5",
        ".1.3.6.1.2.1.43.18.1.1.4.1.2 5",
        ".1.3.6.1.2.1.43.18.1.1.4.1.3 5",
        ".1.3.6.1.2.1.43.18.1.1.5.1.1 -1",
        ".1.3.6.1.2.1.43.18.1.1.5.1.2 -1",
        ".1.3.6.1.2.1.43.18.1.1.5.1.3 -1",
        ".1.3.6.1.2.1.43.18.1.1.6.1.1 -2",
        ".1.3.6.1.2.1.43.18.1.1.6.1.2 -2",
        ".1.3.6.1.2.1.43.18.1.1.6.1.3 -2",
        ".1.3.6.1.2.1.43.18.1.1.7.1.1 1",
        ".1.3.6.1.2.1.43.18.1.1.7.1.2 1",
        ".1.3.6.1.2.1.43.18.1.1.7.1.3 1",
        ".1.3.6.1.2.1.43.18.1.1.8.1.1 \"E105 Ribbon broken or not loaded\"",
        // -Oa: a byte outside ASCII as a dot; the é is two bytes of UTF-8
        ".1.3.6.1.2.1.43.18.1.1.8.1.2 \"W020 Print head temp..rature high\"",
        ".1.3.6.1.2.1.43.18.1.1.8.1.3 \"I002 XY cutter re-homed\"",
        ".1.3.6.1.2.1.43.18.1.1.9.1.1 0:0:00:00.00",
        ".1.3.6.1.2.1.43.18.1.1.9.1.2 0:0:00:00.00",
        ".1.3.6.1.2.1.43.18.1.1.9.1.3 0:0:00:00.00",
    };
    EXPECT_EQ(rows, expected);
    // The dots above hide which bytes were served, so the hex form checks them. fromHex skips the
    // quotes and spaces of the printout.
    const Answer hex = get(QStringLiteral("1.3.6.1.2.1.43.18.1.1.8.1.2"), {QStringLiteral("-Ox")});
    EXPECT_EQ(QByteArray::fromHex(hex.output.toLatin1()),
              QStringLiteral("W020 Print head temp\u00e9rature high").toUtf8());
    // A new line becomes the newest row.
    QFile log(m_device->host(QStringLiteral("store/Error_Log.txt")));
    // The table is not full, so the three rows stay and the new line gets row 4. Closing the file
    // writes out its buffer before the wait begins.
    ASSERT_TRUE(log.open(QIODevice::Append));
    log.write("2026-05-07 02:09:22  E231  XY cutter axis Y did not reach home position\n");
    log.close();
    EXPECT_TRUE(waitFor(QStringLiteral("1.3.6.1.2.1.43.18.1.1.8.1.4"),
                        QStringLiteral("\"E231 XY cutter axis Y did not reach home position\"")));
}

TEST_F(SnmpAgent, OnlyTheReadOnlyUserReadsAndNothingIsWritten) {
    const QString serial = QStringLiteral("1.3.6.1.2.1.43.5.1.1.17.1");
    // Each case has to end with an error and without the serial number. The community request
    // waits 1 s with no retry, as a master that does not know the community sends no answer.
    const struct {
        const char* who;
        QString program;
        QStringList arguments;
    } cases[] = {
        {"wrong pass phrase", QStringLiteral(QMT_SNMPGET), v3(QStringLiteral("not-the-pass-phrase"))},
        {"community public",
         QStringLiteral(QMT_SNMPGET),
         {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"), QStringLiteral("-t"),
          QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("0")}},
        {"the user writing", QStringLiteral(QMT_SNMPSET), v3()},
    };
    for (const auto& c : cases) {
        QStringList arguments = c.arguments + QStringList{target(), serial};
        if (c.program == QStringLiteral(QMT_SNMPSET))
            arguments << QStringLiteral("s") << QStringLiteral("FORGED");
        const Answer a = run(c.program, arguments, m_env);
        EXPECT_NE(a.exitCode, 0) << c.who << ": " << a.output.toStdString();
        EXPECT_FALSE(a.output.contains(u"SNMP7")) << c.who;
    }
    // Asked last with the right keys: the value is unchanged, and the refusals did not come from
    // an agent that was down.
    EXPECT_EQ(get(serial).output, QStringLiteral("\"SNMP7\""));
}

TEST_F(SnmpAgent, FollowsThePrinterLink) {
    const QString status = QStringLiteral("1.3.6.1.2.1.25.3.2.1.5.1");
    const QString lifeCount = QStringLiteral("1.3.6.1.2.1.43.10.2.1.4.1.1");
    ASSERT_EQ(m_engine.stop(), 0);
    // 5 is down. This object is polled and the next ones are read once, so they have to change no
    // later than it does.
    EXPECT_TRUE(waitFor(status, QStringLiteral("5")));
    EXPECT_EQ(get(QStringLiteral("1.3.6.1.2.1.25.3.5.1.2.1"), {QStringLiteral("-Ox")}).output,
              QStringLiteral("\"02 00 \""));
    // The object is absent while the link is down, not 0; the tool prints this text in place of a
    // number.
    EXPECT_TRUE(get(lifeCount).output.contains(u"No Such Instance")) << get(lifeCount).output.toStdString();
    // The folder is the same as before, so the life count has to come back as 1234.
    ASSERT_TRUE(m_engine.start(m_device->dir()));
    EXPECT_TRUE(waitFor(status, QStringLiteral("2")));
    EXPECT_EQ(get(lifeCount).output, QStringLiteral("1234"));
}

// A plain TEST under another suite name, so no SetUp runs and no snmpd is needed; gtest does not
// let TEST and TEST_F share a suite.
TEST(SnmpAgentProfile, OffUnlessTheProfileEnablesIt) {
    const struct {
        const char* profile;
        QStringList arguments;
        // 0 when the subagent is off, 2 when a value in the profile is refused, 1 when the values
        // are accepted but give the master nobody to let in. A bad user name gives 2 even where
        // enabled is not set.
        int exitCode;
        const char* says;
    } cases[] = {
        {"", {}, 0, "SNMP is off"},
        {"[snmp]\nenabled = 0\nuser = fleetmon\n", {}, 0, "SNMP is off"},
        {"[snmp]\nenabled = 1\nrefresh_ms = 5\n", {}, 2, "refresh_ms"},
        {"[snmp]\nenabled = 1\n", {QStringLiteral("--master-config")}, 1, "no [snmp] user or community"},
        {"[snmp]\nuser = two words\n", {QStringLiteral("--master-config")}, 2, "user and community"},
    };
    for (const auto& c : cases) {
        const TempDevice device{QString::fromLatin1(c.profile)};
        const Answer a =
            run(QStringLiteral(QMT_SNMP), QStringList{QStringLiteral("--device"), device.dir()} + c.arguments,
                QProcessEnvironment::systemEnvironment());
        EXPECT_EQ(a.exitCode, c.exitCode) << c.profile;
        EXPECT_TRUE(a.output.contains(QLatin1String(c.says))) << c.profile << ": " << a.output.toStdString();
    }
}
