// The platform's file class over FileHandle and the namespace's file operations.
#include "platform/core/NamedFile.h"

#include "platform/core/FileSystem.h"

namespace platform {
namespace {

// Translates the device's numeric open flags into FileHandle's access, sharing and creation
// values, and wraps one FileHandle. The constructor and Open both go through openFile, which
// reports failure as 0 plus an optional exception object; the constructor turns that into a throw.
// Status and rename work on names alone and leave the handle untouched.
constexpr unsigned kAccessMask = 0x0003;
constexpr unsigned kShareMask = 0x0070;

// The two mask bits can also hold 3, which is no mode; openFile then fails with AccessDenied
// without trying the file.
std::optional<unsigned> accessOf(unsigned flags) {
    switch (flags & kAccessMask) {
    case NamedFile::ModeRead:
        return FileHandle::Read;
    case NamedFile::ModeWrite:
        return FileHandle::Write;
    case NamedFile::ModeReadWrite:
        return FileHandle::Read | FileHandle::Write;
    default:
        return std::nullopt;
    }
}

// The flags say what others are denied, FileHandle what they are allowed, so ShareDenyWrite
// becomes ShareRead. Unlisted values share nothing.
unsigned shareOf(unsigned flags) {
    switch (flags & kShareMask) {
    case NamedFile::ShareDenyWrite:
        return FileHandle::ShareRead;
    case NamedFile::ShareDenyRead:
        return FileHandle::ShareWrite;
    case NamedFile::ShareDenyNone:
        return FileHandle::ShareRead | FileHandle::ShareWrite;
    default:
        return FileHandle::ShareNone;
    }
}

// ModeNoTruncate counts only together with ModeCreate; alone it still means OpenExisting.
FileHandle::Creation creationOf(unsigned flags) {
    if (!(flags & NamedFile::ModeCreate))
        return FileHandle::Creation::OpenExisting;
    return (flags & NamedFile::ModeNoTruncate) ? FileHandle::Creation::OpenAlways
                                               : FileHandle::Creation::CreateAlways;
}

} // namespace

NamedFile::NamedFile(const QString& name, unsigned flags) {
    FileException error;
    if (!openFile(name, flags, &error))
        throw error;
}

NamedFile::~NamedFile() = default;

int NamedFile::Open(const wchar_t* name, unsigned flags, FileException* error) {
    return openFile(name ? QString::fromWCharArray(name) : QString(), flags, error);
}

int NamedFile::openFile(const QString& name, unsigned flags, FileException* error) {
    // Closing comes before the flags are judged, so a refused access mode cannot leave the
    // previous file open and pass for success below.
    Close();
    const auto access = accessOf(flags);
    if (access)
        m_handle = FileHandle::open(name, *access, shareOf(flags), creationOf(flags));
    else
        setLastFileError(FileError::AccessDenied);
    if (m_handle.isOpen())
        return 1;
    if (error)
        *error = FileException(lastFileError(), name);
    return 0;
}

std::optional<std::int64_t> NamedFile::GetLength() const {
    return m_handle.size();
}

std::int64_t NamedFile::Read(void* buffer, std::int64_t count) {
    return m_handle.read(buffer, count);
}

bool NamedFile::Write(const void* buffer, std::int64_t count) {
    // A short write and an error result both differ from count, so both give false.
    return m_handle.write(buffer, count) == count;
}

void NamedFile::Close() {
    m_handle.close();
}

// On 0 the caller's status is left as it was.
int NamedFile::GetStatus(const QString& name, FileStatus& status) {
    const auto found = fileStatus(name);
    if (!found)
        return 0;
    status = *found;
    return 1;
}

void NamedFile::Rename(const QString& oldName, const QString& newName) {
    // The exception carries the old name, even when the new one caused the failure.
    if (!moveFile(oldName, newName))
        throw FileException(lastFileError(), oldName);
}

} // namespace platform
