// Writing a whole file and flushing it; renaming.
#include "app/DurableFile.h"

#include "files/CEFile.h"
#include "platform/core/FileException.h"
#include "platform/core/FileHandle.h"
#include "platform/core/StorageFlush.h"

using platform::FileHandle;

// Replaces a file's content in one exclusive open, then flushes it by path once the handle is
// closed; renames turn the file exception into false.
bool writeFileThrough(const QString& cePath, QByteArrayView bytes) {
    FileHandle file = FileHandle::open(cePath, FileHandle::Write, FileHandle::ShareNone,
                                       FileHandle::Creation::CreateAlways);
    if (!file.isOpen())
        return false;
    // Empty input skips the write and still counts as complete, since 0 equals the size.
    const qint64 written = bytes.isEmpty() ? 0 : file.write(bytes.data(), bytes.size());
    file.close();
    return written == bytes.size() && platform::flushToStorage(cePath);
}

bool renameEntry(const QString& from, const QString& to) {
    try {
        CEFile::Rename(from.toStdWString().c_str(), to.toStdWString().c_str());
        return true;
    } catch (const platform::FileException&) {
        return false;
    }
}
