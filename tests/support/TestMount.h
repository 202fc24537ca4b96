// A mount for one test: a small tmpfs (a USB stick that is in, that fills up, or that is read-only) or a
// bind mount. Mounts live in a mount namespace of the test's own, entered once by the main thread (which
// runs the screens), so they disappear with the test process whatever happens to the test. Needs the
// right to mount; without it mounted() is false and failure() says why.
#pragma once

#include <QString>

class TestMount {
public:
    enum class Access { ReadWrite, ReadOnly };

    // A tmpfs of `bytes` on the existing folder `hostPath`. With ReadOnly, `prepare` runs while it is
    // still writable (to make folders and files), then it is made read-only.
    static TestMount tmpfs(const QString& hostPath, qint64 bytes, Access access = Access::ReadWrite,
                           void (*prepare)(const QString& hostPath) = nullptr);
    // The folder `from` seen again at the existing folder `hostPath`.
    static TestMount bind(const QString& from, const QString& hostPath);

    TestMount(TestMount&& other) noexcept;
    TestMount& operator=(TestMount&&) = delete;
    TestMount(const TestMount&) = delete;
    TestMount& operator=(const TestMount&) = delete;
    ~TestMount();

    bool mounted() const { return m_mounted; }
    const QString& failure() const { return m_failure; }
    // Unmounts now; the folder shows what it held before.
    void unmount();

private:
    explicit TestMount(QString hostPath) : m_path(std::move(hostPath)) {}

    QString m_path;
    bool m_mounted = false;
    QString m_failure;
};
