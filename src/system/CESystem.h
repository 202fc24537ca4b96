// CESystem: the device's system services as static operations: the storage root found once per
// process and the mapping of logical paths onto it, file and folder probes, USB names, registry
// numbers and texts, the power manager's sleep timeout, input-method support and fonts, Caps Lock.
#pragma once

#include "platform/core/Library.h"
#include "platform/core/Registry.h"
#include "platform/core/SupportExport.h"

#include <QString>

class QMT_SUPPORT_EXPORT CESystem {
public:
    // Never instantiated; these exist for the exported interface and do nothing.
    CESystem() = default;
    ~CESystem() = default;
    CESystem& operator=(const CESystem&) { return *this; }

    // Storage roots and paths.
    static QString GetProgramExeDir();
    static QString GetProgramDir();
    static bool FileExists(const QString& path);
    static bool DirExists(const QString& path);
    static QString StripTrailingDirSep(const QString& path);
    static QString SystemPathName(const QString& path, bool sdCardMapping);
    static QString SystemPathName(const QString& path);
    static QString SystemPathName(const wchar_t* path);
    static QString SystemPathName(const wchar_t* path, bool sdCardMapping);
    static QString TargetSystemPathName(const QString& path, const QString& targetRoot);
    static bool InternalFileNamesAreLimited();
    static bool IsLogicPDBSP();
    static bool IsWithinALimitedInternalDir(const QString& path);
    static bool IsLimitedInternalPathName(const QString& path);
    static bool StripInvalidInternalFilenameChars(QString& path);
    static QString USBDriveDirName();
    static QString USBPortName();
    static bool NeedToReReadUSBUntilEmpty();
    static bool IsWRNUSBInterface();

    // Registry and power. Every write flushes its root.
    static bool GetRegistryInt(platform::RegistryRoot root, const QString& subkey, const QString& name,
                               int& value);
    static bool GetRegistryIntOrDefault(platform::RegistryRoot root, const QString& subkey,
                                        const QString& name, int defaultValue, int& value);
    static void SetRegistryInt(platform::RegistryRoot root, const QString& subkey, const QString& name,
                               int value);
    static bool GetRegistryString(platform::RegistryRoot root, const QString& subkey, const QString& name,
                                  QString& value);
    static bool GetRegistryStringOrDefault(platform::RegistryRoot root, const QString& subkey,
                                           const QString& name, const QString& defaultValue, QString& value);
    static void SetRegistryString(platform::RegistryRoot root, const QString& subkey, const QString& name,
                                  const QString& value);
    static void SetSleepTimeout(int seconds);
    static int GetSleepTimeout();
    static bool RunningUnderEmulator();
    static bool IsVestaRegistry();
    static bool IsVestaSleepSettings();
    static bool IsOkapiSleepSettings();

    // Language resources: loads prefix + baseName from the application's library folder, falling back to
    // "EN_" + baseName, stores the result (null when neither loads) in `handle` and makes it the resource
    // source. A handle passed in is released first.
    static void LoadLanguageDll(const QString& prefix, const QString& baseName,
                                platform::LibraryHandle& handle);

    // Input methods and fonts.
    static bool IMEIsSupported();
    static QString GetDefaultIMEFont();
    static bool FontsAreThick();
    static bool SetCapsLock(bool on);

protected:
    // The one-time detection: the first caller runs it while others wait; a nested call from the
    // detecting thread returns at once.
    static void Initialize();
    static QString& RootDirName();
    static bool OSIsWEC2013();
    static void InitIMESupport();
    // How often the detection has run in this process (at most once).
    static int DetectionCount();

    QMT_SUPPORT_INTERNAL static bool m_bInitialized;
    QMT_SUPPORT_INTERNAL static bool m_bIsVestaFileSystem;
    QMT_SUPPORT_INTERNAL static bool m_bNeedToReReadUSBUntilEmpty;
    QMT_SUPPORT_INTERNAL static bool m_bIsLogicPDBSP;
    QMT_SUPPORT_INTERNAL static bool m_bIMEIsSupported;
    QMT_SUPPORT_INTERNAL static bool m_bIsVestaRegistry;
};
