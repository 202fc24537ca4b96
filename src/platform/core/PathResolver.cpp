// Case-insensitive resolution of CE paths inside the device's file root.
#include "platform/core/PathResolver.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Library.h"
#include "platform/core/MountPoint.h"

#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

// The CE folder that a profile's USB mount point stands for.
constexpr QLatin1StringView kUsbDriveFolder("Hard Disk");

// Refusing "." and ".." keeps the walk going downwards only; a NUL would cut the name short in the
// host's C calls.
bool isAcceptableComponent(const QString& c) {
    return c != QLatin1String(".") && c != QLatin1String("..") && !c.contains(QChar(0));
}

// The entry of `dir` whose name equals `name` without regard to case: the exact name first.
std::optional<QString> findEntry(const QString& dir, const QString& name) {
    const QString exact = dir + u'/' + name;
    // exists() follows links and so says no for a link whose target is missing; the second test
    // still finds that link by its own name.
    if (QFileInfo::exists(exact) || QFileInfo(exact).isSymLink())
        return name;
    // The System filter is what lists links with a missing target.
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return std::nullopt;
}

// True when `parts`, a CE path's components, name the running program's folder.
bool isProgramFolder(const QStringList& parts) {
    QStringList program = cePathComponents(currentDevice()->programPath);
    if (program.isEmpty())
        return false;
    // Dropping the file name leaves the folder: "\Boot\App.exe" gives "Boot". A program in the
    // root leaves no components, which match the root's empty list.
    program.removeLast();
    if (parts.size() != program.size())
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (parts[i].compare(program[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// The program's installed file `name`, when the application's folder has one.
std::optional<ResolvedPath> installedFile(const QString& name) {
    const QString folder = libraryFolder();
    // A relative folder would be looked up from the process's working directory.
    if (!QFileInfo(folder).isAbsolute())
        return std::nullopt;
    const auto entry = findEntry(folder, name);
    if (!entry)
        return std::nullopt;
    const QString path = folder + u'/' + *entry;
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return ResolvedPath{path, true, false, true};
}

// The added separator keeps siblings out: "/data/root2" starts with "/data/root" but is not inside
// it. An empty path, as a link with a missing target gives, is outside too.
bool isInside(const QString& canonicalRoot, const QString& canonicalPath) {
    return canonicalPath == canonicalRoot || canonicalPath.startsWith(canonicalRoot + u'/');
}

} // namespace

CreationModes creationModes(const QString& cePath) {
    const QStringList parts = cePathComponents(cePath);
    // Only the first component decides: "\Store\a.txt" gets 0600, "\Temp\store\a.txt" gets 0644.
    // The disk is not consulted.
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("store"), Qt::CaseInsensitive) == 0)
        return {0600, 0700};
    return {0644, 0755};
}

QStringList cePathComponents(const QString& cePath) {
    QStringList parts;
    qsizetype start = 0;
    // The loop runs one step past the last character to close a component that ends the text:
    // "\a\\bc" yields "a" at index 2, nothing at 3 and "bc" at 6.
    for (qsizetype i = 0; i <= cePath.size(); ++i) {
        if (i == cePath.size() || cePath[i] == u'\\' || cePath[i] == u'/') {
            if (i > start)
                parts.append(cePath.mid(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::optional<ResolvedPath> resolveCePath(const QString& cePath, Resolve mode) {
    const auto device = currentDevice();
    QString root = device->fileRoot;
    QStringList parts = cePathComponents(cePath);
    const bool onMountedDrive = !device->usbMount.isEmpty() && !parts.isEmpty() &&
                                parts.first().compare(kUsbDriveFolder, Qt::CaseInsensitive) == 0;
    if (onMountedDrive) {
        if (!isMountPoint(device->usbMount)) {
            // Looking up the drive itself reports a missing file; a path below it, or creating,
            // reports a missing folder.
            const bool driveItself = parts.size() == 1 && mode == Resolve::Existing;
            setLastFileError(driveItself ? FileError::FileNotFound : FileError::PathNotFound);
            return std::nullopt;
        }
        root = device->usbMount;
        parts.removeFirst();
    }
    // Link targets are compared in canonical form, so the root needs that form too; it is empty
    // when the root does not exist.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty()) {
        setLastFileError(FileError::PathNotFound);
        return std::nullopt;
    }
    QString current = root;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        if (!isAcceptableComponent(parts[i])) {
            setLastFileError(FileError::PathNotFound);
            return std::nullopt;
        }
        const auto entry = findEntry(current, parts[i]);
        if (!entry) {
            // Asked only after the device's own folder had no such entry, and before AllowNew, so
            // an installed name comes back read-only instead of as a new path. The mounted drive
            // is excluded because its first component was removed: "\Hard Disk\Boot\x" would pass
            // for "\Boot\x".
            if (last && !onMountedDrive && isProgramFolder(parts.mid(0, i)))
                if (auto installed = installedFile(parts[i]))
                    return installed;
            if (last && mode == Resolve::AllowNew)
                return ResolvedPath{current + u'/' + parts[i], false, false};
            // For a missing "\a\b.txt", no "a" gives PathNotFound; "a" without "b.txt" gives
            // FileNotFound.
            setLastFileError(last ? FileError::FileNotFound : FileError::PathNotFound);
            return std::nullopt;
        }
        const QString next = current + u'/' + *entry;
        // A link with a missing target fails the check below in AllowNew mode too, so no file is
        // made through it.
        const QFileInfo info(next);
        // A link may point anywhere on the host: only targets inside the root count.
        if (info.isSymLink() && !isInside(canonicalRoot, info.canonicalFilePath())) {
            setLastFileError(FileError::PathNotFound);
            return std::nullopt;
        }
        if (!last && !info.isDir()) {
            setLastFileError(FileError::PathNotFound);
            return std::nullopt;
        }
        current = next;
    }
    // Without components the loop does not run, and this describes the root itself.
    const QFileInfo info(current);
    return ResolvedPath{current, info.exists(), info.isDir()};
}

QString installedFilesFolder(const QString& ceFolder) {
    return isProgramFolder(cePathComponents(ceFolder)) ? libraryFolder() : QString();
}

} // namespace platform
