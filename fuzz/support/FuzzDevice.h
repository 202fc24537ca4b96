// What the fuzz targets share: a failed property ends the run, and one throw-away device folder per
// process, made current, with the folders and profile a target asks for.
#pragma once

#include "platform/core/DeviceProfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace fuzz {

// A property that does not hold is a finding: abort so that libFuzzer keeps the input.
inline void check(bool ok) {
    if (!ok)
        std::abort();
}

// Makes a device folder holding `folders` (relative, made with their parents) and, when given, the
// profile text; the folder lives until the process ends.
inline QString makeDevice(std::initializer_list<const char*> folders, const char* profile = nullptr) {
    static QTemporaryDir dir;
    check(dir.isValid());
    for (const char* folder : folders)
        check(QDir(dir.path()).mkpath(QString::fromLatin1(folder)));
    if (profile) {
        QFile f(dir.path() + QStringLiteral("/platform.ini"));
        check(f.open(QIODevice::WriteOnly) && f.write(profile) > 0);
    }
    platform::useDevice(dir.path());
    return dir.path();
}

} // namespace fuzz
