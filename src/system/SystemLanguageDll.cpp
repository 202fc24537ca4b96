// CESystem::LoadLanguageDll: the language resource library and the resource source.
#include "platform/core/ResourceSource.h"
#include "system/CESystem.h"

void CESystem::LoadLanguageDll(const QString& prefix, const QString& baseName,
                               platform::LibraryHandle& handle) {
    if (handle) {
        // Nothing may read from a library while it goes away.
        if (platform::resourceSource() == handle)
            platform::setResourceSource(nullptr);
        platform::releaseLibrary(handle);
        handle = nullptr;
    }
    // loadLibrary refuses names that are not plain file names, so a prefix holding a separator, "..",
    // or a control character counts as a library that does not exist.
    handle = platform::loadLibrary(prefix + baseName);
    if (!handle)
        handle = platform::loadLibrary(QStringLiteral("EN_") + baseName);
    platform::setResourceSource(handle);
}
