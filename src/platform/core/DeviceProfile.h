// The simulated device: the folder named by QMT_DEVICE and its profile "platform.ini".
//
// platform.ini is UTF-8 text in the INI form "[section]" / "key = value", ";" starts a comment line.
// Every key is optional; the defaults are:
//
//   [device]
//   file_root        = fs                      host folder of the CE file namespace (relative to the device)
//   registry         = registry.sqlite3        the registry hive
//   run_dir          = run                     the driver sockets ("PRN1:" is run/PRN1)
//   engine_dir       = engine                  the driver stand-in's state, log and printed labels
//   os_version       = 5.0                     operating-system major.minor version (5.x or 8.0)
//   default_language = 0x0409                  default language identifier
//   code_page        = 1252                    the 8-bit code page (1252 or 28591)
//   program          = \Boot\QMTDiagnostic.exe the running program's CE file name; its folder also
//                                              shows the application's installed files (PathResolver.h)
//   forced_reset     = record                  "record": note the reset in forced_resets.log and return;
//                                              "exit": note it and end the process (ForcedReset.h)
//   receive_timeout_ms = 120000                the long bound: how long one of the long driver requests
//                                              (the sensor calibration, the reboot) waits on a silent
//                                              driver (1 to 3600000 ms); then the request and its handle
//                                              fail (DeviceChannel.h). The default leaves room for the
//                                              sensor calibration (up to a minute).
//   short_timeout_ms = 3000                    the short bound: the same for every other request and for
//                                              connecting (1 to 3600000 ms)
//   usb_mount        =                         a host mount point for the USB drive "\Hard Disk" (relative
//                                              to the device), present only while a file system is
//                                              mounted there; empty: the folder "Hard Disk" of the file
//                                              root, present while it exists
//
// Other sections (for example [engine]) belong to the programs that read them through setting().
// [display] belongs to the launcher qmtdiagnostic: "platform" is the Qt platform it starts the
// application on (linuxfb, eglfs, with Qt's platform options after a colon) unless QT_QPA_PLATFORM is set.
#pragma once

#include <QHash>
#include <QString>
#include <memory>

namespace platform {

class DeviceProfile {
public:
    QString deviceDir;    // absolute host path of the device folder
    QString fileRoot;     // absolute host path of the CE namespace's root
    QString registryFile; // absolute host path of the registry hive
    QString runDir;       // absolute host path of the socket folder
    QString engineDir;    // absolute host path of the stand-in's folder
    QString usbMount;     // absolute host path of the USB drive's mount point; empty: inside the file root
    int osMajor = 5;
    int osMinor = 0;
    quint16 defaultLanguageId = 0x0409;
    int codePage = 1252;
    QString programPath = QStringLiteral("\\Boot\\QMTDiagnostic.exe");
    QString forcedReset = QStringLiteral("record");
    int receiveTimeoutMs = 120000; // the long requests' bound
    int shortTimeoutMs = 3000;     // every other request's bound

    // Reads DIR/platform.ini (a missing file gives the defaults). Values that do not parse keep their
    // default and are reported as warnings of "qmt.system".
    static DeviceProfile load(const QString& dir);

    // A raw value of the profile, "section/key" matched without regard to case; fallback when absent.
    QString setting(const QString& section, const QString& key, const QString& fallback = {}) const;

private:
    QHash<QString, QString> m_values; // "section/key" lower-cased -> value
};

// The device this process works on: loaded on first use from QMT_DEVICE (the current folder when the
// variable is unset) and shared by every thread.
std::shared_ptr<const DeviceProfile> currentDevice();

// Switches the process to another device folder (tools with --device, tests).
void useDevice(const QString& dir);

} // namespace platform
