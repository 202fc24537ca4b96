// The platform's file class: an open file of the CE namespace with open flags in the device's numeric
// form, length, read, write and close, and the static status query and rename. The support library's
// file class derives from it and replaces the virtual Open, so its operations carry the names that
// class overrides and calls. Only the opening constructor and Rename raise FileException; the other
// operations report failure by their results and the thread's last file error.
#pragma once

#include "platform/core/FileException.h"
#include "platform/core/FileHandle.h"
#include "platform/core/FileStatus.h"
#include "platform/core/SupportExport.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// The security attributes of a new folder. The device's file system keeps none, so callers pass null.
struct SecurityAttributes;

class QMT_SUPPORT_EXPORT NamedFile {
public:
    // Open flags: one access mode, one share mode and the creation bits; other bits are ignored.
    enum OpenFlags : unsigned {
        ModeRead = 0x0000,
        ModeWrite = 0x0001,
        ModeReadWrite = 0x0002,
        ShareCompat = 0x0000, // as ShareExclusive
        ShareExclusive = 0x0010,
        ShareDenyWrite = 0x0020,
        ShareDenyRead = 0x0030,
        ShareDenyNone = 0x0040,
        ModeCreate = 0x1000,     // creates the file, emptying an existing one
        ModeNoTruncate = 0x2000, // with ModeCreate: an existing file keeps its content
    };

    NamedFile() = default;
    // Opens `name`; raises FileException when it cannot.
    NamedFile(const QString& name, unsigned flags);
    NamedFile(const NamedFile&) = delete;
    NamedFile& operator=(const NamedFile&) = delete;
    virtual ~NamedFile();

    // Opens `name` (a file already open in this object is closed first). Nonzero on success; on
    // failure `error`, when given, receives the reason and the name.
    virtual int Open(const wchar_t* name, unsigned flags, FileException* error = nullptr);

    bool IsOpen() const { return m_handle.isOpen(); }
    // Size in bytes; nothing when no file is open or it cannot be measured.
    std::optional<std::int64_t> GetLength() const;
    // Reads up to `count` bytes; the number read (0 at the end), -1 on failure.
    std::int64_t Read(void* buffer, std::int64_t count);
    // Writes `count` bytes; false unless all were written.
    bool Write(const void* buffer, std::int64_t count);
    void Close();

    // Nonzero, with `status` filled, when `name` exists.
    static int GetStatus(const QString& name, FileStatus& status);
    // Renames or moves a file or folder; raises FileException on failure.
    static void Rename(const QString& oldName, const QString& newName);

protected:
    // The work of Open, for a name already in the namespace's form.
    int openFile(const QString& name, unsigned flags, FileException* error);

private:
    FileHandle m_handle;
};

} // namespace platform
