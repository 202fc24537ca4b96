// Mount points from the folders' devices and the process's mount table.
#include "platform/core/MountPoint.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace platform {
namespace {

// A mount table's path field with its octal escapes ("\040" for a space) undone.
QByteArray unescapedField(const QByteArray& field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const auto isOctal = [&](qsizetype k) {
            return k < field.size() && field[k] >= '0' && field[k] <= '7';
        };
        if (field[i] == '\\' && isOctal(i + 1) && isOctal(i + 2) && isOctal(i + 3)) {
            out.append(static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                         (field[i + 3] - '0')));
            i += 3;
        } else {
            out.append(field[i]);
        }
    }
    return out;
}

// True when /proc/self/mountinfo has a line whose mount point (its fifth field) is `path`.
bool listedInMountTable(const QByteArray& path) {
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // A mount table of this many lines is more than any device has; the rest is not read.
    constexpr int kMaxLines = 100000;
    constexpr qint64 kMaxLineBytes = 64 * 1024;
    // Files under /proc have no size, so only an empty read tells their end.
    for (int n = 0; n < kMaxLines; ++n) {
        const QByteArray line = table.readLine(kMaxLineBytes);
        if (line.isEmpty())
            return false;
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 4 && unescapedField(fields[4]) == path)
            return true;
    }
    return false;
}

} // namespace

bool isMountPoint(const QString& hostPath) {
    const QString path = QFileInfo(hostPath).canonicalFilePath();
    if (path.isEmpty())
        return false;
    const QByteArray encoded = QFile::encodeName(path);
    struct stat self {};
    if (::stat(encoded.constData(), &self) != 0 || !S_ISDIR(self.st_mode))
        return false;
    struct stat parent {};
    const QByteArray up = QFile::encodeName(QFileInfo(path).path());
    if (path != QLatin1String("/") && ::stat(up.constData(), &parent) == 0 && parent.st_dev != self.st_dev)
        return true;
    return listedInMountTable(encoded);
}

} // namespace platform
