// Error codes of the CE file namespace, kept per thread like the device's last-error value.
#pragma once

#include "platform/core/SupportExport.h"

namespace platform {

enum class FileError {
    None,
    FileNotFound,     // the last component does not exist
    PathNotFound,     // a folder on the way does not exist, or the path leaves the root
    InvalidName,      // a component the namespace cannot hold
    AccessDenied,     // a folder where a file is wanted, a file that is read-only, an open for nothing
    SharingViolation, // another open handle's share mode forbids this
    AlreadyExists,    // the target exists and the operation does not replace it
    DirectoryNotEmpty,
    DiskFull,
    IoError,
};

// The file error for a host errno value; `missing` is what a missing entry (ENOENT) means to the caller.
QMT_SUPPORT_EXPORT FileError fileErrorFromErrno(int err, FileError missing);

// The error of the last failed file operation of the calling thread.
QMT_SUPPORT_EXPORT FileError lastFileError();
QMT_SUPPORT_EXPORT void setLastFileError(FileError error);

} // namespace platform
