// Drivers that are alive but do not answer within the device's receive bound: the driver stand-in told
// to wait far longer before every answer, and a driver that stops in the middle of a reply.
#include "platform/core/DeviceChannel.h"
#include "printer/DriverRequests.h"
#include "support/EngineProcess.h"
#include "support/RecordingDevice.h"
#include "support/TempDevice.h"

#include <QElapsedTimer>
#include <array>
#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr int kBoundMs = 1000;
constexpr int kDelayMs = 8000;

TEST(DeviceChannelTimeout, ASilentDriverFailsTheRequestAfterTheBoundAndTheHandleThenFailsAtOnce) {
    TempDevice device(QStringLiteral("[device]\nreceive_timeout_ms = %1\n").arg(kBoundMs));
    EngineProcess engine(QStringLiteral(QMT_ENGINE_PATH));
    ASSERT_TRUE(engine.start(device.dir(), {QStringLiteral("--delay"), QString::number(kDelayMs)}));
    const DeviceHandle handle = openDevice(QStringLiteral("PRN1:"));
    ASSERT_NE(handle, kInvalidDeviceHandle);
    const DriverRequestRow& row = driverRequest(DriverRequest::GetRasterDots);
    std::array<quint8, 4> out{};
    ASSERT_EQ(row.outputSize, out.size());

    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(deviceIoControl(handle, row.code, nullptr, 0, out.data(), row.outputSize, nullptr));
    const qint64 first = timer.elapsed();
    EXPECT_GE(first, kBoundMs) << "failed before the bound";
    EXPECT_LT(first, kDelayMs - 2000) << "waited for the driver instead of the bound";

    // The handle is dead: neither a request nor a write reaches the driver any more, and neither waits.
    timer.restart();
    EXPECT_FALSE(deviceIoControl(handle, row.code, nullptr, 0, out.data(), row.outputSize, nullptr));
    const quint8 line[4] = {1, 2, 3, 4};
    std::uint32_t written = 7;
    EXPECT_FALSE(writeDevice(handle, line, sizeof line, &written));
    EXPECT_EQ(written, 0u);
    EXPECT_LT(timer.elapsed(), kBoundMs) << "a later request waited";
    EXPECT_TRUE(closeDevice(handle));
    engine.kill(); // its connection still sleeps on the first request
}

// A request's own bound replaces the profile's long one, for that request; the handle is dead after it.
TEST(DeviceChannelTimeout, ARequestsOwnBoundReplacesTheLongBound) {
    TempDevice device(QStringLiteral("[device]\nreceive_timeout_ms = 600000\nshort_timeout_ms = 300\n"));
    EngineProcess engine(QStringLiteral(QMT_ENGINE_PATH));
    ASSERT_TRUE(engine.start(device.dir(), {QStringLiteral("--delay"), QString::number(kDelayMs)}));
    const DeviceHandle handle = openDevice(QStringLiteral("PRN1:"));
    ASSERT_NE(handle, kInvalidDeviceHandle);
    EXPECT_TRUE(deviceAlive(handle));
    const DriverRequestRow& row = driverRequest(DriverRequest::GetRasterDots);
    std::array<quint8, 4> out{};
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(
        deviceIoControl(handle, row.code, nullptr, 0, out.data(), row.outputSize, nullptr, kBoundMs));
    EXPECT_GE(timer.elapsed(), kBoundMs) << "failed before its bound";
    EXPECT_LT(timer.elapsed(), kDelayMs - 2000) << "waited for the driver instead of its bound";
    EXPECT_FALSE(deviceAlive(handle));
    EXPECT_TRUE(closeDevice(handle));
    EXPECT_FALSE(deviceAlive(handle)) << "a closed handle";
    EXPECT_FALSE(deviceAlive(kInvalidDeviceHandle));
    engine.kill();
}

// A driver that stops in the middle of a reply is silent as well.
TEST(DeviceChannelTimeout, AReplyThatStopsHalfWayFailsAfterTheBound) {
    TempDevice device(QStringLiteral("[device]\nreceive_timeout_ms = 300\n"));
    RecordingDevice driver{{QStringLiteral("PRN1")}};
    const QByteArray header = RecordingDevice::reply(true, 4, QByteArray(4, 'x')).left(12);
    driver.setResponder([header](const RecordingDevice::Request&) { return std::optional(header + "xy"); });
    const DeviceHandle handle = openDevice(QStringLiteral("PRN1:"));
    std::array<quint8, 4> out{5, 5, 5, 5};
    EXPECT_FALSE(deviceIoControl(handle, 0x00186038, nullptr, 0, out.data(), out.size(), nullptr));
    EXPECT_EQ(out, (std::array<quint8, 4>{5, 5, 5, 5}));
    driver.setResponder({});
    EXPECT_FALSE(deviceIoControl(handle, 0x00186038, nullptr, 0, out.data(), out.size(), nullptr))
        << "a handle broken by the bound stays broken";
    EXPECT_EQ(driver.requests().size(), 1);
    closeDevice(handle);
}

} // namespace
