// The thread's last file error.
#include "platform/core/FileError.h"

namespace platform {
namespace {
thread_local FileError tLastError = FileError::None;
}

FileError lastFileError() {
    return tLastError;
}

void setLastFileError(FileError error) {
    tLastError = error;
}

} // namespace platform
