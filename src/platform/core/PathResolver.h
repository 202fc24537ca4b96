// The single resolver from CE paths ("\store\Error_Log.txt") to host paths under the device's file root.
//
// "\" and "/" both separate components; empty components (doubled separators) are skipped. Components
// resolve without regard to letter case; a name that does not exist yet keeps the case given. "." and
// ".." components, names holding a NUL, and anything that would leave the root (a host symbolic link
// pointing outside included) fail like a missing path. A path without a leading separator is taken from
// the root, as the device has no current folder.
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
};

enum class Resolve {
    Existing, // every component must exist
    AllowNew, // the last component may be new (its folder must exist)
};

// Splits a CE path into its non-empty components.
QStringList cePathComponents(const QString& cePath);

// Resolves a CE path; on failure sets the thread's last file error and returns nothing.
// The root itself ("\") resolves to the file root.
std::optional<ResolvedPath> resolveCePath(const QString& cePath, Resolve mode);

} // namespace platform
