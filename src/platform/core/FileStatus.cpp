// File status over the host file system.
#include "platform/core/FileStatus.h"

#include "platform/core/PathResolver.h"

#include <QFileInfo>

namespace platform {

// Resolves a CE path to its host entry and fills the status from what the host reports, except
// that an installed file counts as read-only whatever its host permissions are.
std::optional<FileStatus> fileStatus(const QString& cePath) {
    if (cePathComponents(cePath).isEmpty()) {
        setLastFileError(FileError::FileNotFound);
        return std::nullopt;
    }
    const auto resolved = resolveCePath(cePath, Resolve::Existing);
    if (!resolved)
        return std::nullopt;
    const QFileInfo info(resolved->hostPath);
    FileStatus status;
    status.fullName = cePath;
    // Some file systems record no birth time; the last metadata change then stands in for it.
    status.created = info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime();
    status.modified = info.lastModified();
    status.accessed = info.lastRead();
    status.isDirectory = info.isDir();
    status.size = status.isDirectory ? 0 : info.size();
    status.readOnly = resolved->installed || !info.isWritable();
    setLastFileError(FileError::None);
    return status;
}

} // namespace platform
