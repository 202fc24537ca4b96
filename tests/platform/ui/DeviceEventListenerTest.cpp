// The device event listener: its folder and socket only for this user, messages delivered to the open
// screen like the udev monitor's, and malformed, silent or surplus connections refused without harm and
// without keeping senders out.
#include "platform/ui/DeviceEventListener.h"

#include "EveryControlDlg.h"
#include "platform/core/DeviceEventSender.h"
#include "support/ScreenHarness.h"
#include "support/TempDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using platform::DeviceEventMessage;
using platform::DeviceEventReply;
using platform::ui::DeviceChange;
using platform::ui::DeviceEventListener;

namespace {

// Runs the UI thread's events until `ready` holds, for at most a generous while.
template <class Ready>
bool processEventsUntil(Ready ready) {
    // The steady clock does not follow changes of the system time, so the 30 seconds hold. A
    // condition that already holds returns true before any event is processed.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        // This call returns as soon as nothing is pending, so the sleep keeps the loop from using
        // up a processor while another thread works on the answer.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

mode_t modeOf(const QString& path) {
    // The mode comes back with its file type bits, so a comparison with S_IFDIR | 0700 checks the
    // kind and the permissions together. A failed lstat gives 0, which the tests read as "not
    // there"; a symbolic link would show as itself, not as its target.
    struct stat st {};
    return ::lstat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_mode : 0;
}

// A connection that sends nothing.
int connectSilently(const QString& path) {
    // The zeroed address supplies the null byte after the copied path. The copy takes the path's
    // whole length, so the path must be shorter than sun_path.
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = path.toLocal8Bit();
    std::memcpy(addr.sun_path, p.constData(), static_cast<std::size_t>(p.size()));
    // A SOCK_SEQPACKET socket keeps message boundaries: one send arrives as one message. The
    // caller owns the returned descriptor and closes it; -1 stands for a failed socket as well as
    // a failed connect.
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Each test makes its own listener on the socket path held here. The listener is served by this
// thread's events, so a test has to process events before a sender gets its reply.
class DeviceEventListenerTest : public ::testing::Test {
protected:
    // Sends `bytes` from another thread while this one serves the listener.
    DeviceEventReply exchange(const QByteArray& bytes) const {
        // The sender waits for its reply, which this thread has to produce by serving the
        // listener. Called directly here, it would hold up the very events it waits for.
        auto reply = std::async(std::launch::async,
                                [this, bytes] { return platform::sendDeviceEventMessage(socket, bytes); });
        EXPECT_TRUE(processEventsUntil(
            [&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        // get() waits for the sending thread, so its use of the fixture's socket path has ended
        // when this returns.
        return reply.get();
    }
    DeviceEventReply send(const DeviceEventMessage& message) const {
        return exchange(platform::encodeDeviceEventMessage(message));
    }

    // Members are initialised in the order of their declaration: the device folder has to exist
    // before the socket path is asked for.
    TempDevice device;
    ScreenHarness harness;
    const QString socket = platform::deviceEventSocketPath();
    QList<DeviceChange> delivered;
    // It keeps a pointer to the fixture. The listeners are locals of the test bodies and are gone
    // before the fixture is.
    const DeviceEventListener::Deliver record = [this](const DeviceChange& c) { delivered << c; };
};

TEST_F(DeviceEventListenerTest, OnlyThisUserCanOpenTheSocket) {
    {
        // The inner block ends this listener's life, so that the check after it sees what its
        // destructor leaves behind.
        const DeviceEventListener listener(socket, record);
        ASSERT_TRUE(listener.isListening());
        EXPECT_EQ(modeOf(device.dir() + "/run/usb"), S_IFDIR | 0700);
        EXPECT_EQ(modeOf(socket), S_IFSOCK | 0600);
    }
    EXPECT_EQ(modeOf(socket), 0u) << "removed when listening ends";

    // A folder left open to others is closed again; a stale file at the socket's name is replaced.
    ASSERT_EQ(::chmod(QFile::encodeName(device.dir() + "/run/usb").constData(), 0755), 0);
    QFile stale(socket);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    const DeviceEventListener again(socket, record);
    ASSERT_TRUE(again.isListening());
    EXPECT_EQ(modeOf(device.dir() + "/run/usb"), S_IFDIR | 0700);
    EXPECT_EQ(modeOf(socket), S_IFSOCK | 0600);
    // The mode alone does not show that the replaced socket works; a message accepted through it
    // does.
    EXPECT_EQ(send({DeviceEventMessage::kArrival, 3, QStringLiteral("COM5")}), DeviceEventReply::Accepted);
}

TEST_F(DeviceEventListenerTest, MessagesArriveAsBroadcastRecords) {
    const DeviceEventListener listener(socket, record);
    ASSERT_TRUE(listener.isListening());
    EXPECT_EQ(send({DeviceEventMessage::kArrival, 3, QStringLiteral("COM5")}), DeviceEventReply::Accepted);
    // A message of type 5 has no name, and its expected record below is built from an empty one.
    EXPECT_EQ(send({DeviceEventMessage::kArrival, 5, {}}), DeviceEventReply::Accepted);
    EXPECT_EQ(send({DeviceEventMessage::kRemoveComplete, 3, QStringLiteral("COM5")}),
              DeviceEventReply::Accepted);
    ASSERT_EQ(delivered.size(), 3);
    EXPECT_EQ(delivered[0].event, DeviceChange::kArrival);
    EXPECT_EQ(delivered[0].record, platform::ui::deviceBroadcastRecord(3, QStringLiteral("COM5")));
    EXPECT_EQ(delivered[1].event, DeviceChange::kArrival);
    EXPECT_EQ(delivered[1].record, platform::ui::deviceBroadcastRecord(5, {}));
    EXPECT_EQ(delivered[2].event, DeviceChange::kRemoveComplete);
    EXPECT_EQ(delivered[2].record, platform::ui::deviceBroadcastRecord(3, QStringLiteral("COM5")));
}

TEST_F(DeviceEventListenerTest, TheOpenScreenGetsThemLikeAnyDeviceChange) {
    ASSERT_TRUE(harness.useLanguage(ScreenHarness::testLibraryFolder(), "TST_"));
    // Without a function to deliver to, the listener passes the change to the open screen, whose
    // handler notes it in dlg.events.
    const DeviceEventListener listener(socket);
    ASSERT_TRUE(listener.isListening());
    EveryControlDlg dlg;
    harness.whenOpened(EveryControlDlg::IDD, [&](platform::ui::Dialog& d) {
        EXPECT_EQ(send({DeviceEventMessage::kArrival, 3, QStringLiteral("COM5")}),
                  DeviceEventReply::Accepted);
        EXPECT_EQ(send({DeviceEventMessage::kRemoveComplete, 5, {}}), DeviceEventReply::Accepted);
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
    // Each entry ends with the record's size in bytes: 12 for the three leading numbers, plus 10
    // for "COM5" and its terminator at two bytes a character, makes 22. The record without a name
    // stays at 12.
    EXPECT_EQ(dlg.events, (QStringList{"device 8000 22", "device 8004 12"}));
}

TEST_F(DeviceEventListenerTest, MalformedMessagesAreRefusedWithoutHarm) {
    const DeviceEventListener listener(socket, record);
    ASSERT_TRUE(listener.isListening());
    // The two altered copies keep the length of this message and differ from it in one byte each.
    // Byte 8 becomes 5, one more than the four characters of "COM5".
    const QByteArray valid = platform::encodeDeviceEventMessage({DeviceEventMessage::kArrival, 3, "COM5"});
    QByteArray otherEvent = valid;
    otherEvent[0] = '\x01';
    QByteArray longerName = valid;
    longerName[8] = '\x05';
    const QByteArray malformed[] = {
        {}, valid.left(11), valid.chopped(1), otherEvent, longerName, valid + QByteArray(300, 'x'),
    };
    for (const QByteArray& bytes : malformed)
        EXPECT_EQ(exchange(bytes), DeviceEventReply::Refused) << bytes.toHex().constData();
    EXPECT_TRUE(delivered.isEmpty());
    // The same listener still has to serve a good message after the refusals, and the count of one
    // shows that nothing was delivered for them.
    EXPECT_EQ(exchange(valid), DeviceEventReply::Accepted);
    EXPECT_EQ(delivered.size(), 1);
}

// True when the listener has answered `fd` (or closed it); the answer's bytes go to `answer`.
bool answered(int fd, QByteArray& answer) {
    char bytes[8];
    // MSG_DONTWAIT makes recv fail at once while there is no answer, so the caller can go on
    // processing events. A closed connection gives 0 bytes and an empty answer, which the callers'
    // comparison with four bytes then reports.
    const ssize_t n = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
    if (n >= 0)
        answer = QByteArray(bytes, n);
    return n >= 0;
}

// Silent connections, as many as may wait and opened again as they are answered, keep no sender out;
// each is answered with a refusal, either to make room or after a short while.
TEST_F(DeviceEventListenerTest, SilentConnectionsNeitherKeepSendersOutNorLinger) {
    const DeviceEventListener listener(socket, record);
    ASSERT_TRUE(listener.isListening());
    QList<int> silent;
    // Each round adds eight silent connections to those still unanswered and then sends one real
    // message, so four rounds must end with four deliveries.
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 8; ++i) {
            silent << connectSilently(socket);
            ASSERT_GE(silent.last(), 0);
        }
        EXPECT_EQ(send({DeviceEventMessage::kArrival, 3, QStringLiteral("COM5")}), DeviceEventReply::Accepted)
            << round;
        // Answered connections are closed and dropped from the list; the others stay open and add
        // to the load of the next round.
        silent.removeIf([](int fd) {
            QByteArray answer;
            if (!answered(fd, answer))
                return false;
            EXPECT_EQ(answer, QByteArray(4, '\0'));
            ::close(fd);
            return true;
        });
    }
    EXPECT_EQ(delivered.size(), 4);
    // No new sender pushes these out any more, so their refusal has to come from the listener
    // itself while events are processed.
    for (const int fd : silent) {
        QByteArray answer;
        EXPECT_TRUE(processEventsUntil([&] { return answered(fd, answer); }));
        EXPECT_EQ(answer, QByteArray(4, '\0'));
        ::close(fd);
    }
}

// A sender that connects and only then sends is served like one whose message is there at once.
TEST_F(DeviceEventListenerTest, AMessageSentAfterTheConnectionIsServed) {
    const DeviceEventListener listener(socket, record);
    const int fd = connectSilently(socket);
    ASSERT_GE(fd, 0);
    // These passes give the listener time to take up the connection while there is nothing to read
    // on it yet.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    const QByteArray message =
        platform::encodeDeviceEventMessage({DeviceEventMessage::kArrival, 3, QStringLiteral("COM6")});
    // With MSG_NOSIGNAL, a connection the listener had already closed makes send fail here instead
    // of ending the test program with SIGPIPE.
    ASSERT_EQ(::send(fd, message.constData(), static_cast<std::size_t>(message.size()), MSG_NOSIGNAL),
              message.size());
    QByteArray answer;
    EXPECT_TRUE(processEventsUntil([&] { return answered(fd, answer); }));
    // The size is given because the reply contains null bytes, at which a plain string literal
    // would end. Accepted is 01 00 00 00, a refusal four zero bytes.
    EXPECT_EQ(answer, QByteArray("\x01\0\0\0", 4));
    EXPECT_EQ(delivered.size(), 1);
    ::close(fd);
}

} // namespace
