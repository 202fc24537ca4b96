// File and folder operations of the CE namespace. Every operation takes CE paths, returns whether it
// succeeded, and on failure leaves the reason in the thread's last file error (FileError.h).
#pragma once

#include "platform/core/FileError.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

struct DirEntry {
    QString name; // the entry's name as stored
    bool isDirectory = false;
    std::int64_t size = 0;
};

// The folder search used as an existence probe: the first entry matching the path's last component,
// where "*" and "?" match any run of characters and any one character, letters without regard to case.
// A path ending in a separator, or naming the root itself, matches nothing.
std::optional<DirEntry> findFirstEntry(const QString& cePath);

// Creates one folder; its parent must exist, and the name must be new.
bool createDirectory(const QString& cePath);
// Removes an empty folder.
bool removeDirectory(const QString& cePath);
// Copies a file; with failIfExists an existing destination fails with AlreadyExists, without it is
// replaced. The destination's folder must exist.
bool copyFile(const QString& source, const QString& destination, bool failIfExists);
// Deletes a file (not a folder); fails with a sharing violation while a handle forbids it.
bool deleteFile(const QString& cePath);
// Renames or moves a file or folder; an existing destination fails with AlreadyExists, unless
// `replaceExisting` is set and both are files: then the destination is replaced in one step, so that the
// path names either the old file or the new one at every moment.
bool moveFile(const QString& from, const QString& to, bool replaceExisting = false);

// The running program's full CE file name (from the device profile).
QString programFileName();

} // namespace platform
