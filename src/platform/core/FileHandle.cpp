// Open files of the CE namespace over POSIX descriptors.
#include "platform/core/FileHandle.h"

#include "platform/core/PathResolver.h"
#include "platform/core/ShareTable.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// Opens CE files as POSIX descriptors and enforces the share modes that POSIX lacks. open()
// resolves the path, opens the descriptor and registers the file's identity, access and share bits
// in ShareTable; only then does the handle own anything, and close() gives both back. Reading and
// writing check the descriptor and the access bits first, then loop until the request is met or
// the host stops. Failure reasons go to the thread's last file error.
int openFlags(unsigned access, FileHandle::Creation creation) {
    int flags = O_CLOEXEC;
    if ((access & FileHandle::Read) && (access & FileHandle::Write))
        flags |= O_RDWR;
    else if (access & FileHandle::Write)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    switch (creation) {
    case FileHandle::Creation::CreateNew:
        flags |= O_CREAT | O_EXCL;
        break;
    case FileHandle::Creation::CreateAlways:
        // O_TRUNC is left out here and for TruncateExisting; open() empties the file itself after
        // the share check.
        flags |= O_CREAT;
        break;
    case FileHandle::Creation::OpenExisting:
        break;
    case FileHandle::Creation::OpenAlways:
        flags |= O_CREAT;
        break;
    case FileHandle::Creation::TruncateExisting:
        break;
    }
    return flags;
}

bool truncates(FileHandle::Creation creation) {
    return creation == FileHandle::Creation::CreateAlways ||
           creation == FileHandle::Creation::TruncateExisting;
}

} // namespace

// The source is left with descriptor -1, so its destructor does nothing and the descriptor and
// share entry are released once.
FileHandle::FileHandle(FileHandle&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_access(other.m_access), m_share(other.m_share), m_id(other.m_id),
      m_hostPath(std::move(other.m_hostPath)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        // The file held so far must go first: releasing its share entry needs the identity and
        // bits that the next lines overwrite.
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_access = other.m_access;
        m_share = other.m_share;
        m_id = other.m_id;
        m_hostPath = std::move(other.m_hostPath);
    }
    return *this;
}

FileHandle::~FileHandle() {
    close();
}

