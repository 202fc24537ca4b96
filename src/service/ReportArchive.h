// A service report as one tar archive (POSIX ustar) in memory instead of a folder on the USB drive: the
// folder "<name>/" with the same files and the same manifest "SHA256SUMS" (ReportManifest.h), so that
// "tar -x" and "sha256sum -c SHA256SUMS" in the folder check it as the stick's report is checked. It
// takes the report's files through the same calls as ReportFolder.
#pragma once

#include "service/ReportFolder.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class ReportArchive {
public:
    using Result = ReportFolder::Result;

    // `name` is the report's folder in the archive; each entry carries `time` as its change time.
    ReportArchive(QString name, const QDateTime& time);

    Result writeFile(const QString& fileName, QByteArrayView bytes);
    // Reads the first `length` bytes of the open file `source` piece by piece (a file cut short under
    // it gives what it had), asking `stopRequested` before each.
    Result copyFile(const platform::FileHandle& source, qint64 length, const QString& fileName,
                    const ReportFolder::PieceWritten& pieceWritten,
                    const ReportFolder::StopRequested& stopRequested);
    // Adds the manifest and ends the archive.
    Result commit();
    // The whole archive, once committed.
    const QByteArray& bytes() const { return m_bytes; }

private:
    // Appends a header of `size` bytes' entry; false when the name does not fit a header.
    bool appendHeader(const QString& path, qint64 size, char type);
    void appendPadding();

    QString m_name;
    qint64 m_time;
    QByteArray m_bytes;
    QList<ReportFileDigest> m_written;
};
