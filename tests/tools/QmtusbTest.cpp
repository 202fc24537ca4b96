// The qmtusb command, run as a user would: against a listener in this process, as another user, with
// bad arguments, and against the application that a device folder's start-up runs.
#include "platform/core/DeviceEventMessage.h"
#include "platform/ui/DeviceEventListener.h"
#include "support/TempDevice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::ui::deviceBroadcastRecord;
using platform::ui::DeviceChange;

namespace {

// Each test starts the built command as a child process on a temporary device folder and checks
// its exit status: 0 for sent, 1 for not delivered, 2 for bad usage. In the first four tests any
// listener lives in the test's own thread and appends what it receives to the fixture's list, so
// the command is awaited in a nested event loop; a blocking wait would leave the listener
// unserved. The last two tests put the real application in the listener's place and wait for its
// socket file before they send.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Used as group and as user ID, so the child shares neither with a test that runs as root.
constexpr uid_t kNobody = 65534;

class QmtusbTest : public ::testing::Test {
protected:
    // Runs the command while this thread's event loop serves the listener; `asNobody` runs it as the
    // unprivileged user.
    Outcome qmtusb(const QStringList& args, bool asNobody = false) const {
        QProcess p;
        if (asNobody)
            p.setChildProcessModifier([] {
                // Runs in the child between fork and exec. The order matters: once setuid() has
                // given up root, the process may no longer change its groups. _exit() ends the
                // child without running the exit handlers it inherited from the test, and 127 is
                // none of the statuses the tests expect.
                if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                    ::_exit(127);
            });
        QEventLoop loop;
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        // Bounds the wait at 60 seconds. A command still running then is not in the state
        // NotRunning, so its outcome below is -1, as it is after a crash.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        // The device option goes ahead of the case's arguments, so an empty list still runs the
        // command on this folder and tests a call without any mode.
        p.start(QStringLiteral(QMTUSB), QStringList{QStringLiteral("--device"), device.dir()} + args);
        loop.exec();
        return {p.exitStatus() == QProcess::NormalExit && p.state() == QProcess::NotRunning ? p.exitCode()
                                                                                            : -1,
                QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }
    QString socket() const { return platform::deviceEventSocketPath(); }

    // QCoreApplication keeps a reference to argc and the argv pointer for its whole life, so both
    // are static and outlive each fixture. The name is a writable array because argv takes char*.
    static inline int argc = 1;
    static inline char arg0[] = "tools_tests";
    static inline char* argv[] = {arg0, nullptr};
    // Declared first, so it exists before the other members and is destroyed after them; the event
    // loops and timers of the tests need it.
    QCoreApplication app{argc, argv};
    TempDevice device;
    // The listeners are locals of the test bodies and hold `this`; they are gone before this list
    // is destroyed.
    QList<DeviceChange> delivered;
};

TEST_F(QmtusbTest, SendsArrivalsAndRemovalsOfAnyTypeAndName) {
    const platform::ui::DeviceEventListener listener(socket(),
                                                     [this](const DeviceChange& c) { delivered << c; });
    ASSERT_TRUE(listener.isListening());
    // 63 characters are 126 bytes in UTF-8 and must pass, while 64 plain letters are refused in
    // the next test: the limit does not count UTF-8 bytes.
    const QString longest(63, u'\u00E9');
    struct Case {
        QStringList args;
        std::uint32_t event;
        QByteArray record;
    };
    // The type may be decimal or hexadecimal ("0x5" must give the record of 5) and reaches up to
    // 4294967295, which is 0xFFFFFFFF. Without a name the record carries an empty one, and "-x"
    // after the type has to arrive as a name, not be taken for an option.
    const Case cases[] = {
        {{"arrive", "3", "COM5"}, DeviceChange::kArrival, deviceBroadcastRecord(3, "COM5")},
        {{"arrive", "5"}, DeviceChange::kArrival, deviceBroadcastRecord(5, {})},
        {{"remove", "3", "COM5"}, DeviceChange::kRemoveComplete, deviceBroadcastRecord(3, "COM5")},
        {{"remove", "0x5"}, DeviceChange::kRemoveComplete, deviceBroadcastRecord(5, {})},
        {{"arrive", "2", "USB-Stick Gr\u00F6\u00DFe"},
         DeviceChange::kArrival,
         deviceBroadcastRecord(2, "USB-Stick Gr\u00F6\u00DFe")},
        {{"arrive", "0", longest}, DeviceChange::kArrival, deviceBroadcastRecord(0, longest)},
        {{"arrive", "4294967295", "-x"}, DeviceChange::kArrival, deviceBroadcastRecord(0xFFFFFFFF, "-x")},
    };
    for (const Case& c : cases) {
        const Outcome o = qmtusb(c.args);
        EXPECT_EQ(o.status, 0) << c.args.join(u' ').toStdString() << ": " << o.err.toStdString();
        // Stops the test here, because last() on an empty list is not allowed. Nothing waits any
        // longer for the record: it has to be in the list by the time the command has ended.
        ASSERT_FALSE(delivered.isEmpty()) << c.args.join(u' ').toStdString();
        EXPECT_EQ(delivered.last().event, c.event) << c.args.join(u' ').toStdString();
        EXPECT_EQ(delivered.last().record, c.record) << c.args.join(u' ').toStdString();
        // Without this a case that delivers nothing would be judged by the record of the case
        // before it.
        delivered.clear();
    }
}

TEST_F(QmtusbTest, BadArgumentsSendNothing) {
    const platform::ui::DeviceEventListener listener(socket(),
                                                     [this](const DeviceChange& c) { delivered << c; });
    // Covers names too long or with control characters, unknown modes and options, wrong argument
    // counts, and types that are not plain numbers. 4294967296 is one more than the largest type
    // sent in the test above.
    const QStringList cases[] = {
        {"arrive", "3", QString(64, u'x')},
        {"arrive", "3", "CO\tM5"},
        {"arrive", "3", "COM5\n"},
        {"plug", "3", "COM5"},
        {"arrive"},
        {"arrive", "3", "COM5", "more"},
        {"arrive", "-1"},
        {"arrive", "4294967296"},
        {"arrive", "3x"},
        {"arrive", " 3"},
        {"arrive", "+3"},
        {"arrive", "0x"},
        {},
        {"--bogus", "arrive", "3"},
    };
    for (const QStringList& args : cases) {
        const Outcome o = qmtusb(args);
        EXPECT_EQ(o.status, 2) << args.join(u' ').toStdString();
        EXPECT_FALSE(o.err.isEmpty()) << args.join(u' ').toStdString();
    }
    // Checked once for all cases, since a record sent by any of them would still be in the list.
    EXPECT_TRUE(delivered.isEmpty());
    EXPECT_EQ(qmtusb({"--help"}).status, 0);
    EXPECT_TRUE(qmtusb({"--help"}).out.startsWith("usage: qmtusb"));
    // Started directly because qmtusb() would pass the fixture's existing folder. The blocking
    // wait does no harm here: the command is expected to end at the missing folder, without
    // needing the listener.
    QProcess missing;
    missing.start(QStringLiteral(QMTUSB), {"--device", device.dir() + "/none", "arrive", "3"});
    missing.waitForFinished(60000);
    EXPECT_EQ(missing.exitCode(), 2);
}

TEST_F(QmtusbTest, WithoutARunningApplicationNothingIsDelivered) {
    const Outcome o = qmtusb({"arrive", "3", "COM5"});
    // The arguments are good, so the status is 1 for a failed delivery and not 2 for bad usage.
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.err.contains("no application listening")) << o.err.toStdString();
}

TEST_F(QmtusbTest, AnotherUserCannotSend) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the command as another user";
    const platform::ui::DeviceEventListener listener(socket(),
                                                     [this](const DeviceChange& c) { delivered << c; });
    ASSERT_TRUE(listener.isListening());
    // An ASSERT in a lambda returns from the lambda only: a failed chmod is recorded as a failure,
    // but the test body goes on.
    const auto chmod = [](const QString& path, mode_t mode) {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    };
    // Opens the two outer folders to everyone, so that the first refusal has to come from what
    // lies below them.
    chmod(device.dir(), 0755);
    chmod(device.dir() + "/run", 0755);

