// Owner-only files and folders.
#include "platform/core/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;

} // namespace

bool makePrivateFolder(const QString& path) {
    const QByteArray host = QFile::encodeName(path);
    // The folder itself is made owner-only from the start, so it is never open to others for a moment.
    if (!QDir().mkpath(QFileInfo(path).path()) ||
        (::mkdir(host.constData(), kPrivateFolder) != 0 && errno != EEXIST))
        return false;
    struct stat st {};
    return ::stat(host.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ((st.st_mode & 0777) == kPrivateFolder || ::chmod(host.constData(), kPrivateFolder) == 0);
}

bool narrowExistingFile(const QString& path) {
    const QByteArray host = QFile::encodeName(path);
    struct stat st {};
    if (::stat(host.constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode) &&
           ((st.st_mode & 0777) == kPrivateFile || ::chmod(host.constData(), kPrivateFile) == 0);
}

bool makePrivateFile(const QString& path) {
    // A new file is owner-only from the start; an old one is narrowed.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK,
                          kPrivateFile);
    if (fd < 0)
        return false;
    ::close(fd);
    return narrowExistingFile(path);
}

} // namespace platform
