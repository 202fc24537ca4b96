// Writing a service report as a ustar archive.
#include "service/ReportArchive.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cstring>

using Result = ReportArchive::Result;

namespace {

constexpr qsizetype kBlock = 512;

// `value` in octal, zero-padded to `width` - 1 digits and a NUL, into `field`.
void octal(char* field, int width, qint64 value) {
    // For example, 0644 in a field of width 8 becomes "0000644" and the closing NUL.
    const QByteArray digits = QByteArray::number(value, 8).rightJustified(width - 1, '0');
    std::memcpy(field, digits.constData(),
                static_cast<size_t>(std::min<qsizetype>(digits.size(), width - 1)));
    field[width - 1] = '\0';
}

} // namespace

ReportArchive::ReportArchive(QString name, const QDateTime& time)
    : m_name(std::move(name)), m_time(time.toSecsSinceEpoch()) {
    // The folder's own entry comes first: type '5', no content, and a trailing slash on its path.
    // It reads m_name because the parameter has been moved from by now.
    appendHeader(m_name + u'/', 0, '5');
}

bool ReportArchive::appendHeader(const QString& path, qint64 size, char type) {
    const QByteArray name = path.toUtf8();
    // The limit counts UTF-8 bytes, not characters, and includes the folder's name. A name of
    // exactly 100 bytes fills the field without a NUL. A refused name leaves the archive as it
    // was.
    if (name.size() > 100)
        return false;
    char header[kBlock] = {};
    std::memcpy(header, name.constData(), static_cast<size_t>(name.size()));
    octal(header + 100, 8, type == '5' ? 0755 : 0644);
    octal(header + 108, 8, 0);
    octal(header + 116, 8, 0);
    octal(header + 124, 12, size);
    octal(header + 136, 12, m_time);
    header[156] = type;
    std::memcpy(header + 257, "ustar", 6);
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result): the version field has no NUL
    std::memcpy(header + 263, "00", 2);
    // The checksum counts its own field as spaces.
    std::memset(header + 148, ' ', 8);
    unsigned sum = 0;
    // Summed as unsigned bytes, so the bytes of a non-ASCII name add to the sum instead of
    // lowering it.
    for (unsigned char c : header)
        sum += c;
    // Six digits, a NUL and then a space fill the eight bytes. Six are enough: 512 bytes of 255
    // sum to 130560, which is 377000 in octal.
    octal(header + 148, 7, sum);
    header[155] = ' ';
    m_bytes.append(header, kBlock);
    return true;
}

void ReportArchive::appendPadding() {
    // Headers are whole blocks, so the archive's total size tells how far the last content runs
    // into a block: 700 bytes leave 188 over and get 324 zeros. Empty content gets none.
    if (const qsizetype rest = m_bytes.size() % kBlock; rest != 0)
        m_bytes.append(kBlock - rest, '\0');
}

Result ReportArchive::writeFile(const QString& fileName, QByteArrayView bytes) {
    if (!appendHeader(m_name + u'/' + fileName, bytes.size(), '0'))
        return Result::Failed;
    m_bytes.append(bytes.data(), bytes.size());
    appendPadding();
    m_written.append({fileName, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)});
    return Result::Done;
}

Result ReportArchive::copyFile(const platform::FileHandle& source, qint64 length, const QString& fileName,
                               const ReportFolder::PieceWritten& pieceWritten,
                               const ReportFolder::StopRequested& stopRequested) {
    QByteArray content;
    // The content is gathered first because the header before it needs the true size, which is
    // below `length` when the source is cut short. A stop therefore adds nothing to the archive.
    const Result read = ReportFolder::readPieces(source, length, stopRequested, [&](QByteArrayView piece) {
        content.append(piece);
        if (pieceWritten)
            pieceWritten(piece);
        return true;
    });
    if (read != Result::Done)
        return read;
    return writeFile(fileName, content);
}

Result ReportArchive::commit() {
    // The manifest's text is made before writeFile() notes the manifest's own digest, so it does
    // not list itself.
    if (writeFile(kReportManifestName, reportManifest(m_written)) != Result::Done)
        return Result::Failed;
    // Two zero blocks mark the end of a tar archive.
    m_bytes.append(2 * kBlock, '\0');
    return Result::Done;
}
