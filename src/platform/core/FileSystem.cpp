// File and folder operations of the CE namespace over the host file system.
#include "platform/core/FileSystem.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/FileHandle.h"
#include "platform/core/PathResolver.h"
#include "platform/core/ShareTable.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Each operation turns a CE path into a host path through resolveCePath, checks the rules the host
// does not enforce, then makes one system call or copies through FileHandle. Those rules cover the
// root, installed files and sharing. The helpers fail and succeed keep the thread's last file
// error in step with the returned bool. When resolveCePath or FileHandle::open fails, the code
// returns at once without setting an error, so the reason they left stays in place.
bool endsWithSeparator(const QString& p) {
    return p.endsWith(u'\\') || p.endsWith(u'/');
}

bool hasWildcard(const QString& s) {
    return s.contains(u'*') || s.contains(u'?');
}

// The folder part and the last component of a CE path.
std::pair<QString, QString> splitLast(const QString& cePath) {
    const QStringList parts = cePathComponents(cePath);
    // The root has no components, so both strings come back empty and findFirstEntry rejects the
    // empty pattern.
    if (parts.isEmpty())
        return {};
    return {parts.mid(0, parts.size() - 1).join(u'\\'), parts.last()};
}

// "*" matches any run of characters, "?" any one; letters match without regard to case.
bool wildcardMatch(QStringView pattern, QStringView name) {
    // starP remembers the latest "*" and starN where its run ends. On a mismatch that run grows by
    // one character and matching resumes after the star. With "*.txt" and "a.b.txt" the first dot
    // fails at "b", the run grows to "a.b", and the rest matches.
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over at the end match an empty run, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

// The first entry of a host folder, in name order, that `pattern` matches.
std::optional<DirEntry> firstMatch(const QString& hostDir, const QString& pattern, QDir::Filters kinds) {
    // Hidden and system entries must be asked for, since QDir leaves them out by default.
    const QFileInfoList entries =
        QDir(hostDir).entryInfoList(kinds | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : entries) {
        if (wildcardMatch(pattern, info.fileName())) {
            setLastFileError(FileError::None);
            return DirEntry{info.fileName(), info.isDir(), info.isDir() ? 0 : info.size()};
        }
    }
    // No error is set here, because the caller may still try another folder.
    return std::nullopt;
}

bool fail(FileError e) {
    setLastFileError(e);
    return false;
}

bool succeed() {
    setLastFileError(FileError::None);
    return true;
}

// The check goes by file identity, so it holds for whatever name the file was opened under. A file
// whose identity cannot be read counts as not blocked.
bool blockedBySharing(const QString& hostPath) {
    const auto id = fileIdentity(hostPath.toLocal8Bit().constData());
    return id && ShareTable::blocksDelete(*id);
}

} // namespace

std::optional<DirEntry> findFirstEntry(const QString& cePath) {
    const auto [folder, pattern] = splitLast(cePath);
    if (pattern.isEmpty() || endsWithSeparator(cePath)) {
        setLastFileError(FileError::FileNotFound);
        return std::nullopt;
    }
    const auto dir = resolveCePath(folder, Resolve::Existing);
    if (!dir)
        return std::nullopt;
    if (!dir->isDirectory) {
        setLastFileError(FileError::PathNotFound);
        return std::nullopt;
    }
    // A plain name goes through the resolver instead of the folder scan, and the entry is named
    // after the resolved host path.
    if (!hasWildcard(pattern)) {
        const auto entry = resolveCePath(cePath, Resolve::Existing);
        if (!entry)
            return std::nullopt;
        const QFileInfo info(entry->hostPath);
        setLastFileError(FileError::None);
        return DirEntry{info.fileName(), info.isDir(), info.isDir() ? 0 : info.size()};
    }
    if (auto entry = firstMatch(dir->hostPath, pattern, QDir::AllEntries))
        return entry;
    // Beneath the device's own files, the program's folder holds the program's installed files.
    const QString installed = installedFilesFolder(folder);
    // Installed files are searched second, so a match among the device's own files wins. Only
    // files are reported from there, not folders.
    if (!installed.isEmpty())
        if (auto entry = firstMatch(installed, pattern, QDir::Files))
            return entry;
    setLastFileError(FileError::FileNotFound);
    return std::nullopt;
}

bool createDirectory(const QString& cePath) {
    if (cePathComponents(cePath).isEmpty())
        return fail(FileError::AlreadyExists);
    const auto target = resolveCePath(cePath, Resolve::AllowNew);
    if (!target)
        return false;
    if (target->exists)
        return fail(FileError::AlreadyExists);
    if (::mkdir(target->hostPath.toLocal8Bit().constData(), creationModes(cePath).folder) != 0)
        return fail(fileErrorFromErrno(errno, FileError::PathNotFound));
    return succeed();
}

bool removeDirectory(const QString& cePath) {
    if (cePathComponents(cePath).isEmpty())
        return fail(FileError::AccessDenied);
    const auto target = resolveCePath(cePath, Resolve::Existing);
    if (!target)
        return false;
    if (!target->isDirectory)
        return fail(FileError::PathNotFound);
    // rmdir refuses a folder that still has entries, so nothing is deleted recursively.
    if (::rmdir(target->hostPath.toLocal8Bit().constData()) != 0)
        return fail(fileErrorFromErrno(errno, FileError::PathNotFound));
    return succeed();
}

