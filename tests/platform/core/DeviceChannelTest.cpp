// Driver device handles: opening, framed exchanges, replies outside the protocol, a peer that goes
// away, and several threads on one handle.
#include "platform/core/DeviceChannel.h"

#include "support/RecordingDevice.h"
#include "support/TempDevice.h"

#include <array>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace platform;

namespace {

// Sends requests through device handles to a RecordingDevice, which plays the driver: it records
// what arrives and answers with a prepared reply, a refusal, raw bytes or nothing. The tests
// compare what the caller gets with what was recorded. A refusal leaves the handle usable, while a
// malformed reply or a lost connection makes later requests fail before they reach the driver.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b.append(static_cast<char>(v));
    return b;
}

class Channel : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the driver is listening when
    // openDevice runs, and the destructor closes the handle while driver and device still exist.
    TempDevice device;
    RecordingDevice driver{{QStringLiteral("PRN1")}};
    DeviceHandle handle = openDevice(QStringLiteral("PRN1:"));

    ~Channel() override { closeDevice(handle); }

    // Answers every request with these raw bytes.
    void replyRaw(const QByteArray& raw) {
        // The bytes are captured by value because the responder runs after this call has returned.
        driver.setResponder([raw](const RecordingDevice::Request&) { return std::optional(raw); });
    }
    // Sends no input and offers room for four bytes; the null last argument means that the caller
    // does not want the returned count.
    bool ask(std::array<quint8, 4>& out) {
        return deviceIoControl(handle, 0x00186038, nullptr, 0, out.data(), out.size(), nullptr);
    }
};

// Stands outside the fixture because the first check needs a device on which no driver listens
// yet.
TEST(DeviceChannelOpen, NeedsADeviceNameAndADriverListening) {
    TempDevice device;
    EXPECT_EQ(openDevice(QStringLiteral("PRN1:")), kInvalidDeviceHandle) << "nothing listens";
    RecordingDevice driver{{QStringLiteral("PRN1")}};
    for (const char* bad : {"PRN1", "../PRN1:", "PR/1:", "", "PRN12:"})
        EXPECT_EQ(openDevice(QString::fromLatin1(bad)), kInvalidDeviceHandle) << bad;
    // The case of the name does not matter: prn1: reaches the driver registered as PRN1.
    const DeviceHandle h = openDevice(QStringLiteral("prn1:"));
    EXPECT_NE(h, kInvalidDeviceHandle);
    EXPECT_TRUE(closeDevice(h));
    // A closed handle is refused by a second close and by a request alike.
    EXPECT_FALSE(closeDevice(h));
    EXPECT_FALSE(deviceIoControl(h, 1, nullptr, 0, nullptr, 0, nullptr));
}

TEST_F(Channel, ExchangeCarriesCodeInputAndOutput) {
    driver.answerWith(0x00186104, bytes({9, 8, 7}));
    const std::array<quint8, 2> in{0xAB, 0xCD};
    // The 0xEE filler shows which bytes the answer wrote: three of the four here.
    std::array<quint8, 4> out{0xEE, 0xEE, 0xEE, 0xEE};
    quint32 returned = 99;
    ASSERT_TRUE(deviceIoControl(handle, 0x00186104, in.data(), in.size(), out.data(), out.size(), &returned));
    EXPECT_EQ(returned, 3u);
    EXPECT_EQ(out, (std::array<quint8, 4>{9, 8, 7, 0xEE})) << "a shorter answer leaves the rest";
    const auto sent = driver.requests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].code, 0x00186104u);
    EXPECT_EQ(sent[0].input, bytes({0xAB, 0xCD}));
    // The request carries the size of the caller's buffer, 4, not the length of the answer, 3.
    EXPECT_EQ(sent[0].outputLength, 4u);

    quint32 written = 0;
    EXPECT_TRUE(writeDevice(handle, in.data(), in.size(), &written));
    EXPECT_EQ(written, 2u);
    EXPECT_EQ(driver.requests().last().kind, FrameKind::Write);
}

