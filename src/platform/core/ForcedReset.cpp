// Noting, and on request carrying out, the device's forced reset.
#include "platform/core/ForcedReset.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cstdlib>

namespace platform {

// Appends a UTC-stamped line to the log in the current profile's device folder, then lets the
// profile's forcedReset choice decide between returning and ending the process.
bool requestForcedReset() {
    const auto device = currentDevice();
    QFile log(QDir(device->deviceDir).filePath(QLatin1String(kForcedResetLog)));
    const QByteArray line =
        QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toLatin1() + " forced reset\n";
    makePrivateFile(log.fileName());
    const bool noted = log.open(QIODevice::WriteOnly | QIODevice::Append) && log.write(line) == line.size();
    // Closing writes out QFile's buffer; std::_Exit runs no destructors, so a line still buffered
    // would be lost.
    log.close();
    if (device->forcedReset == QLatin1String("exit"))
        std::_Exit(0);
    return noted;
}

} // namespace platform
