// The name-mapping file "QuartzDir.ini" of one directory of the limited internal store: in section
// "general", each user-visible name (a key, so lower-cased) against its stored name "File" + number +
// the name's extension, and "NextFileNameIndex", the number the next registration uses. The file is a
// settings file; these operations keep its content readable back exactly as written.
#pragma once

#include "files/CIniFile.h"

#include <QString>

class MappingFile {
public:
    // The mapping file of real directory `dir` (one trailing "\" removed first).
    static QString pathFor(const QString& dir);
    // Replaces the content of `table` by the mapping file `path`; a missing or unreadable file leaves
    // it empty.
    static void load(CIniFile& table, const QString& path);

    // The stored name recorded for `userName`; empty when there is none.
    static QString storedName(CIniFile& table, const QString& userName);
    // The user-visible name (lower case) recorded for `storedName`; empty when there is none.
    static QString userName(CIniFile& table, const QString& storedName);

    // Records a new stored name for `userName` in `table`, the table of real directory `dir`, and
    // writes the table to the directory's mapping file. The number is the next one that no entry
    // and no existing file or folder of `dir` uses yet. Empty, and nothing recorded, when the
    // mapping file could not give the name back as it is or cannot be written.
    static QString add(CIniFile& table, const QString& dir, const QString& userName);

    // Removes the entry of `userName` from `table` and writes the table back to `path`, or deletes
    // `path` when no entry but the number is left. False, and nothing written, without such an entry.
    static bool remove(CIniFile& table, const QString& path, const QString& userName);

    // How many mapping files this process has written or deleted: a table loaded before the count
    // last changed may be out of date.
    static quint64 changeCount();
};
