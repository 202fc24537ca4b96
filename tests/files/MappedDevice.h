// Device folders for the mapped-name tests: one whose internal store keeps only 8-bit names (operating
// system 5 without the SD-card layout) and one without that limit, and access to CEFile's protected
// mapping operations.
#pragma once

#include "files/CEFile.h"
#include "files/CIniFile.h"
#include "support/TempDevice.h"

#include <QFileInfo>
#include <QString>
#include <string>

inline const QString kLimitedProfile = QStringLiteral("[device]\nos_version = 5.0\n");
inline const QString kUnlimitedProfile = QStringLiteral("[device]\nos_version = 8.0\n");

struct Mapping : CEFile {
    using CEFile::DeleteDirectoryEntry;
    using CEFile::GetIniFile;
    using CEFile::GetRealFileNameFromDirectory;
    using CEFile::GetRealNameFromDirectory;
    using CEFile::MakeIniFileName;
};

// A CE path as the wide text the exported operations take.
inline std::wstring wide(const QString& path) {
    return path.toStdWString();
}

// One device folder with "\store\Labels" made, current for the test.
class DeviceTest {
public:
    explicit DeviceTest(const QString& profile) : dev(profile) {
        dev.makeDir(QStringLiteral("store/Labels"));
    }

    bool exists(const QString& relative) const { return QFileInfo::exists(dev.host(relative)); }
    bool isDir(const QString& relative) const { return QFileInfo(dev.host(relative)).isDir(); }

    // The entries of the mapping file at host path `relative` (with "/" separators).
    QString storedName(const QString& relative, const QString& userName) const {
        CIniFile ini(u'\\' + QString(relative).replace(u'/', u'\\'), false);
        ini.CurrentSection(QStringLiteral("general"));
        return ini.GetStringValue(userName);
    }

    TempDevice dev;
};