    // The folder keeps others out.
    Outcome o = qmtusb({"arrive", "3", "COM5"}, true);
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.err.contains("Permission denied")) << o.err.toStdString();

    // With the folder and the socket opened up, the listener still refuses a peer of another user.
    chmod(device.dir() + "/run/usb", 0755);
    // Connecting to a Unix socket takes write permission on its file. With 0666 the file modes no
    // longer stop the other user, which leaves the listener's own check of its peer.
    chmod(socket(), 0666);
    o = qmtusb({"arrive", "3", "COM5"}, true);
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.err.contains("refused")) << o.err.toStdString();
    EXPECT_TRUE(delivered.isEmpty());
    // The same command under the same modes gets through for the test's own user, so the refusal
    // above was about the user.
    EXPECT_EQ(qmtusb({"arrive", "3", "COM5"}).status, 0) << "the owner still can";
}

// Starts the application on the test's device folder, offscreen.
void startApplication(QProcess& application, const QString& deviceDir) {
    // Starts from the inherited environment, so the application keeps the search paths and
    // settings of the test run; only two variables are set on top.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QMT_DEVICE", deviceDir);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    application.setProcessEnvironment(env);
    application.start(QStringLiteral(QMT_APPLICATION), {});
}

// Waits until the started application has made its socket `socket`, or has ended.
void waitForSocket(QProcess& application, const QString& socket) {
    // Running out of time is not reported here; the callers notice it when they look for the
    // socket or send to it.
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(socket) && !deadline.hasExpired() && application.state() == QProcess::Running)
        QThread::msleep(20);
}

