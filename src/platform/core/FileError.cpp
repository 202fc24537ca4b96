// The thread's last file error, and host errors in its terms.
#include "platform/core/FileError.h"

#include <cerrno>

namespace platform {
namespace {
// Translates host errno values into file errors and keeps one error slot per thread, so that a
// failure on one thread cannot overwrite the reason another is about to read.
thread_local FileError tLastError = FileError::None;
}

FileError fileErrorFromErrno(int err, FileError missing) {
    switch (err) {
    case ENOENT:
        // FileHandle::open passes FileNotFound here, while createDirectory passes PathNotFound,
        // since for mkdir a missing entry is the parent.
        return missing;
    case ENOTDIR:
        return FileError::PathNotFound;
    case EEXIST:
        return FileError::AlreadyExists;
    case ENOTEMPTY:
        return FileError::DirectoryNotEmpty;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return FileError::AccessDenied;
    case ENOSPC:
    case EDQUOT:
        return FileError::DiskFull;
    case ENAMETOOLONG:
        return FileError::InvalidName;
    default:
        return FileError::IoError;
    }
}

FileError lastFileError() {
    return tLastError;
}

void setLastFileError(FileError error) {
    tLastError = error;
}

} // namespace platform
