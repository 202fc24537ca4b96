// Flushing a file or folder of the CE namespace to its storage; a durable replacement of a file, and a
// copy that replaces its target only once it is whole.
#include "platform/core/StorageFlush.h"

#include "platform/core/FileError.h"
#include "platform/core/FileHandle.h"
#include "platform/core/FileSystem.h"
#include "platform/core/PathResolver.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool flushToStorage(const QString& cePath) {
    const auto target = resolveCePath(cePath, Resolve::Existing);
    if (!target)
        return false;
    const int flags = O_RDONLY | O_CLOEXEC | (target->isDirectory ? O_DIRECTORY : 0);
    const int fd = ::open(target->hostPath.toLocal8Bit().constData(), flags);
    if (fd < 0) {
        setLastFileError(fileErrorFromErrno(errno, FileError::FileNotFound));
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    setLastFileError(synced ? FileError::None : fileErrorFromErrno(err, FileError::IoError));
    return synced;
}

bool writeFileThrough(const QString& cePath, QByteArrayView bytes) {
    FileHandle file = FileHandle::open(cePath, FileHandle::Write, FileHandle::ShareNone,
                                       FileHandle::Creation::CreateAlways);
    if (!file.isOpen())
        return false;
    const qint64 written = bytes.isEmpty() ? 0 : file.write(bytes.data(), bytes.size());
    file.close();
    if (written == bytes.size() && flushToStorage(cePath))
        return true;
    const FileError cause = lastFileError();
    deleteFile(cePath);
    setLastFileError(cause);
    return false;
}

bool replaceFileDurably(const QString& from, const QString& to) {
    if (!moveFile(from, to, true))
        return false;
    // The rename itself is an entry of the folder; until that is written through, a crash may undo it.
    const qsizetype separator = to.lastIndexOf(u'\\');
    return flushToStorage(separator > 0 ? to.left(separator) : QStringLiteral("\\"));
}

bool copyFileDurably(const QString& source, const QString& target) {
    const QString partial = target + QStringLiteral(".partial");
    if (copyFile(source, partial, false) && flushToStorage(partial) && replaceFileDurably(partial, target))
        return true;
    const FileError cause = lastFileError();
    if (resolveCePath(partial, Resolve::Existing))
        deleteFile(partial);
    setLastFileError(cause);
    return false;
}

} // namespace platform
