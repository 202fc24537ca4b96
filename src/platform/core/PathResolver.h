// The single resolver from CE paths ("\store\Error_Log.txt") to host paths under the device's file root.
//
// "\" and "/" both separate components; empty components (doubled separators) are skipped. Components
// resolve without regard to letter case; a name that does not exist yet keeps the case given. "." and
// ".." components, names holding a NUL, and anything that would leave the root (a host symbolic link
// pointing outside included) fail like a missing path. A path without a leading separator is taken from
// the root, as the device has no current folder.
//
// The running program's folder (the folder of the profile's program, "\Boot" by default) also holds
// the program's installed files: the files of the application's own folder (Library.h's libraryFolder:
// the language libraries and the language catalogue) show there beneath the device's own files, which
// come first under the same name. They can be read and found but not written, replaced, moved or
// deleted. The device must have that folder for them to show.
//
// When the device profile names a USB mount point, "\Hard Disk" (any letter case) and everything below
// it resolve under that mount point instead, and only while a file system is mounted there: otherwise
// they fail like a missing path, so nothing is ever made in the empty mount-point folder.
#pragma once

#include "platform/core/FileError.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

struct ResolvedPath {
    QString hostPath;    // absolute host path
    bool exists = false; // the final component exists on the host
    bool isDirectory = false;
    bool installed = false; // one of the program's installed files: read-only
};

enum class Resolve {
    Existing, // every component must exist
    AllowNew, // the last component may be new (its folder must exist)
};

// Splits a CE path into its non-empty components.
QStringList cePathComponents(const QString& cePath);

// The modes of what is made in the device's internal store ("\store\"): its files (service counters,
// calibration history, settings) are the device's own, kept owner-only like the registry hive. Files
// and folders made anywhere else, the USB stick among them, keep the usual modes.
struct CreationModes {
    unsigned file;
    unsigned folder;
};
CreationModes creationModes(const QString& cePath);

// Resolves a CE path; on failure sets the thread's last file error and returns nothing.
// The root itself ("\") resolves to the file root.
std::optional<ResolvedPath> resolveCePath(const QString& cePath, Resolve mode);

// The host folder of the program's installed files when `ceFolder` is the running program's folder;
// empty otherwise.
QString installedFilesFolder(const QString& ceFolder);

} // namespace platform
