// Writing files through to their storage: what an export to a removable medium needs before it says
// that the medium may be pulled, and what a file rewritten in place needs so that a crash leaves the
// old or the new file, never a part of one.
#pragma once

#include "platform/core/SupportExport.h"

#include <QByteArrayView>
#include <QString>

namespace platform {

// Writes the data of the file, or the entries of the folder, at a CE path through to its storage
// (fsync). False on failure, with the reason in the thread's last file error (FileError.h).
QMT_SUPPORT_EXPORT bool flushToStorage(const QString& cePath);

// Writes `bytes` as the whole file at a CE path (made, or emptied first) and through to its storage.
// False when it could not be opened, written in full or flushed, with the reason in the thread's last
// file error; a file it opened is then removed again, so that a full storage gets its room back.
QMT_SUPPORT_EXPORT bool writeFileThrough(const QString& cePath, QByteArrayView bytes);

// Puts the file `from` in the place of the file `to` in one step (a file at `to` is replaced; `from`
// is written through already), then writes the entries of the folder of `to` through to its storage.
// False on failure, with the reason in the thread's last file error; when the replacement itself failed,
// `to` still holds what it held.
QMT_SUPPORT_EXPORT bool replaceFileDurably(const QString& from, const QString& to);

} // namespace platform
