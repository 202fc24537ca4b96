// Resolves arbitrary user paths below "\store\" on a device whose internal store keeps only 8-bit
// names: it creates the path's folders and the file through CEFile, then checks that the real path
// stays inside the device's file root, resolves the same way again without registering anything new,
// maps back to the user path (letter case and runs of separators aside), and that deleting the file
// removes its entry. Input: the path, then optionally a NUL byte and the bytes of a mapping file
// "\store\QuartzDir.ini" found there before; a mapping file from outside can map names anywhere, so
// with one only the root, the stable resolution and the removal are checked.
#include "FuzzDevice.h"
#include "files/CEFile.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/FileException.h"
#include "platform/core/LittleEndian.h"
#include "platform/core/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr qsizetype kMaxUnits = 320;
constexpr qsizetype kMaxDepth = 6;

const QString& deviceDir() {
    static const QString dir = fuzz::makeDevice({"fs"}, "[device]\nos_version = 5.0\n");
    return dir;
}

// Bytes 0x01 to 0x7F are ASCII (separators, dots, "=" and the like come easily); 0x80 to 0xFE are
// ideographs; 0xFF takes the next two bytes as any code unit. A NUL byte ends the text; `end` gets
// the index after it (or `size`).
QString textFrom(const std::uint8_t* data, std::size_t size, std::size_t& end) {
    QString text;
    end = size;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            end = i + 1;
            break;
        }
        if (text.size() >= kMaxUnits)
            continue;
        if (data[i] < 0x80)
            text.append(QChar(data[i]));
        else if (data[i] < 0xFF)
            text.append(QChar(static_cast<char16_t>(0x4E00 + data[i])));
        else if (i + 2 < size) {
            text.append(QChar(platform::readLe16(data + i + 1)));
            i += 2;
        }
    }
    return text;
}

// The entries a path names: runs of "\" count as one, a trailing one does not count, and letters
// compare lower-cased (mapped names come back that way).
QString entries(QString path) {
    qsizetype out = 0;
    for (qsizetype i = 0; i < path.size(); ++i)
        if (path[i] != u'\\' || out == 0 || path[out - 1] != u'\\')
            path[out++] = path[i];
    path.truncate(out);
    if (path.size() > 1 && path.endsWith(u'\\'))
        path.chop(1);
    return path.toLower();
}

std::wstring wide(const QString& s) {
    return s.toStdWString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString store = deviceDir() + QStringLiteral("/fs/store");
    QDir(store).removeRecursively();
    fuzz::check(QDir().mkpath(store));
    std::size_t mappingAt = 0;
    QString user = QStringLiteral("\\store\\") + textFrom(data, size, mappingAt);
    const bool foreignMapping = mappingAt < size;
    if (foreignMapping) {
        QFile mapping(store + QStringLiteral("/QuartzDir.ini"));
        fuzz::check(mapping.open(QIODevice::WriteOnly));
        mapping.write(reinterpret_cast<const char*>(data + mappingAt), static_cast<qint64>(size - mappingAt));
    }
    // The exported operations take NUL-terminated wide names: a NUL ends the path, and a lone
    // surrogate does not survive the trip through wide characters.
    if (const qsizetype nul = user.indexOf(QChar(0)); nul >= 0)
        user.truncate(nul);
    user = QString::fromStdWString(wide(user));

    // Every folder on the way, so that the file itself can be made.
    const QStringList parts = user.split(u'\\', Qt::SkipEmptyParts);
    QString prefix;
    for (qsizetype i = 0; i + 1 < parts.size() && i < kMaxDepth; ++i) {
        prefix += u'\\' + parts[i];
        CEFile::CreateDirectoryW(wide(prefix).c_str(), nullptr);
    }

    const QString real = CEFile::RealPathName(user, true);
    fuzz::check(CEFile::RealPathName(user, true) == real);
    fuzz::check(CEFile::RealPathName(user, false) == real);
    fuzz::check(foreignMapping || entries(CEFile::UserPathName(real)) == entries(user));

    bool made = false;
    try {
        CEFile file(wide(user).c_str(), CEFile::ModeCreate | CEFile::ModeWrite);
        fuzz::check(file.RealPathName() == real);
        made = true;
    } catch (const platform::FileException&) {
    }
    if (!made)
        return 0;
    const auto host = platform::resolveCePath(real, platform::Resolve::Existing);
    fuzz::check(host.has_value());
    const QString root = QFileInfo(deviceDir() + QStringLiteral("/fs")).canonicalFilePath();
    fuzz::check(QFileInfo(host->hostPath).canonicalFilePath().startsWith(root + u'/'));

    fuzz::check(CEFile::DeleteFileW(wide(user).c_str()));
    const QString collapsed = QString(user).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    fuzz::check(CEFile::GetFilePart(CEFile::RealPathName(user, false)) == CEFile::GetFilePart(collapsed));
    return 0;
}