TEST_F(Channel, FailureLeavesTheOutputAsItWas) {
    driver.answerFailure();
    std::array<quint8, 4> out{5, 5, 5, 5};
    quint32 returned = 99;
    EXPECT_FALSE(deviceIoControl(handle, 0x00186038, nullptr, 0, out.data(), out.size(), &returned));
    EXPECT_EQ(out, (std::array<quint8, 4>{5, 5, 5, 5}));
    // The count is reset to zero on failure although the buffer is left alone.
    EXPECT_EQ(returned, 0u);
    EXPECT_TRUE(ask(out) == false) << "the handle still works, the driver still refuses";
    EXPECT_EQ(driver.requests().size(), 2);
}

TEST_F(Channel, ReplyOutsideTheProtocolFailsAndBreaksTheHandle) {
    struct Bad {
        const char* what;
        QByteArray raw;
        bool dies = false; // the driver closes the connection after the reply
    };
    const QByteArray longer = RecordingDevice::reply(true, 8, QByteArray(8, 'x'));
    // These 12 bytes announce four bytes of data, but the case below sends just two. The driver
    // then has to close the connection, so that the reader meets its end instead of waiting for
    // the rest.
    const QByteArray header = RecordingDevice::reply(true, 4, QByteArray(4, 'x')).left(12);
    QByteArray badResult = RecordingDevice::reply(true, 4, QByteArray(4, 'x'));
    // The first byte of a reply is the result, for which 0 and 1 are the valid values.
    badResult[0] = 2;
    const QByteArray countTooBig = RecordingDevice::reply(true, 5, QByteArray(4, 'x'));
    for (const Bad& bad :
         {Bad{"longer than the buffer", longer}, Bad{"shorter than announced", header + "xy", true},
          Bad{"result not 0 or 1", badResult}, Bad{"count beyond the output", countTooBig}}) {
        SCOPED_TRACE(bad.what);
        // Each case breaks its handle, so the next one needs a new connection.
        closeDevice(handle);
        handle = openDevice(QStringLiteral("PRN1:"));
        replyRaw(bad.raw);
        driver.closeAfterReply(bad.dies);
        std::array<quint8, 4> out{5, 5, 5, 5};
        EXPECT_FALSE(ask(out));
        EXPECT_EQ(out, (std::array<quint8, 4>{5, 5, 5, 5}));
        // The record is emptied and the driver answers normally again, so a second failure with no
        // recorded request can come just from the handle.
        driver.clear();
        driver.setResponder({});
        driver.closeAfterReply(false);
        EXPECT_FALSE(ask(out)) << "a broken handle stays broken";
        EXPECT_TRUE(driver.requests().isEmpty());
    }
}

TEST_F(Channel, PeerThatGoesAwayFailsThePendingAndEveryLaterRequest) {
    // An empty optional means that the driver takes the request and sends no reply.
    driver.setResponder([](const RecordingDevice::Request&) { return std::optional<QByteArray>(); });
    std::array<quint8, 4> out{};
    EXPECT_FALSE(ask(out));
    driver.setResponder({});
    EXPECT_FALSE(ask(out));
    // The second request failed without reaching the driver, so one is recorded.
    EXPECT_EQ(driver.requests().size(), 1);
}

TEST_F(Channel, RequestsFromSeveralThreadsDoNotInterleave) {
    // Echoes the input, so each thread can recognise its own answer.
    driver.setResponder([](const RecordingDevice::Request& r) {
        return std::optional(RecordingDevice::reply(true, static_cast<quint32>(r.input.size()), r.input));
    });
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                std::array<quint8, 64> in, out{};
                // Gives each thread its own range of values, 0 to 49 for the first and 150 to 199
                // for the last, all within a byte. A reply delivered to the wrong thread therefore
                // shows up as a mismatch.
                in.fill(static_cast<quint8>(t * 50 + i % 50));
                if (!deviceIoControl(handle, 1, in.data(), in.size(), out.data(), out.size(), nullptr) ||
                    in != out)
                    ++mismatches;
            }
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST_F(Channel, SizesBeyondTheFrameLimitAreRefusedWithoutSending) {
    // One byte over the limit, tried as control input and as a plain write.
    std::vector<quint8> big(kMaxFrameLength + 1);
    EXPECT_FALSE(
        deviceIoControl(handle, 1, big.data(), static_cast<quint32>(big.size()), nullptr, 0, nullptr));
    EXPECT_FALSE(writeDevice(handle, big.data(), static_cast<quint32>(big.size()), nullptr));
    EXPECT_TRUE(driver.requests().isEmpty());
}

} // namespace
