// The support library's file class: name resolution through the mapping files, the mapping-aware file
// operations, whole text files, path parts and the line splitter.
#include "files/CEFile.h"

#include "files/CIniFile.h"
#include "files/CPathSeparator.h"
#include "files/MappingDirectoryCache.h"
#include "files/MappingFile.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Utf16.h"
#include "system/CESystem.h"

#include <QByteArray>
#include <string>

using platform::NamedFile;

namespace {

QString fromWide(const wchar_t* s) {
    return s ? QString::fromWCharArray(s) : QString();
}

bool createsFile(unsigned int flags) {
    return (flags & NamedFile::ModeCreate) != 0;
}

// Each pair of consecutive "\" becomes one, in one pass from the left.
QString collapseDoubledSeparators(QString path) {
    // A pair just made is not looked at again: three "\" in a row become two, and four become two
    // as well.
    return path.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

bool isBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

// Objects.

CEFile::CEFile(const wchar_t* name, unsigned int flags)
    : CEFile(RealPathName(fromWide(name), createsFile(flags)), flags, OpenRealPath{}) {}

// The tag type selects this overload. The public constructor resolves the name once, and that one
// string both opens the file and is remembered, so the name is not looked up or registered a
// second time.
CEFile::CEFile(const QString& realPath, unsigned int flags, OpenRealPath)
    : NamedFile(realPath, flags), m_strRealPathName(realPath) {}

CEFile::~CEFile() = default;

int CEFile::Open(const wchar_t* name, unsigned int flags, platform::FileException* error) {
    // Cleared before anything can fail, so that a failed open does not leave the previous file's
    // path behind.
    m_strRealPathName.clear();
    const QString real = RealPathName(fromWide(name), createsFile(flags));
    const int opened = openFile(real, flags, error);
    if (opened)
        m_strRealPathName = real;
    return opened;
}

QString CEFile::RealPathName() const {
    return IsOpen() ? m_strRealPathName : QString();
}

void CEFile::ReadTextFile(const QString& path, QString& text) {
    if (path.isEmpty() || !Open(path.toStdWString().c_str(), ModeRead))
        return;
    // The length and the content come from the one real path that Open resolved.
    if (const auto length = GetLength())
        platform::readUtf16Text([this](void* buffer, std::int64_t count) { return Read(buffer, count); },
                                *length, text);
    Close();
}

void CEFile::WriteUnicodeTextFile(const QString& path, const QString& text) {
    if (path.isEmpty() || !Open(path.toStdWString().c_str(), ModeCreate | ModeWrite))
        return;
    QByteArray bytes("\xFF\xFE", 2);
    platform::appendUtf16Le(bytes, text);
    Write(bytes.constData(), bytes.size());
    Close();
}

// Mapping-aware file operations.

int CEFile::GetStatus(const wchar_t* name, platform::FileStatus& status) {
    return NamedFile::GetStatus(RealPathName(fromWide(name), false), status);
}

int CEFile::CopyFileW(const wchar_t* source, const wchar_t* destination, int failIfExists) {
    const QString to = fromWide(destination);
    // Only a registration made by this call is undone when it fails: an entry that was there before
    // belongs to an existing file or folder.
    bool registered = false;
    // Stays 0 when the destination exists and `failIfExists` is set, which sends that case through
    // the same clean-up as a failed copy.
    int copied = 0;
    // This check may already register the destination's name. The resolve below then finds the
    // entry and adds nothing, which is why both calls share one flag: it is only ever set to true,
    // so the first registration is not forgotten.
    if (!(failIfExists && CESystem::FileExists(realNameFromDirectory(to, true, &registered)))) {
        const QString real = resolve(to, true, &registered);
        // The source is only looked up: a copy from a missing file leaves no entry for it either.
        copied = platform::copyFile(realNameFromDirectory(fromWide(source), false, nullptr), real,
                                    failIfExists != 0);
    }
    if (!copied && registered)
        DeleteDirectoryEntry(to);
    return copied;
}

int CEFile::removeMapped(const wchar_t* name, bool (*remove)(const QString&)) {
    const QString path = fromWide(name);
    // Such a path has no mapping entry, so there is no name to resolve and no record to remove.
    if (!CESystem::IsLimitedInternalPathName(path))
        return remove(path);
    // Looked up without registering, so that removing something that does not exist makes no entry
    // for it.
    const bool removed = remove(RealPathName(path, false));
    // The entry goes only after the removal worked. Dropped earlier, a file that could not be
    // removed would remain under its generated name with nothing left to lead back to the user's
    // name.
    if (removed)
        DeleteDirectoryEntry(path);
    return removed;
}

int CEFile::DeleteFileW(const wchar_t* name) {
    return removeMapped(name, platform::deleteFile);
}

int CEFile::RemoveDirectoryW(const wchar_t* name) {
    return removeMapped(name, platform::removeDirectory);
}

int CEFile::CreateDirectoryW(const wchar_t* name, platform::SecurityAttributes*) {
    const QString path = fromWide(name);
    bool registered = false;
    // The name has to be registered first, because the folder is created under the stored name. If
    // creation fails, the entry is taken back, but only when this call made it. The security
    // attributes are not used.
    const bool created = platform::createDirectory(resolve(path, true, &registered));
    if (!created && registered)
        DeleteDirectoryEntry(path);
    return created;
}

void CEFile::Remove(const wchar_t* name) {
    DeleteFileW(name);
}

void CEFile::Rename(const wchar_t* oldName, const wchar_t* newName) {
    const QString from = fromWide(oldName);
    // The old name is only looked up: a rename of a missing file leaves no entry for it.
    const QString source = realNameFromDirectory(from, false, nullptr);
    // The old real path, kept for the comparison after the rename.
    const QString before = RealPathName(from, false);
    const QString target = RealPathName(fromWide(newName), true);
    // This raises when the platform cannot rename, so the old entry below is removed only once the
    // file has its new name.
    NamedFile::Rename(source, target);
    // A new name that is the old one in another letter case keeps the entry the file now has.
    if (before.compare(target, Qt::CaseInsensitive) != 0)
        DeleteDirectoryEntry(from);
}

// Resolution.

QString CEFile::RealPathName(const QString& path, bool registerName) {
    return resolve(path, registerName, nullptr);
}

QString CEFile::resolve(const QString& path, bool registerName, bool* registered) {
    QString user = collapseDoubledSeparators(path);
    // Only the component after the last "\" may be registered: none when the path ends with one.
    const qsizetype last = registerName ? user.count(u'\\') : -1;
    if (!CESystem::IsLimitedInternalPathName(user))
        return user;
    CPathSeparator walk(user);
    QString component;
    walk.GetNextFileOrDirDown(component); // the leading "\"
    QString real;
    // `real` is both the result so far and the directory of the next lookup: each mapping file
    // lies in the real directory, so a component can be looked up only after those before it have
    // been turned into stored names.
    for (qsizetype number = 1; walk.GetNextFileOrDirDown(component); ++number)
        real += u'\\' + storedNameIn(real, component, number == last, registered);
    return real;
}

QString CEFile::GetRealFileNameFromDirectory(const QString& dir, const QString& name, bool registerName) {
    return storedNameIn(dir, name, registerName, nullptr);
}

QString CEFile::storedNameIn(const QString& dir, const QString& name, bool registerName, bool* registered) {
    const QString file = MakeIniFileName(dir);
    // Without a mapping file a plain lookup has its answer at once: the name stands for itself. A
    // registering call goes on, as it may have to add the directory's first entry.
    if (!registerName && !CESystem::FileExists(file))
        return name;
    CIniFile table;
    MappingFile::load(table, file);
    QString stored = MappingFile::storedName(table, name);
    // An entry is added only when it was asked for, none exists, and the full path is one that
    // needs mapping; a plain name stays out of the table.
    if (registerName && stored.isEmpty() && CESystem::IsLimitedInternalPathName(dir + u'\\' + name)) {
        stored = MappingFile::add(table, dir, name);
        if (registered && !stored.isEmpty())
            *registered = true;
    }
    // With no entry, or when adding one gave nothing, the name itself is the stored name.
    return stored.isEmpty() ? name : stored;
}

QString CEFile::UserPathName(const QString& path) {
    QString real = collapseDoubledSeparators(path);
    if (!CESystem::IsWithinALimitedInternalDir(real))
        return real;
    CPathSeparator walk(real);
    QString component;
    walk.GetNextFileOrDirDown(component); // the leading "\"
    QString user;
    // `dir` follows the real path while `user` collects the visible names. It starts as "\" and so
    // takes its first component without a separator: "\", then "\store", then "\store\File000001".
    QString dir = QStringLiteral("\\");
    while (walk.GetNextFileOrDirDown(component)) {
        // The lookup comes before `dir` grows, because a component's entry is in the directory
        // that holds it, not in the component itself.
        user += u'\\' + GetUserFileNameFromDirectory(dir, component);
        dir += dir == QLatin1String("\\") ? component : u'\\' + component;
    }
    return user;
}

QString CEFile::GetUserFileNameFromDirectory(const QString& dir, const QString& storedName) {
    const QString file = MakeIniFileName(dir);
    if (!CESystem::FileExists(file))
        return storedName;
    CIniFile table;
    MappingFile::load(table, file);
    const QString user = MappingFile::userName(table, storedName);
    return user.isEmpty() ? storedName : user;
}

QString CEFile::UserFileName(const QString& dir, const QString& storedName) {
    // The whole path is translated and only its last part kept; stripping `dir` first avoids a
    // doubled separator at the join.
    return GetFilePart(UserPathName(CESystem::StripTrailingDirSep(dir) + u'\\' + storedName));
}

QString CEFile::MakeIniFileName(const QString& dir) {
    return MappingFile::pathFor(dir);
}

CIniFile* CEFile::GetIniFileFromRealPath(const QString& realPath) {
    return MappingDirectoryCache::instance().table(GetDirPart(realPath));
}

CIniFile* CEFile::GetIniFile(const QString& path) {
    return GetIniFileFromRealPath(RealPathName(path, true));
}

QString CEFile::GetRealNameFromDirectory(const QString& path) {
    return realNameFromDirectory(path, true, nullptr);
}

QString CEFile::realNameFromDirectory(const QString& path, bool registerName, bool* registered) {
    // Names that need no mapping read no mapping file.
    if (!CESystem::IsLimitedInternalPathName(path))
        return path;
    const QString name = GetFilePart(path);
    // The resolved path serves only to find the directory's table; the table is then searched by
    // the user's name. Any registering is done inside resolve, which also sets `registered`.
    QString stored =
        MappingFile::storedName(*GetIniFileFromRealPath(resolve(path, registerName, registered)), name);
    if (stored.isEmpty())
        stored = name;
    return GetDirPart(path) + u'\\' + stored;
}

void CEFile::DeleteDirectoryEntry(const QString& path) {
    // Only such names are ever registered; other paths leave every mapping file alone.
    if (!CESystem::IsLimitedInternalPathName(path))
        return;
    // The real path tells which directory's table and mapping file to change, while the entry in
    // them is found by the user's name, taken from `path`.
    const QString real = RealPathName(path, true);
    MappingFile::remove(*GetIniFileFromRealPath(real), MakeIniFileName(GetDirPart(real)), GetFilePart(path));
}

void CEFile::VerifyPathName(const wchar_t*) {}

// Path parts.

QString CEFile::GetFilePart(const QString& path) {
    const QString p = CESystem::StripTrailingDirSep(path);
    const qsizetype sep = p.lastIndexOf(u'\\');
    return sep < 0 ? p : p.mid(sep + 1);
}

QString CEFile::GetDirPart(const QString& path) {
    const QString p = CESystem::StripTrailingDirSep(path);
    // For "\store\a.txt" this gives "\store". Both "\a.txt" and a bare "a.txt" give an empty
    // string.
    const qsizetype sep = p.lastIndexOf(u'\\');
    return sep < 0 ? QString() : p.left(sep);
}

QString CEFile::GetExtension(const QString& path) {
    // Cutting off the folders first keeps a dot in a folder name from counting. "a.tar.gz" gives
    // "gz"; "name." gives an empty string, just like a name without a dot.
    const QString file = GetFilePart(path);
    const qsizetype dot = file.lastIndexOf(u'.');
    return dot < 0 ? QString() : file.mid(dot + 1);
}

QString CEFile::GetNameNoExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    // The folders stay in the result: "\store\a.txt" becomes "\store\a". In "\store\v1.2\name" the
    // last dot comes before the last "\", so the path is returned whole.
    return dot >= 0 && dot > path.lastIndexOf(u'\\') ? path.left(dot) : path;
}

// The line splitter.

int CEFile::GetNextNonBlankLine(const QString& text, int pos, QString& line) {
    const qsizetype size = text.size();
    // A negative position counts as the end, so passing the -1 of a finished walk back in gives -1
    // again.
    qsizetype p = pos < 0 ? size : pos;
    while (p < size && isBreak(text[p]))
        ++p;
    if (p >= size) {
        line.clear();
        return -1;
    }
    qsizetype end = p;
    while (end < size && !isBreak(text[end]))
        ++end;
    line = text.mid(p, end - p);
    // In "a", CR, LF, CR, LF, "b" the first call returns 5, the place of "b". The second returns
    // 6, the length, with "b" as its line, and only the third returns -1. A line of spaces is not
    // skipped, as only CR and LF count here.
    p = end < size ? end + 1 : end;
    while (p < size && isBreak(text[p]))
        ++p;
    return static_cast<int>(p);
}
