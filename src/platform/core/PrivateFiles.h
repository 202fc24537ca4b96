// Files and folders of the device folder that only their owner may use: the registry hive and its side
// files, the driver stand-in's folders and files, the record of forced resets. The hive holds the
// service passcode's hash and the sockets reach the drivers, so no other local user reads or opens them.
#pragma once

#include <QString>

namespace platform {

// Makes the folder `path` (and its missing parents) and leaves `path` itself owner-only (0700), also
// when it was there before with a wider mode. False when it cannot be made or narrowed.
bool makePrivateFolder(const QString& path);

// Makes `path` an owner-only file (0600): a missing one is created empty, an existing one keeps its
// content and loses every permission of group and others. False when it cannot be made or narrowed.
bool makePrivateFile(const QString& path);

// Narrows an existing file to 0600 and leaves a missing one missing. False when it cannot be narrowed.
bool narrowExistingFile(const QString& path);

} // namespace platform
