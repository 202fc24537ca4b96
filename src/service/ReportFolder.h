// One service report's folder on the USB drive, written so that a folder under the report's own name is
// always complete. Everything goes into "<name>.partial" beside it first; each file is written through
// to the drive with its SHA-256 noted. commit() writes the manifest "SHA256SUMS" (the lines that
// "sha256sum -c" reads: the digest in lower-case hexadecimal, two spaces, the file's name), writes the
// folder through, puts it in the place of any earlier folder of the final name and writes the export
// folder through. A failure or a stop leaves at most the ".partial" folder, which discard() tries to
// remove and the next report of the same name removes first. Folders are taken apart by the names a
// report's files may have: one that holds anything else is not removed.
#pragma once

#include "platform/core/FileHandle.h"
#include "service/ReportManifest.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ReportFolder {
public:
    enum class Result {
        Done,
        NoDrive, // the export folder is not there and cannot be made
        Failed,  // a write, flush or rename failed: the drive full, read-only or pulled
        Stopped,
    };
    using StopRequested = std::function<bool()>;
    // Told of each piece of a copied file as it is written.
    using PieceWritten = std::function<void(QByteArrayView piece)>;

    static constexpr qint64 kPieceBytes = qint64{1} << 20;
    inline static const QString kManifestName = kReportManifestName;
    inline static const QString kPartialSuffix = QStringLiteral(".partial");
    inline static const QString kReplacedSuffix = QStringLiteral(".old");

    // A report named `name` in the CE folder `exportFolder` (with its trailing separator), whose files
    // are some of `fileNames` and the manifest.
    ReportFolder(QString exportFolder, QString name, QStringList fileNames);
    ReportFolder(const ReportFolder&) = delete;
    ReportFolder& operator=(const ReportFolder&) = delete;

    // Makes the export folder when it is missing, removes a partial folder of this report left by an
    // earlier attempt and makes the partial folder afresh.
    Result begin();
    // Writes `bytes` as the file `fileName` of the report.
    Result writeFile(const QString& fileName, QByteArrayView bytes);
    // Copies the first `length` bytes of the open file `source` as the file `fileName`, piece by piece,
    // asking `stopRequested` before each.
    Result copyFile(const platform::FileHandle& source, qint64 length, const QString& fileName,
                    const PieceWritten& pieceWritten, const StopRequested& stopRequested);
    // Reads the first `length` bytes of `source` piece by piece, asking `stopRequested` before each, and
    // hands each to `take` (false: it could not be kept). A file cut short under it gives what it had.
    static Result readPieces(const platform::FileHandle& source, qint64 length,
                             const StopRequested& stopRequested,
                             const std::function<bool(QByteArrayView piece)>& take);
    // Writes the manifest and puts the folder in place under the report's name. An earlier report of
    // the name is set aside first and removed only once the new one is in place; what of it cannot be
    // removed (files of other names) stays under the name with kReplacedSuffix ("<name>.old", or
    // "<name>.old2" and on while that one still holds such files).
    Result commit();
    // Removes the partial folder and what it holds, as far as it can.
    void discard();

    // The CE paths of the folder being written and of the finished one.
    QString partialPath() const { return m_exportFolder + m_name + kPartialSuffix; }
    QString finalPath() const { return m_exportFolder + m_name; }

private:
    using Written = ReportFileDigest;
    QString filePath(const QString& fileName) const { return partialPath() + u'\\' + fileName; }
    // Removes the report folder `cePath` with the files of a report in it; false when something stays.
    bool removeFolder(const QString& cePath) const;
    // A free place to set an earlier report aside, emptied of an older report's files; none when every
    // place still holds other files.
    std::optional<QString> setAsidePath() const;
    static constexpr int kSetAsidePlaces = 9;

    QString m_exportFolder;
    QString m_name;
    QStringList m_fileNames;
    QList<Written> m_written;
};
