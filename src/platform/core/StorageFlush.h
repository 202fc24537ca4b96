// Writing files through to their storage: what an export to a removable medium needs before it says
// that the medium may be pulled, and what a file rewritten in place needs so that a crash leaves the
// old or the new file, never a part of one; a copy that replaces a file the same way.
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

// Copies the file `source` into the place of `target` so that `target` holds its old file or the whole
// new one at every moment, also when the process is killed or the storage fills: the copy goes to
// `target` + ".partial" in the same folder (one left by an earlier copy that was cut short is
// replaced), is written through, and then takes the place of `target` in one step. A copy that fails
// removes only its temporary file. False on failure, with the reason in the thread's last file error.
QMT_SUPPORT_EXPORT bool copyFileDurably(const QString& source, const QString& target);

} // namespace platform
