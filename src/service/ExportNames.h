// The service files and their names on the USB drive, shared by the screens that export to it: the two
// sources in the device's store, the export folder, the exported names that hold the technician's
// number, and which numbers can stand in a name at all.
#pragma once

#include <QString>

namespace exportnames {

inline constexpr wchar_t kErrorLog[] = L"\\store\\Error_Log.txt";
inline constexpr wchar_t kResultsFile[] = L"\\store\\Diagnostics_Results.txt";
// Their names, which the exported names end in.
inline constexpr char16_t kErrorLogName[] = u"Error_Log.txt";
inline constexpr char16_t kResultsName[] = u"Diagnostics_Results.txt";
// The export folder on the USB drive (the drive mounts as "\Hard Disk").
inline constexpr wchar_t kExportFolder[] = L"\\Hard Disk\\HXN48 Diagnostics Files\\";

// The exported name of `fileName` under `number`: "HXN48", the number, a space and the file's name.
QString exportedName(const QString& number, const QString& fileName);

// True when `text` can stand inside a file or folder name on the drive without leaving the export
// folder: no separator, drive colon or parent step, no control character and none that FAT names refuse.
bool isSafeNamePart(const QString& text);

} // namespace exportnames
