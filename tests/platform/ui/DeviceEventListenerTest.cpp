// The device event listener: its folder and socket only for this user, messages delivered to the open
// screen like the udev monitor's, and malformed, silent or surplus connections refused without harm.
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
    // The condition is tested before the deadline on each pass, so a condition that already holds
    // succeeds without processing any event.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents returns at once when nothing is pending, so this short sleep keeps the
        // loop from spinning while another thread works.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Returns type and permission bits together, so one comparison checks both. lstat does not follow
// a symbolic link, so a link in place of the folder or socket would show up as a link. 0 means
// that nothing could be read at the path, since an existing file has type bits set.
mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_mode : 0;
}

// A connection that sends nothing.
int connectSilently(const QString& path) {
    // The address starts zeroed because the copy below brings no terminator of its own.
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = path.toLocal8Bit();
    std::memcpy(addr.sun_path, p.constData(), static_cast<std::size_t>(p.size()));
    // A sequenced-packet socket is connected like a stream but keeps message boundaries, so one
    // send is one message for the receiver.
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    // The caller gets either a connected descriptor, which it must close, or -1 with nothing left
    // open.
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

class DeviceEventListenerTest : public ::testing::Test {
protected:
    // Sends `bytes` from another thread while this one serves the listener.
    DeviceEventReply exchange(const QByteArray& bytes) const {
        // The listener is served by this thread's event loop, so a send that waits for its reply
        // here would keep that reply from coming. The bytes are captured by value for the other
        // thread.
        auto reply = std::async(std::launch::async,
                                [this, bytes] { return platform::sendDeviceEventMessage(socket, bytes); });
        // A wait of zero seconds only polls the future, which leaves this thread free to process
        // the listener's events between polls.
        EXPECT_TRUE(processEventsUntil(
            [&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        // If the loop above gave up, this still blocks until the sender returns.
        return reply.get();
    }
    DeviceEventReply send(const DeviceEventMessage& message) const {
        return exchange(platform::encodeDeviceEventMessage(message));
    }

    TempDevice device;
    ScreenHarness harness;
    // Members are initialised in the order of declaration, so the path is asked for once the
    // temporary device exists. Moving this above the device would ask too early.
    const QString socket = platform::deviceEventSocketPath();
    QList<DeviceChange> delivered;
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
    // An ordinary file now occupies the socket's name, and binding a Unix socket to an existing
    // name fails, so the second listener can only listen once this file is gone.
    QFile stale(socket);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    const DeviceEventListener again(socket, record);
    ASSERT_TRUE(again.isListening());
    EXPECT_EQ(modeOf(device.dir() + "/run/usb"), S_IFDIR | 0700);
    EXPECT_EQ(modeOf(socket), S_IFSOCK | 0600);
    // The mode bits alone would not show that the new socket works, so a whole exchange goes
    // through it.
    EXPECT_EQ(send({DeviceEventMessage::kArrival, 3, QStringLiteral("COM5")}), DeviceEventReply::Accepted);
}

TEST_F(DeviceEventListenerTest, MessagesArriveAsBroadcastRecords) {
    const DeviceEventListener listener(socket, record);
    ASSERT_TRUE(listener.isListening());
    EXPECT_EQ(send({DeviceEventMessage::kArrival, 3, QStringLiteral("COM5")}), DeviceEventReply::Accepted);
    EXPECT_EQ(send({DeviceEventMessage::kArrival, 5, {}}), DeviceEventReply::Accepted);
    EXPECT_EQ(send({DeviceEventMessage::kRemoveComplete, 3, QStringLiteral("COM5")}),
              DeviceEventReply::Accepted);
    // No events are processed between the last reply and this check, so each message must have
    // been delivered by the time its sender had its answer.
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
    // Without a deliver function the listener passes messages to the open screen, which is what
    // this test checks.
    const DeviceEventListener listener(socket);
    ASSERT_TRUE(listener.isListening());
    EveryControlDlg dlg;
    harness.whenOpened(EveryControlDlg::IDD, [&](platform::ui::Dialog& d) {
        // This runs inside the screen's modal loop, and the exchange processes events in a nested
        // loop of its own until the reply is there.
        EXPECT_EQ(send({DeviceEventMessage::kArrival, 3, QStringLiteral("COM5")}),
                  DeviceEventReply::Accepted);
        EXPECT_EQ(send({DeviceEventMessage::kRemoveComplete, 5, {}}), DeviceEventReply::Accepted);
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
    // Each entry holds the event code in hexadecimal and the record's length: 12 + 5 * 2 = 22
    // bytes for "COM5" with its terminator, and 12 for a record without a name.
    EXPECT_EQ(dlg.events, (QStringList{"device 8000 22", "device 8004 12"}));
}

TEST_F(DeviceEventListenerTest, MalformedMessagesAreRefusedWithoutHarm) {
    const DeviceEventListener listener(socket, record);
    ASSERT_TRUE(listener.isListening());
    // The variants below come from this one message, each with a single defect: cut short, one
    // byte altered, or bytes appended. The same unaltered message must still pass at the end, so a
    // refusal cannot be blamed on the base.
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
    // Accepting a valid message after all the refusals shows that none of them stopped the
    // listener.
    EXPECT_EQ(exchange(valid), DeviceEventReply::Accepted);
    EXPECT_EQ(delivered.size(), 1);
}

TEST_F(DeviceEventListenerTest, SilentConnectionsNeitherBlockNorLinger) {
    const DeviceEventListener listener(socket, record);
    ASSERT_TRUE(listener.isListening());
    // The count must match the number of pending connections the listener allows. With fewer, the
    // send below would find a free place and be accepted.
    int silent[8];
    // These connects succeed without the event loop running, because the kernel completes them
    // into the listening socket's queue.
    for (int& fd : silent)
        ASSERT_GE(fd = connectSilently(socket), 0);
    // Every place for a pending connection is taken: one more is refused at once.
    EXPECT_EQ(send({DeviceEventMessage::kArrival, 3, QStringLiteral("COM5")}), DeviceEventReply::Refused);

    // The silent ones are answered with a refusal and closed after a while; then messages pass again.
    for (const int fd : silent) {
        // The buffer starts as 0xFF so that the zeros expected below can only have come from the
        // listener.
        std::uint8_t answer[4] = {0xFF, 0xFF, 0xFF, 0xFF};
        ssize_t n = -1;
        // With MSG_DONTWAIT, recv gives -1 while nothing has arrived, and the loop goes on. A
        // close without an answer would give 0, which ends the loop and then fails the check for 4
        // bytes.
        EXPECT_TRUE(
            processEventsUntil([&] { return (n = ::recv(fd, answer, sizeof answer, MSG_DONTWAIT)) >= 0; }));
        EXPECT_EQ(n, 4);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(answer), 4), QByteArray(4, '\0'));
        ::close(fd);
    }
    EXPECT_EQ(send({DeviceEventMessage::kArrival, 3, QStringLiteral("COM5")}), DeviceEventReply::Accepted);
    EXPECT_EQ(delivered.size(), 1);
}

} // namespace
