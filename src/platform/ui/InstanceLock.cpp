// The device folder's application lock: flock on an owner-only file beside the device event socket.
#include "platform/ui/InstanceLock.h"

#include "platform/core/DeviceEventMessage.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform::ui {

// Ties a non-blocking flock to the lifetime of one file descriptor. Acquiring makes the folder and
// file if needed, tries the lock once and hands the descriptor to the returned object, whose
// destructor closes it and so releases the lock. The file stays on disk afterwards; only the lock
// on it counts.
QString InstanceLock::path() {
    return QFileInfo(deviceEventSocketPath()).path() + QStringLiteral("/QMTDiagnostic.lock");
}

std::optional<InstanceLock> InstanceLock::acquire(QString& why) {
    const QString file = path();
    QDir().mkpath(QFileInfo(file).path());
    const int fd =
        ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // The mode given to open() applies only to a newly created file; fchmod() also narrows one
    // that already existed.
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        if (fd >= 0)
            ::close(fd);
        why = QStringLiteral("cannot open %1: %2").arg(file, QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        why = error == EWOULDBLOCK
                  ? QStringLiteral("another QMTDiagnostic already runs on this device folder (it holds %1)")
                        .arg(file)
                  : QStringLiteral("cannot lock %1: %2")
                        .arg(file, QString::fromLocal8Bit(std::strerror(error)));
        return std::nullopt;
    }
    return InstanceLock(fd);
}

// The source keeps -1, so its destructor closes nothing and the lock survives the move.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

InstanceLock::~InstanceLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace platform::ui
