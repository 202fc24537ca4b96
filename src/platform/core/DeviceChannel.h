// Driver devices ("PRN1:", "KBD1:"): each open handle is a connection to the driver's Unix socket
// <run_dir>/<name> of the current device. A request is one framed exchange (ChannelFrame.h) and is
// atomic on its handle when several threads share it. A driver that goes away, or answers outside the
// protocol, breaks the handle: the pending request and every later one fail at once. So does a driver
// that stays silent for the device profile's receive bound (receive_timeout_ms, DeviceProfile.h) while a
// request waits on it: nothing waits without end on a driver.
#pragma once

#include <QString>
#include <cstdint>

namespace platform {

using DeviceHandle = std::intptr_t;
inline constexpr DeviceHandle kInvalidDeviceHandle = -1;

// Connects to the driver of a device name: three letters, a digit and a colon, in any letter case.
// The handle keeps the current device's receive bound. The invalid handle when the name is not a
// device name or no driver listens.
DeviceHandle openDevice(const QString& name);

// One device I/O control request. The output buffer is written only when the driver reports success,
// with at most `outputSize` bytes; on failure it keeps what it held. `bytesReturned` (optional) gets
// the driver's count on success and 0 on failure. False on failure, a broken or an invalid handle, or a
// driver silent for the receive bound (which breaks the handle).
bool deviceIoControl(DeviceHandle handle, std::uint32_t code, const void* input, std::uint32_t inputSize,
                     void* output, std::uint32_t outputSize, std::uint32_t* bytesReturned);

// One write of `size` bytes. `written` (optional) gets the bytes the driver reports written on success
// and 0 on failure.
bool writeDevice(DeviceHandle handle, const void* data, std::uint32_t size, std::uint32_t* written);

// Closes a handle; a request still running on it fails. False for a handle that is not open.
bool closeDevice(DeviceHandle handle);

} // namespace platform
