// A child program for the registry reliability tests: writes numbered values with SetRegistryInt,
// checks each one, and reports its number on standard output once the write has returned.
//
//   registry_writer DEVICE_DIR PREFIX COUNT
//
// Value PREFIX<i> of HKEY_LOCAL_MACHINE\Software\KTX\Reliability becomes i * 7 + 1. Exit status 0 when
// every value read back as written, 1 when one did not, 2 on bad arguments.
#include "platform/core/DeviceProfile.h"
#include "system/CESystem.h"

#include <QString>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    bool ok = false;
    const int count = QString::fromLocal8Bit(argv[3]).toInt(&ok);
    if (!ok || count < 0)
        return 2;
    platform::useDevice(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const QString key = QStringLiteral("Software\\KTX\\Reliability");
    for (int i = 0; i < count; ++i) {
        const QString name = prefix + QString::number(i);
        CESystem::SetRegistryInt(platform::RegistryRoot::LocalMachine, key, name, i * 7 + 1);
        int back = -1;
        if (!CESystem::GetRegistryInt(platform::RegistryRoot::LocalMachine, key, name, back) ||
            back != i * 7 + 1)
            return 1;
        const QByteArray line = QByteArray::number(i) + '\n';
        if (::write(STDOUT_FILENO, line.constData(), static_cast<size_t>(line.size())) != line.size())
            return 1;
    }
    return 0;
}
