// The one-directory cache of name-mapping tables: the table of the real directory asked for last,
// shared by the whole process and kept until it ends. It is used from one thread at a time.
#pragma once

#include "files/CIniFile.h"

#include <QDateTime>
#include <QString>

class MappingDirectoryCache {
public:
    static MappingDirectoryCache& instance();

    // The table of the mapping file of real directory `dir`. It is loaded afresh when `dir` is not
    // the directory asked for last (letter case aside), and also when the mapping file has changed
    // since it was loaded, so that nothing written back from it loses newer entries.
    CIniFile* table(const QString& dir);

private:
    // What tells a changed mapping file: this process's own writes, and the file's size and time
    // for those of other programs.
    struct Stamp {
        quint64 changeCount = 0;
        bool exists = false;
        std::int64_t size = 0;
        QDateTime modified;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);

    MappingDirectoryCache() = default;

    CIniFile m_table;
    QString m_dir;
    bool m_loaded = false;
    Stamp m_stamp;
};
