// Driver devices ("PRN1:", "KBD1:"): each open handle is a connection to the driver's Unix socket
// <run_dir>/<name> of the current device. A request is one framed exchange (ChannelFrame.h) and is
// atomic on its handle when several threads share it. A driver that goes away, or answers outside the
// protocol, breaks the handle: the pending request and every later one fail at once. So does a driver
// that stays silent for the request's bound while a request waits on it: nothing waits without end on a
// driver. A request's bound is the caller's, or else the device profile's long bound (receive_timeout_ms,
// DeviceProfile.h); connecting is bounded by the profile's short bound (short_timeout_ms).
#pragma once

#include <QString>
#include <cstdint>

namespace platform {

using DeviceHandle = std::intptr_t;
inline constexpr DeviceHandle kInvalidDeviceHandle = -1;

// Connects to the driver of a device name: three letters, a digit and a colon, in any letter case.
// The invalid handle when the name is not a device name or no driver listens.
DeviceHandle openDevice(const QString& name);

// One device I/O control request. The output buffer is written only when the driver reports success,
// with at most `outputSize` bytes; on failure it keeps what it held. `bytesReturned` (optional) gets
// the driver's count on success and 0 on failure. False on failure, a broken or an invalid handle, or a
// driver silent for `boundMs` (0: the profile's long bound), which breaks the handle.
bool deviceIoControl(DeviceHandle handle, std::uint32_t code, const void* input, std::uint32_t inputSize,
                     void* output, std::uint32_t outputSize, std::uint32_t* bytesReturned, int boundMs = 0);

// One write of `size` bytes. `written` (optional) gets the bytes the driver reports written on success
// and 0 on failure. `boundMs` as for deviceIoControl.
bool writeDevice(DeviceHandle handle, const void* data, std::uint32_t size, std::uint32_t* written,
                 int boundMs = 0);

// True while the handle is open and not broken: a driver that went away or stayed silent breaks it, and
// only opening the device again brings it back.
bool deviceAlive(DeviceHandle handle);

// Closes a handle; a request still running on it fails. False for a handle that is not open.
bool closeDevice(DeviceHandle handle);

} // namespace platform