TEST_F(QmtusbTest, TheApplicationListensFromItsStartUp) {
    QProcess application;
    startApplication(application, device.dir());
    ASSERT_TRUE(application.waitForStarted(60000));
    waitForSocket(application, socket());
    ASSERT_TRUE(QFile::exists(socket())) << application.readAllStandardError().constData();

    const Outcome arrival = qmtusb({"arrive", "3", "COM5"});
    EXPECT_EQ(arrival.status, 0) << arrival.err.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(socket()).constData(), &st), 0);
    // The mask drops the file type bits and keeps the permission, set-ID and sticky bits, so the
    // socket must be readable and writable by its owner and carry no other bit.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(qmtusb({"remove", "5"}).status, 0);
    EXPECT_EQ(qmtusb({"arrive", "3", QString(64, u'x')}).status, 2);
    application.kill();
    // Waits for the killed process to be gone before the fixture goes.
    application.waitForFinished(60000);
}

// A second application on the same device folder would take the socket over and leave the first deaf
// once it ended; it is refused, with a message, and the first keeps listening. Ending the first by
// SIGTERM removes its socket.
TEST_F(QmtusbTest, OneApplicationPerDeviceFolderAndItsSocketGoesWithIt) {
    QProcess first;
    startApplication(first, device.dir());
    ASSERT_TRUE(first.waitForStarted(60000));
    // Settles which application holds the folder. Started any earlier, the second could win the
    // race and the first be the one refused.
    waitForSocket(first, socket());
    ASSERT_TRUE(QFile::exists(socket())) << first.readAllStandardError().constData();

    QProcess second;
    startApplication(second, device.dir());
    ASSERT_TRUE(second.waitForFinished(60000));
    // Rules out a crash, after which the exit code would mean nothing.
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(
        second.readAllStandardError().contains("another QMTDiagnostic already runs on this device folder"));
    EXPECT_EQ(qmtusb({"arrive", "3", "COM5"}).status, 0) << "the first still listens";

    // SIGKILL, as used in the other places, would give the application no chance to remove its
    // socket.
    first.terminate(); // SIGTERM
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_FALSE(QFile::exists(socket())) << "the socket went with the application";

    // The folder is free again.
    QProcess third;
    startApplication(third, device.dir());
    ASSERT_TRUE(third.waitForStarted(60000));
    // The old socket was seen to be gone, so one that appears now belongs to the third
    // application.
    waitForSocket(third, socket());
    EXPECT_EQ(qmtusb({"arrive", "3", "COM5"}).status, 0);
    third.kill();
    third.waitForFinished(60000);
}

} // namespace
