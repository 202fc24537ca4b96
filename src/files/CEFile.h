// CEFile: the support library's file class. It is the platform's file class with every name taken as
// a user path and turned into its real path before the platform sees it. On a device whose internal
// store keeps only 8-bit names, an entry below "\store\" whose name holds a character above U+00FF is
// stored under a generated name ("File" + six digits + its extension) recorded in the mapping file
// "QuartzDir.ini" of its directory. The static operations copy, delete, rename and create or remove
// folders keeping those records up to date. The class also holds the path parts, whole UTF-16 text
// files and the line splitter of the settings file. Everything here is used from one thread at a time.
#pragma once

#include "platform/core/NamedFile.h"
#include "platform/core/SupportExport.h"

#include <QString>

class CIniFile;

class QMT_SUPPORT_EXPORT CEFile : public platform::NamedFile {
public:
    CEFile() = default;
    // Opens the real path of `name`, registering its last component when `flags` hold ModeCreate;
    // raises platform::FileException when it cannot.
    CEFile(const wchar_t* name, unsigned int flags);
    ~CEFile() override;

    // The platform's Open of the real path of `name`, resolved as by the constructor.
    int Open(const wchar_t* name, unsigned int flags, platform::FileException* error = nullptr) override;
    // The real path of the file this object has open; empty when none is open.
    QString RealPathName() const;

    // Reads a whole UTF-16LE file (after its byte-order mark FF FE when it has one) up to its first
    // NUL unit, through this object's Open. An empty path, or a file that cannot be opened or read,
    // leaves `text` as it was.
    void ReadTextFile(const QString& path, QString& text);
    // Writes `text` as a UTF-16LE file with the byte-order mark, creating or emptying it, through this
    // object's Open. An empty path, or a file that cannot be opened, writes nothing.
    void WriteUnicodeTextFile(const QString& path, const QString& text);

    // Mapping-aware file operations; each takes user paths and returns nonzero on success.
    static int GetStatus(const wchar_t* name, platform::FileStatus& status);
    static int CopyFileW(const wchar_t* source, const wchar_t* destination, int failIfExists);
    static int DeleteFileW(const wchar_t* name);
    static int RemoveDirectoryW(const wchar_t* name);
    static int CreateDirectoryW(const wchar_t* name, platform::SecurityAttributes* attributes);
    // DeleteFileW, its result dropped.
    static void Remove(const wchar_t* name);
    // Raises platform::FileException when the platform cannot rename.
    static void Rename(const wchar_t* oldName, const wchar_t* newName);

    // The real path of a user path; with `registerName`, its last component gets a stored name when it
    // needs one and has none.
    static QString RealPathName(const QString& path, bool registerName);
    // The user path of a real path (mapped names come back lower-cased).
    static QString UserPathName(const QString& path);
    // The user-visible name of the entry `storedName` of real directory `dir`.
    static QString UserFileName(const QString& dir, const QString& storedName);

    // Path parts; "\" is the only separator and nothing touches the file system.
    static QString GetFilePart(const QString& path);
    static QString GetDirPart(const QString& path);
    static QString GetExtension(const QString& path);
    static QString GetNameNoExtension(const QString& path);

    // From `pos`, skips CR and LF; returns -1 with an empty `line` at the end of `text`. Otherwise
    // `line` is the text up to the next CR or LF, and the result is the position after that break and
    // any CR or LF that follow it (it may equal the length of `text`).
    static int GetNextNonBlankLine(const QString& text, int pos, QString& line);

protected:
    // The mapping file of real directory `dir`.
    static QString MakeIniFileName(const QString& dir);
    // The stored name of `name` in real directory `dir`, registering it when asked and needed.
    static QString GetRealFileNameFromDirectory(const QString& dir, const QString& name, bool registerName);
    // The user-visible name of the stored name `storedName` in real directory `dir`.
    static QString GetUserFileNameFromDirectory(const QString& dir, const QString& storedName);
    // The cached mapping table of the directory that holds the real path `realPath`.
    static CIniFile* GetIniFileFromRealPath(const QString& realPath);
    // The cached mapping table of the real directory of the user path `path` (resolved with
    // registration).
    static CIniFile* GetIniFile(const QString& path);
    // `path` with only its last component replaced by that component's stored name.
    static QString GetRealNameFromDirectory(const QString& path);
    // Removes the mapping entry of the last component of the user path `path`.
    static void DeleteDirectoryEntry(const QString& path);
    // Kept for the exported interface: names need no check here.
    static void VerifyPathName(const wchar_t* name);

private:
    struct OpenRealPath {};
    CEFile(const QString& realPath, unsigned int flags, OpenRealPath);

    // The resolutions above, telling through `registered` (when given) that they registered a name;
    // realNameFromDirectory registers only when `registerName` is set.
    static QString resolve(const QString& path, bool registerName, bool* registered);
    static QString storedNameIn(const QString& dir, const QString& name, bool registerName, bool* registered);
    static QString realNameFromDirectory(const QString& path, bool registerName, bool* registered);
    // DeleteFileW and RemoveDirectoryW: `remove` on the real path, then the entry goes.
    static int removeMapped(const wchar_t* name, bool (*remove)(const QString&));

    QString m_strRealPathName;
};
