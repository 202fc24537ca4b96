// Writing a new file onto a drive that may be missing or removed (the USB stick): never over an existing
// file, whole or not at all, and written through to the drive before it reports success.
#pragma once

#include "platform/core/SupportExport.h"

#include <QByteArray>
#include <QString>

namespace platform {

// How many names writeNewFile() tries: the plain one, then " (2)" up to " (kMaxNewFileNames)".
constexpr int kMaxNewFileNames = 99;

struct NewFile {
    enum class Outcome {
        Written, // `name` holds the data, flushed with its folder
        NoDrive, // the folder's parent (the drive) is not there; nothing was written
        Failed,  // the folder could not be made, every name was taken, or the data did not fit
    };
    Outcome outcome = Outcome::Failed;
    QString name; // the file's name in the folder, when written
};

// Writes `data` to a new file in the CE folder `ceFolder`, named `stem` + `extension`, or where a file of
// that name exists (in any letter case) `stem` + " (2)" + `extension` and so on. The folder is made when
// missing, but only on a parent that exists. A file that could not be written and flushed whole is
// removed again; the reason of a failure is the thread's last file error.
QMT_SUPPORT_EXPORT NewFile writeNewFile(const QString& ceFolder, const QString& stem,
                                        const QString& extension, const QByteArray& data);

} // namespace platform
