// The one-directory cache of name-mapping tables.
#include "files/MappingDirectoryCache.h"

#include "files/MappingFile.h"
#include "platform/core/FileStatus.h"

MappingDirectoryCache& MappingDirectoryCache::instance() {
    static MappingDirectoryCache cache;
    return cache;
}

MappingDirectoryCache::Stamp MappingDirectoryCache::stampOf(const QString& path) {
    Stamp stamp;
    stamp.changeCount = MappingFile::changeCount();
    // A missing file or a directory keeps the default fields. Two such stamps are equal while the
    // change count stands still, so an empty table is cached as well.
    if (const auto status = platform::fileStatus(path); status && !status->isDirectory) {
        stamp.exists = true;
        stamp.size = status->size;
        stamp.modified = status->modified;
    }
    return stamp;
}

CIniFile* MappingDirectoryCache::table(const QString& dir) {
    const QString path = MappingFile::pathFor(dir);
    // Taken before loading: a file changed during the load then differs from the stored stamp and
    // is read again next time.
    const Stamp now = stampOf(path);
    if (!m_loaded || dir.compare(m_dir, Qt::CaseInsensitive) != 0 || !(now == m_stamp)) {
        m_dir = dir;
        MappingFile::load(m_table, path);
        m_stamp = now;
        m_loaded = true;
    }
    // The same object every time; asking for another directory replaces its content.
    return &m_table;
}
