// Loading and releasing shared libraries. Libraries come only from the application's own library folder
// and are named by a plain file name, never looked up through a search path.
#pragma once

#include "platform/core/SupportExport.h"

#include <QString>

namespace platform {

struct LoadedLibrary;
// A loaded library; null stands for none.
using LibraryHandle = LoadedLibrary*;

// The folder libraries are loaded from: the running program's own folder unless set.
QMT_SUPPORT_EXPORT QString libraryFolder();
// Points library loading at another absolute folder (tests, tools); empty restores the default.
QMT_SUPPORT_EXPORT void setLibraryFolder(const QString& absoluteDir);

// True for a name that stays inside one folder: not empty, no "/" or "\", no "..", no NUL or other
// control character, none of the characters the device's file system refuses (<>:"|?*).
QMT_SUPPORT_EXPORT bool isPlainFileName(const QString& name);

// Loads `fileName` from the library folder by its absolute path. Null when the name is not a plain file
// name, the file is missing, or it cannot be loaded.
QMT_SUPPORT_EXPORT LibraryHandle loadLibrary(const QString& fileName);
// Releases a library from loadLibrary; null does nothing.
QMT_SUPPORT_EXPORT void releaseLibrary(LibraryHandle library);

// The address of an exported symbol, or null.
QMT_SUPPORT_EXPORT void* librarySymbol(LibraryHandle library, const char* name);
// The absolute path the library was loaded from (empty for null).
QMT_SUPPORT_EXPORT QString libraryPath(LibraryHandle library);

} // namespace platform
