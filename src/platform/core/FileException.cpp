// The file exception and its readable message.
#include "platform/core/FileException.h"

namespace platform {
namespace {

// Turns a file error and a file name into an exception whose message is built once, in the
// constructor, so that what() only returns a pointer that lives as long as the exception.
const char* causeText(FileError cause) {
    switch (cause) {
    case FileError::None:
        return "no error";
    case FileError::FileNotFound:
        return "file not found";
    case FileError::PathNotFound:
        return "path not found";
    case FileError::InvalidName:
        return "invalid name";
    case FileError::AccessDenied:
        return "access denied";
    case FileError::SharingViolation:
        return "sharing violation";
    case FileError::AlreadyExists:
        return "already exists";
    case FileError::DirectoryNotEmpty:
        return "folder not empty";
    case FileError::DiskFull:
        return "disk full";
    case FileError::IoError:
        return "input/output error";
    }
    // Reached only by a value outside the enumeration.
    return "unknown error";
}

} // namespace

// AccessDenied for "a.txt" reads "access denied: a.txt", with the name in UTF-8.
FileException::FileException(FileError cause, const QString& fileName)
    : m_cause(cause), m_fileName(fileName), m_what(QByteArray(causeText(cause)) + ": " + fileName.toUtf8()) {}

} // namespace platform