bool copyFile(const QString& source, const QString& destination, bool failIfExists) {
    FileHandle in =
        FileHandle::open(source, FileHandle::Read, FileHandle::ShareRead, FileHandle::Creation::OpenExisting);
    if (!in.isOpen())
        return false;
    const auto dst = resolveCePath(destination, Resolve::AllowNew);
    if (!dst)
        return false;
    if (dst->exists && failIfExists)
        return fail(FileError::AlreadyExists);
    if (dst->isDirectory)
        return fail(FileError::AccessDenied);
    // This comparison must come before the destination is opened: CreateAlways truncates, and
    // copying a file onto itself would empty the source.
    const auto srcId = fileIdentity(in.hostPath().toLocal8Bit().constData());
    const auto dstId = fileIdentity(dst->hostPath.toLocal8Bit().constData());
    if (srcId && dstId && *srcId == *dstId)
        return fail(FileError::SharingViolation);
    // CreateNew repeats the existence check at the moment of opening, in case the file appeared
    // since the check above.
    FileHandle out =
        FileHandle::open(destination, FileHandle::Write, FileHandle::ShareNone,
                         failIfExists ? FileHandle::Creation::CreateNew : FileHandle::Creation::CreateAlways);
    if (!out.isOpen())
        return false;
    constexpr std::int64_t kChunk = 1 << 16;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        // A 150000-byte file arrives as 65536, 65536 and 18928 bytes, then 0 ends the loop. An
        // empty source still yields an empty destination.
        const std::int64_t n = in.read(buffer.data(), kChunk);
        if (n < 0 || (n > 0 && out.write(buffer.constData(), n) != n)) {
            // The error and the path are saved before close, which may change either; the partial
            // copy is then removed.
            const FileError e = lastFileError();
            const QString partial = out.hostPath();
            out.close();
            ::unlink(partial.toLocal8Bit().constData());
            return fail(e == FileError::None ? FileError::IoError : e);
        }
        if (n == 0)
            break;
    }
    return succeed();
}

bool deleteFile(const QString& cePath) {
    const auto target = resolveCePath(cePath, Resolve::Existing);
    if (!target)
        return false;
    // Installed files cannot be deleted through this call.
    if (target->isDirectory || target->installed)
        return fail(FileError::AccessDenied);
    if (blockedBySharing(target->hostPath))
        return fail(FileError::SharingViolation);
    if (::unlink(target->hostPath.toLocal8Bit().constData()) != 0)
        return fail(fileErrorFromErrno(errno, FileError::PathNotFound));
    return succeed();
}

bool moveFile(const QString& from, const QString& to, bool replaceExisting) {
    if (cePathComponents(from).isEmpty() || cePathComponents(to).isEmpty())
        return fail(FileError::AccessDenied);
    const auto src = resolveCePath(from, Resolve::Existing);
    if (!src)
        return false;
    if (src->installed)
        return fail(FileError::AccessDenied);
    const auto dst = resolveCePath(to, Resolve::AllowNew);
    if (!dst)
        return false;
    // A change of letter case only resolves to the same entry: that is a rename, not a clash.
    const bool sameEntry = dst->exists && fileIdentity(src->hostPath.toLocal8Bit().constData()) ==
                                              fileIdentity(dst->hostPath.toLocal8Bit().constData());
    QString dstHost = dst->hostPath;
    // The resolved path carries the old spelling, so the new one is taken from the last component
    // of `to`. Moving "File.txt" to "file.txt" thus renames it even without replaceExisting.
    if (sameEntry) {
        dstHost = QFileInfo(dst->hostPath).path() + u'/' + splitLast(to).second;
    } else if (dst->exists) {
        if (!replaceExisting)
            return fail(FileError::AlreadyExists);
        if (src->isDirectory || dst->isDirectory || dst->installed)
            return fail(FileError::AccessDenied);
        if (blockedBySharing(dst->hostPath))
            return fail(FileError::SharingViolation);
    }
    // Only files are checked for sharing; a folder moves without looking at handles open beneath
    // it.
    if (!src->isDirectory && blockedBySharing(src->hostPath))
        return fail(FileError::SharingViolation);
    // A folder cannot move into itself. The added slashes compare whole components: "/d/ab" may
    // become "/d/abc" but not "/d/ab/x".
    if (src->isDirectory && (dstHost + u'/').startsWith(src->hostPath + u'/') && !sameEntry)
        return fail(FileError::AccessDenied);
    // rename replaces an existing file in one step, so the destination is not unlinked first.
    if (::rename(src->hostPath.toLocal8Bit().constData(), dstHost.toLocal8Bit().constData()) != 0)
        return fail(fileErrorFromErrno(errno, FileError::PathNotFound));
    return succeed();
}

QString programFileName() {
    return currentDevice()->programPath;
}

} // namespace platform
