// New files on a removable drive: the drive probe, the free name, the whole write and the flush.
#include "platform/core/NewFile.h"

#include "platform/core/FileError.h"
#include "platform/core/FileHandle.h"
#include "platform/core/FileSystem.h"
#include "platform/core/PathResolver.h"
#include "platform/core/StorageFlush.h"

namespace platform {
namespace {

// Creates a file under the first free name in a folder, writes it and flushes it, or removes it
// again. writeNewFile first makes sure that the parent folder exists, then makes the folder if
// needed and tries numbered names until one can be created. An empty result means Failed, the
// default outcome, with the reason in the last file error.
bool isFolder(const QString& cePath) {
    const auto resolved = resolveCePath(cePath, Resolve::Existing);
    return resolved && resolved->isDirectory;
}

// Stem "log" and extension ".txt" give "log.txt" for 1 and "log (2).txt" for 2.
QString candidateName(const QString& stem, const QString& extension, int number) {
    return number == 1 ? stem + extension : QStringLiteral("%1 (%2)%3").arg(stem).arg(number).arg(extension);
}

// Writes the data to the new file `path` and flushes it and its folder; removes it again on failure.
bool writeWhole(FileHandle& file, const QString& path, const QString& folder, const QByteArray& data) {
    const bool written = file.write(data.constData(), data.size()) == data.size();
    file.close();
    if (written && flushToStorage(path) && flushToStorage(folder))
        return true;
    // The reason is taken before the cleanup, whose own calls may change the last file error. A
    // failure that left no error is reported as DiskFull.
    const FileError reason = lastFileError() == FileError::None ? FileError::DiskFull : lastFileError();
    deleteFile(path);
    flushToStorage(folder);
    setLastFileError(reason);
    return false;
}

} // namespace

NewFile writeNewFile(const QString& ceFolder, const QString& stem, const QString& extension,
                     const QByteArray& data) {
    const QStringList parts = cePathComponents(ceFolder);
    // "\Hard Disk\Logs" has the parent "\Hard Disk", while "\Logs" has the root. A path without
    // components has no parent and ends as NoDrive.
    const QString parent = QStringLiteral("\\") + parts.mid(0, parts.size() - 1).join(u'\\');
    if (parts.isEmpty() || !isFolder(parent)) {
        setLastFileError(FileError::PathNotFound);
        return {NewFile::Outcome::NoDrive, {}};
    }
    const QString folder = QStringLiteral("\\") + parts.join(u'\\');
    if (!isFolder(folder) && !createDirectory(folder))
        return {};
    for (int number = 1; number <= kMaxNewFileNames; ++number) {
        const QString name = candidateName(stem, extension, number);
        const QString path = folder + u'\\' + name;
        // CreateNew refuses a taken name, so the attempt itself is the test and no existing file
        // is opened for writing.
        FileHandle file =
            FileHandle::open(path, FileHandle::Write, FileHandle::ShareNone, FileHandle::Creation::CreateNew);
        if (!file.isOpen()) {
            // Only a taken name leads to the next number; another error ends the search.
            if (lastFileError() == FileError::AlreadyExists)
                continue;
            return {};
        }
        if (!writeWhole(file, path, folder, data))
            return {};
        return {NewFile::Outcome::Written, name};
    }
    setLastFileError(FileError::AlreadyExists);
    return {};
}

} // namespace platform
