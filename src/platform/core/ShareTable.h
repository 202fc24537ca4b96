// The share modes of the files this process holds open, so that opens, deletes and renames that the
// device would refuse with a sharing violation are refused here too. Files are told apart by device
// and inode, so every name of a file (any letter case) meets the same entry.
#pragma once

#include "platform/core/FileIdentity.h"

#include <optional>

namespace platform {

// The identity of the file at a host path, or nothing when it cannot be read.
std::optional<FileIdentity> fileIdentity(const char* hostPath);

class ShareTable {
public:
    // Records an open with the given access and share bits (FileHandle's); false when an open handle
    // forbids it.
    static bool acquire(const FileIdentity& id, unsigned access, unsigned share);
    static void release(const FileIdentity& id, unsigned access, unsigned share);
    // True when some open handle of the file does not allow deleting or renaming it.
    static bool blocksDelete(const FileIdentity& id);
};

} // namespace platform
