// Writing a report's folder on the USB drive through a partial folder, with the digests of its files.
#include "service/ReportFolder.h"

#include "files/CEFile.h"
#include "platform/core/FileException.h"
#include "platform/core/StorageFlush.h"
#include "system/CESystem.h"

#include <QCryptographicHash>
#include <algorithm>
#include <vector>

using platform::FileHandle;
using Result = ReportFolder::Result;

namespace {

std::wstring wide(const QString& text) {
    // Callers pass c_str() of this temporary straight into a call; it lives only until that full
    // expression ends, so the pointer must not be kept.
    return text.toStdWString();
}

// Renames the file or folder `from` to `to`, which must not exist; false when it cannot.
bool renameEntry(const QString& from, const QString& to) {
    try {
        CEFile::Rename(wide(from).c_str(), wide(to).c_str());
        return true;
    } catch (const platform::FileException&) {
        return false;
    }
}

// The folder that holds the CE folder `cePath` (given with or without its trailing separator).
QString parentFolder(const QString& cePath) {
    // "\Hard Disk\Reports\" gives "\Hard Disk". A path whose only separator is the leading one, or
    // that has none, gives an empty string.
    const QString path = CESystem::StripTrailingDirSep(cePath);
    return path.left(std::max<qsizetype>(path.lastIndexOf(u'\\'), 0));
}

} // namespace

ReportFolder::ReportFolder(QString exportFolder, QString name, QStringList fileNames)
    : m_exportFolder(std::move(exportFolder)), m_name(std::move(name)), m_fileNames(std::move(fileNames)) {
    // removeFolder() deletes by this list, so without the manifest's name no finished report could
    // be emptied and removed.
    m_fileNames.append(kManifestName);
}

bool ReportFolder::removeFolder(const QString& cePath) const {
    // Files of other names are left alone, and they make the removal of the directory below fail.
    // Files deleted before a failure stay deleted, so false can mean a folder that is partly
    // emptied.
    for (const QString& name : m_fileNames) {
        const QString file = cePath + u'\\' + name;
        if (CESystem::FileExists(file) && !CEFile::DeleteFileW(wide(file).c_str()))
            return false;
    }
    return CEFile::RemoveDirectoryW(wide(cePath).c_str());
}

std::optional<QString> ReportFolder::setAsidePath() const {
    // The places are "<name>.old", then "<name>.old2" up to "<name>.old9". A plain file of that
    // name rules a place out; a folder there is taken only once it could be removed.
    for (int place = 1; place <= kSetAsidePlaces; ++place) {
        const QString path =
            m_exportFolder + m_name + kReplacedSuffix + (place > 1 ? QString::number(place) : QString());
        if (!CESystem::FileExists(path) && (!CESystem::DirExists(path) || removeFolder(path)))
            return path;
    }
    return std::nullopt;
}

Result ReportFolder::begin() {
    // Digests of an earlier attempt would otherwise be listed in this report's manifest.
    m_written.clear();
    CEFile::CreateDirectoryW(wide(m_exportFolder).c_str(), nullptr); // it may be there already
    if (!CESystem::DirExists(m_exportFolder))
        return Result::NoDrive;
    if (CESystem::DirExists(partialPath()) && !removeFolder(partialPath()))
        return Result::Failed;
    return CEFile::CreateDirectoryW(wide(partialPath()).c_str(), nullptr) ? Result::Done : Result::Failed;
}

Result ReportFolder::writeFile(const QString& fileName, QByteArrayView bytes) {
    if (!platform::writeFileThrough(filePath(fileName), bytes))
        return Result::Failed;
    // Noted only after the write succeeded, so the manifest names no file that failed.
    m_written.append({fileName, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)});
    return Result::Done;
}

Result ReportFolder::readPieces(const FileHandle& source, qint64 length, const StopRequested& stopRequested,
                                const std::function<bool(QByteArrayView piece)>& take) {
    // The lower bound of 1 keeps the buffer from being empty when `length` is zero or less; the
    // loop then does not run and the result is Done. A length of 2.5 MiB is asked for in pieces of
    // at most 1 MiB.
    std::vector<char> piece(static_cast<std::size_t>(std::clamp<qint64>(length, 1, kPieceBytes)));
    for (qint64 done = 0; done < length;) {
        if (stopRequested && stopRequested())
            return Result::Stopped;
        const qint64 got = source.readAt(done, piece.data(),
                                         std::min<qint64>(static_cast<qint64>(piece.size()), length - done));
        if (got <= 0)
            break; // cut short under us: what there was is copied
        if (!take(QByteArrayView(piece.data(), got)))
            return Result::Failed;
        done += got;
    }
    return Result::Done;
}

Result ReportFolder::copyFile(const FileHandle& source, qint64 length, const QString& fileName,
                              const PieceWritten& pieceWritten, const StopRequested& stopRequested) {
    const QString target = filePath(fileName);
    FileHandle out = FileHandle::open(target, FileHandle::Write, FileHandle::ShareNone,
                                      FileHandle::Creation::CreateAlways);
    if (!out.isOpen())
        return Result::Failed;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const Result read = readPieces(source, length, stopRequested, [&](QByteArrayView piece) {
        // A short write counts as a failure, which readPieces() returns as Failed. The digest
        // takes in only pieces written whole.
        if (out.write(piece.data(), piece.size()) != piece.size())
            return false;
        digest.addData(piece);
        if (pieceWritten)
            pieceWritten(piece);
        return true;
    });
    // An incomplete file stays in the partial folder without a digest noted, until discard() or
    // the next begin() removes it.
    if (read != Result::Done)
        return read;
    // The handle shares the file with no one, so it is closed before flushToStorage() goes to the
    // file by its path.
    out.close();
    if (!platform::flushToStorage(target))
        return Result::Failed;
    m_written.append({fileName, digest.result()});
    return Result::Done;
}

Result ReportFolder::commit() {
    // The manifest and the partial folder are written through before any rename, so the final name
    // is not given to a folder whose contents have yet to reach the drive.
    if (!platform::writeFileThrough(filePath(kManifestName), reportManifest(m_written)) ||
        !platform::flushToStorage(partialPath()))
        return Result::Failed;
    std::optional<QString> setAside;
    if (CESystem::DirExists(finalPath())) {
        // The rename below needs the final name to be free, so the earlier report moves away
        // rather than being deleted while the new one could still fail.
        setAside = setAsidePath();
        if (!setAside || !renameEntry(finalPath(), *setAside))
            return Result::Failed;
    }
    if (!renameEntry(partialPath(), finalPath())) {
        if (setAside)
            renameEntry(*setAside, finalPath()); // the earlier report back in its place
        return Result::Failed;
    }
    // The result is ignored: the new report is in place, and files of other names may keep the old
    // folder there.
    if (setAside)
        removeFolder(*setAside);
    // The renames changed entries in the export folder, and begin() may have made that folder
    // itself, an entry in its parent. Failed at this point leaves the new report under its final
    // name.
    const bool flushed =
        platform::flushToStorage(m_exportFolder) && platform::flushToStorage(parentFolder(m_exportFolder));
    return flushed ? Result::Done : Result::Failed;
}

void ReportFolder::discard() {
    // After a successful commit() the partial folder has been renamed, so this finds nothing to
    // remove.
    if (CESystem::DirExists(partialPath()))
        removeFolder(partialPath());
}
