// The status of a file or folder of the CE namespace: times, size and attributes.
#pragma once

#include "platform/core/SupportExport.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

struct FileStatus {
    QString fullName; // the CE path asked for
    QDateTime created;
    QDateTime modified;
    QDateTime accessed;
    std::int64_t size = 0; // 0 for a folder
    bool isDirectory = false;
    bool readOnly = false;
};

// The status of an existing entry; nothing, with the reason in the thread's last file error, when the
// path does not name one. The root itself has no status.
QMT_SUPPORT_EXPORT std::optional<FileStatus> fileStatus(const QString& cePath);

} // namespace platform
