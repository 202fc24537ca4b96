// Temporary device folders for tests.
#include "TempDevice.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Utf16.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

// Builds fs/ and any platform.ini before useDevice makes the folder current, so the profile is in
// place once the platform looks at it. A failed step throws and leaves the current device as it
// was.
TempDevice::TempDevice(const QString& profile) {
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("fs")))
        throw std::runtime_error("cannot make a temporary device folder");
    if (!profile.isEmpty()) {
        QFile f(m_dir.path() + QStringLiteral("/platform.ini"));
        if (!f.open(QIODevice::WriteOnly) || f.write(profile.toUtf8()) < 0)
            throw std::runtime_error("cannot write platform.ini");
    }
    platform::useDevice(m_dir.path());
}

TempDevice::~TempDevice() {
    // Runs before m_dir is destroyed, so the process lets go of the folder before QTemporaryDir
    // deletes it.
    platform::useDevice(QString());
}

void TempDevice::writeFile(const QString& relative, const QByteArray& bytes) const {
    const QString path = host(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // WriteOnly truncates, so writing the same path twice replaces the content; a short write
    // counts as a failure.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a test file");
}

QByteArray TempDevice::readFile(const QString& relative) const {
    QFile f(host(relative));
    // A missing file and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TempDevice::makeDir(const QString& relative) const {
    QDir().mkpath(host(relative));
}

QByteArray utf16le(const QString& text, bool bom) {
    QByteArray out;
    if (bom)
        out.append("\xFF\xFE", 2);
    platform::appendUtf16Le(out, text);
    return out;
}
