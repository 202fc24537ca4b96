// The file exception of the platform's file class: the reason a file could not be opened or renamed,
// and the file's name.
#pragma once

#include "platform/core/FileError.h"
#include "platform/core/SupportExport.h"

#include <QByteArray>
#include <QString>
#include <exception>

namespace platform {

class QMT_SUPPORT_EXPORT FileException : public std::exception {
public:
    FileException() = default;
    FileException(FileError cause, const QString& fileName);

    FileError cause() const { return m_cause; }
    const QString& fileName() const { return m_fileName; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    FileError m_cause = FileError::None;
    QString m_fileName;
    QByteArray m_what;
};

} // namespace platform
