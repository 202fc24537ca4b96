// Test mounts in a private mount namespace.
#include "TestMount.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <utility>

namespace {

// Enters a mount namespace of this thread's own, once, with every mount private to it, so that nothing
// mounted here is seen by, or outlives, anything else. Empty when done, else why not.
QString enterPrivateMounts() {
    // The static runs the steps once and keeps their outcome, so after a failure each later call
    // returns the same text without trying again. unshare moves only the calling thread, so mounts
    // have to be made by the thread that came here first or by threads it starts afterwards.
    static const QString failure = []() -> QString {
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace of its own: %1").arg(std::strerror(errno));
        // A new namespace inherits shared propagation; without this recursive change, mounts made
        // here could spread back to the namespace it was copied from.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("the mounts cannot be made private: %1").arg(std::strerror(errno));
        return QString();
    }();
    return failure;
}

// Reads errno, so call it straight after the failing call.
QString errnoText(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

TestMount TestMount::tmpfs(const QString& hostPath, qint64 bytes, Access access,
                           void (*prepare)(const QString& hostPath)) {
    TestMount m(hostPath);
    m.m_failure = enterPrivateMounts();
    if (!m.m_failure.isEmpty())
        return m;
    const QByteArray path = QFile::encodeName(hostPath);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m.m_failure = errnoText("cannot mount a tmpfs");
        return m;
    }
    // Set before prepare runs, so the destructor still unmounts if prepare throws.
    m.m_mounted = true;
    if (prepare)
        prepare(hostPath);
    // A remount replaces the mount's flags, so nosuid and nodev are given again.
    if (access == Access::ReadOnly && ::mount(nullptr, path.constData(), nullptr,
                                              MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0) {
        // The text is taken first because unmounting may change errno.
        m.m_failure = errnoText("cannot make the tmpfs read-only");
        m.unmount();
    }
    return m;
}

TestMount TestMount::bind(const QString& from, const QString& hostPath) {
    TestMount m(hostPath);
    m.m_failure = enterPrivateMounts();
    if (!m.m_failure.isEmpty())
        return m;
    if (::mount(QFile::encodeName(from).constData(), QFile::encodeName(hostPath).constData(), nullptr,
                MS_BIND, nullptr) != 0)
        m.m_failure = errnoText("cannot bind-mount");
    else
        m.m_mounted = true;
    return m;
}

// Clearing the source's flag leaves one owner, so the moved-from object's destructor does not
// detach the mount.
TestMount::TestMount(TestMount&& other) noexcept
    : m_path(std::move(other.m_path)), m_mounted(std::exchange(other.m_mounted, false)),
      m_failure(std::move(other.m_failure)) {}

TestMount::~TestMount() {
    unmount();
}

void TestMount::unmount() {
    // MNT_DETACH takes the mount out of the tree even while files on it are open. The flag makes a
    // second call, or the destructor after an explicit unmount, do nothing.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    m_mounted = false;
}
