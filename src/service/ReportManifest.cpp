// The manifest text of a service report.
#include "service/ReportManifest.h"

#include <algorithm>

// Sorts its own copy of the list by name, then joins one digest line per file; an empty list gives
// empty bytes.
QByteArray reportManifest(QList<ReportFileDigest> files) {
    std::sort(files.begin(), files.end(),
              [](const ReportFileDigest& a, const ReportFileDigest& b) { return a.name < b.name; });
    QByteArray manifest;
    for (const ReportFileDigest& file : files)
        manifest += file.sha256.toHex() + "  " + file.name.toUtf8() + '\n';
    return manifest;
}
