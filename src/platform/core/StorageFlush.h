// Writing files through to their storage: what an export to a removable medium needs before it says
// that the medium may be pulled.
#pragma once

#include "platform/core/SupportExport.h"

#include <QString>

namespace platform {

// Writes the data of the file, or the entries of the folder, at a CE path through to its storage
// (fsync). False on failure, with the reason in the thread's last file error (FileError.h).
QMT_SUPPORT_EXPORT bool flushToStorage(const QString& cePath);

} // namespace platform
