// File modes for the tests of owner-only files: the permission bits of a path, and a umask that holds
// for one test.
#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>

// The permission bits (st_mode & 0777) of `path`, -1 when it does not exist.
inline int fileMode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

// Sets the process's umask while it lives.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_before(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_before); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_before;
};