FileHandle FileHandle::open(const QString& cePath, unsigned access, unsigned share, Creation creation) {
    FileHandle h;
    access &= Read | Write;
    if (access == 0) {
        setLastFileError(FileError::AccessDenied);
        return h;
    }
    const bool mayCreate = creation == Creation::CreateNew || creation == Creation::CreateAlways ||
                           creation == Creation::OpenAlways;
    const auto resolved = resolveCePath(cePath, mayCreate ? Resolve::AllowNew : Resolve::Existing);
    if (!resolved)
        return h;
    if (resolved->isDirectory || cePathComponents(cePath).isEmpty()) {
        setLastFileError(FileError::AccessDenied);
        return h;
    }
    if (resolved->exists && creation == Creation::CreateNew) {
        setLastFileError(FileError::AlreadyExists);
        return h;
    }
    if (resolved->installed && ((access & Write) || truncates(creation))) {
        setLastFileError(FileError::AccessDenied);
        return h;
    }
    const QByteArray host = resolved->hostPath.toLocal8Bit();
    // Opened without truncation first: an open refused for sharing must not destroy the content.
    const int fd = ::open(host.constData(), openFlags(access, creation), creationModes(cePath).file);
    if (fd < 0) {
        setLastFileError(fileErrorFromErrno(errno, FileError::FileNotFound));
        return h;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        setLastFileError(FileError::AccessDenied);
        return h;
    }
    const FileIdentity id{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    if (!ShareTable::acquire(id, access, share & (ShareRead | ShareWrite | ShareDelete))) {
        ::close(fd);
        setLastFileError(FileError::SharingViolation);
        return h;
    }
    h.m_fd = fd;
    h.m_access = access;
    h.m_share = share & (ShareRead | ShareWrite | ShareDelete);
    h.m_id = id;
    h.m_hostPath = resolved->hostPath;
    if (truncates(creation) && ::ftruncate(fd, 0) != 0) {
        setLastFileError(fileErrorFromErrno(errno, FileError::FileNotFound));
        h.close();
        return h;
    }
    setLastFileError(FileError::None);
    return h;
}

std::optional<std::int64_t> FileHandle::size() const {
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(st.st_size);
}

// The loop is needed because one host read may return less than asked. The bytes done so far are
// passed on so that readAt() can advance its offset: from offset 100 with 40 bytes read, the next
// pread starts at 140. An error after some bytes still returns -1, so the buffer may be partly
// filled.
template <class ReadSome>
std::int64_t FileHandle::readFully(void* buffer, std::int64_t count, ReadSome readSome) const {
    if (m_fd < 0 || count < 0 || (m_access & Read) == 0) {
        setLastFileError(FileError::AccessDenied);
        return -1;
    }
    auto* out = static_cast<char*>(buffer);
    std::int64_t done = 0;
    while (done < count) {
        const ssize_t n = readSome(out + done, static_cast<std::size_t>(count - done), done);
        if (n < 0) {
            // A signal interrupted the call before it moved any data, so the same range is tried
            // again.
            if (errno == EINTR)
                continue;
            setLastFileError(fileErrorFromErrno(errno, FileError::FileNotFound));
            return -1;
        }
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

std::int64_t FileHandle::read(void* buffer, std::int64_t count) {
    return readFully(buffer, count,
                     [this](char* out, std::size_t n, std::int64_t) { return ::read(m_fd, out, n); });
}

std::int64_t FileHandle::readAt(std::int64_t offset, void* buffer, std::int64_t count) const {
    if (offset < 0) {
        setLastFileError(FileError::AccessDenied);
        return -1;
    }
    return readFully(buffer, count, [this, offset](char* out, std::size_t n, std::int64_t done) {
        return ::pread(m_fd, out, n, static_cast<off_t>(offset + done));
    });
}

// An error after part of the data was written returns the part, not -1: if 60 of 100 bytes fit
// before the disk is full, the result is 60 and the last error DiskFull. Callers must compare the
// result with the count.
std::int64_t FileHandle::write(const void* buffer, std::int64_t count) {
    if (m_fd < 0 || count < 0 || (m_access & Write) == 0) {
        setLastFileError(FileError::AccessDenied);
        return -1;
    }
    const auto* in = static_cast<const char*>(buffer);
    std::int64_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_fd, in + done, static_cast<size_t>(count - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            setLastFileError(fileErrorFromErrno(errno, FileError::FileNotFound));
            return done > 0 ? done : -1;
        }
        done += n;
    }
    return done;
}

std::int64_t FileHandle::seek(std::int64_t offset, Origin origin) {
    if (m_fd < 0)
        return -1;
    const int whence = origin == Origin::Begin ? SEEK_SET : origin == Origin::Current ? SEEK_CUR : SEEK_END;
    const off_t pos = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (pos < 0) {
        setLastFileError(fileErrorFromErrno(errno, FileError::FileNotFound));
        return -1;
    }
    return pos;
}

bool FileHandle::truncateHere() {
    // Seeking by 0 from the current position only reports it; a closed handle gives -1 and fails
    // the test below.
    const std::int64_t pos = seek(0, Origin::Current);
    return pos >= 0 && (m_access & Write) && ::ftruncate(m_fd, static_cast<off_t>(pos)) == 0;
}

void FileHandle::close() {
    // Makes a second close, and closing a moved-from handle, harmless.
    if (m_fd < 0)
        return;
    // These must be the same three values that open() acquired the entry with.
    ShareTable::release(m_id, m_access, m_share);
    ::close(m_fd);
    m_fd = -1;
}

} // namespace platform
