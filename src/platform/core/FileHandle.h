// An open file of the CE namespace: open with access, share and creation modes, size, read, write,
// seek and close. A handle is move-only and closes itself.
#pragma once

#include "platform/core/FileError.h"
#include "platform/core/FileIdentity.h"
#include "platform/core/SupportExport.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

class QMT_SUPPORT_EXPORT FileHandle {
public:
    enum Access : unsigned { Read = 1, Write = 2 };
    enum Share : unsigned { ShareNone = 0, ShareRead = 1, ShareWrite = 2, ShareDelete = 4 };
    enum class Creation {
        CreateNew,        // fails with AlreadyExists when the file exists
        CreateAlways,     // creates, or truncates an existing file
        OpenExisting,     // fails with FileNotFound when missing
        OpenAlways,       // opens, creating when missing
        TruncateExisting, // opens an existing file and empties it
    };
    enum class Origin { Begin, Current, End };

    FileHandle() = default;
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    // Opens a CE path. A folder, a missing folder on the way, a share conflict with another open handle
    // of this process, or no access bit at all fail; the reason is the thread's last file error.
    static FileHandle open(const QString& cePath, unsigned access, unsigned share, Creation creation);

    bool isOpen() const { return m_fd >= 0; }
    const QString& hostPath() const { return m_hostPath; }

    // Size in bytes, or nothing on failure.
    std::optional<std::int64_t> size() const;
    // Reads up to `count` bytes at the current position; the number read (0 at the end), -1 on failure.
    std::int64_t read(void* buffer, std::int64_t count);
    // Reads up to `count` bytes at `offset` without moving the position, so that several threads may
    // read one handle at once; the number read (0 at or past the end), -1 on failure.
    std::int64_t readAt(std::int64_t offset, void* buffer, std::int64_t count) const;
    // Writes `count` bytes; the number written, -1 on failure.
    std::int64_t write(const void* buffer, std::int64_t count);
    // Moves the position; the new position, or -1 on failure.
    std::int64_t seek(std::int64_t offset, Origin origin);
    // Cuts or extends the file at the current position.
    bool truncateHere();
    void close();

private:
    // Calls `readSome(out, count, done)` until `count` bytes are read or the file ends.
    template <class ReadSome>
    std::int64_t readFully(void* buffer, std::int64_t count, ReadSome readSome) const;

    int m_fd = -1;
    unsigned m_access = 0;
    unsigned m_share = 0;
    FileIdentity m_id;
    QString m_hostPath;
};

} // namespace platform
