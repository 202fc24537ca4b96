// Whether a file system is mounted on a host folder: how the device tells that a USB stick is in when
// its profile names a host mount point for the USB drive.
#pragma once

#include <QString>

namespace platform {

// True when a file system is mounted on `hostPath` itself: its device differs from its parent folder's,
// or the process's mount table lists it (a bind mount from the same device). False for a plain folder,
// a file or a missing path.
bool isMountPoint(const QString& hostPath);

} // namespace platform
