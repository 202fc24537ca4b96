// The manifest "SHA256SUMS" of a service report: one line per file, as "sha256sum -c" reads them (the
// digest in lower-case hexadecimal, two spaces, the file's name), sorted by name; the same for the
// report's folder on the USB drive and for its archive.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct ReportFileDigest {
    QString name;
    QByteArray sha256; // the raw 32 bytes
};

inline const QString kReportManifestName = QStringLiteral("SHA256SUMS");

QByteArray reportManifest(QList<ReportFileDigest> files);
