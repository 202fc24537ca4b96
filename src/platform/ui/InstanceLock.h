// One application per device folder: a lock on "QMTDiagnostic.lock" (owner-only) beside the device
// event socket ("<run_dir>/usb/"), held for as long as the object lives and released by the system when the
// process ends in any way. A second application on the same folder would take over the device event socket
// and leave the first deaf.
#pragma once

#include <QString>
#include <optional>

namespace platform::ui {

class InstanceLock {
public:
    // Takes the lock of the current device without waiting; nothing when another process holds it or
    // the file cannot be made, with the reason in `why`.
    static std::optional<InstanceLock> acquire(QString& why);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&&) = delete;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // The lock file of the current device.
    static QString path();

private:
    explicit InstanceLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

} // namespace platform::ui
