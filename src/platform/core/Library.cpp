// Shared libraries loaded with dlopen by absolute path from the application's library folder.
#include "platform/core/Library.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <mutex>

namespace platform {

// Pairs a dlopen handle with the path it came from. loadLibrary checks the name, joins it to the
// folder in force at that moment and allocates this record; the caller owns it until
// releaseLibrary. The folder setting is shared by all threads and guarded by gFolderMutex.
struct LoadedLibrary {
    void* handle = nullptr;
    QString path;
};

namespace {

std::mutex gFolderMutex;
QString gFolder;

QString programFolder() {
    // The link names the executable itself, wherever the process was started from.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

} // namespace

QString libraryFolder() {
    std::lock_guard lock(gFolderMutex);
    return gFolder.isEmpty() ? programFolder() : gFolder;
}

void setLibraryFolder(const QString& absoluteDir) {
    std::lock_guard lock(gFolderMutex);
    gFolder = absoluteDir;
}

// Any ".." is refused, even inside a name such as "a..b".
bool isPlainFileName(const QString& name) {
    if (name.isEmpty() || name.contains(QStringLiteral("..")))
        return false;
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\<>:\"|?*").contains(c))
            return false;
    }
    return true;
}

LibraryHandle loadLibrary(const QString& fileName) {
    if (!isPlainFileName(fileName))
        return nullptr;
    const QString folder = libraryFolder();
    // dlopen would take a relative path from the process's current folder, so a relative setting
    // loads nothing.
    if (!QFileInfo(folder).isAbsolute())
        return nullptr;
    const QString path = folder + u'/' + fileName;
    if (!QFileInfo(path).isFile())
        return nullptr;
    // RTLD_NOW makes an unresolved function fail here, not at its first call; RTLD_LOCAL keeps the
    // library's symbols out of later libraries' lookups.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    return new LoadedLibrary{handle, path};
}

void releaseLibrary(LibraryHandle library) {
    if (!library)
        return;
    // Addresses from librarySymbol must not be used after this.
    dlclose(library->handle);
    delete library;
}

void* librarySymbol(LibraryHandle library, const char* name) {
    return library ? dlsym(library->handle, name) : nullptr;
}

QString libraryPath(LibraryHandle library) {
    return library ? library->path : QString();
}

} // namespace platform
