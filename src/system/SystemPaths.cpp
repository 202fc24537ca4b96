// CESystem's storage roots: the one-time detection, the mapping of logical paths, the limited internal
// store, file and folder probes and the USB names.
#include "platform/core/DeviceProfile.h"
#include "platform/core/FileSystem.h"
#include "system/CESystem.h"
#include "system/PrinterFacadeHooks.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

// Held across the detection; recursive because the detection reaches Initialize again through
// GetProgramDir.
std::recursive_mutex gDetectionMutex;
// Set once the detection has finished completely: lets later calls skip the lock.
std::atomic<bool> gDetectionComplete{false};
// Guarded by gDetectionMutex.
int gDetectionCount = 0;

constexpr int kMaxInternalPathChars = 259;

bool startsWithNoCase(const QString& path, QLatin1StringView prefix) {
    return path.startsWith(prefix, Qt::CaseInsensitive);
}

// A path that is mapped: absolute, and not already on one of the two removable volumes.
bool isLogicalPath(const QString& path) {
    // The prefixes end in a separator, so "\hard disk\a.txt" is left alone while a bare "\hard
    // disk" still counts as logical.
    return path.startsWith(u'\\') && !startsWithNoCase(path, QLatin1StringView("\\storage card\\")) &&
           !startsWithNoCase(path, QLatin1StringView("\\hard disk\\"));
}

bool isOnSd(const QString& path) {
    return startsWithNoCase(path, QLatin1StringView("\\SD"));
}

} // namespace

bool CESystem::m_bInitialized = false;
bool CESystem::m_bIsVestaFileSystem = false;
bool CESystem::m_bNeedToReReadUSBUntilEmpty = false;
bool CESystem::m_bIsLogicPDBSP = false;
bool CESystem::m_bIMEIsSupported = false;
bool CESystem::m_bIsVestaRegistry = false;

QString& CESystem::RootDirName() {
    // A local static is built on first use, so a path asked for during static initialisation still
    // finds a constructed string.
    static QString rootDirname;
    return rootDirname;
}

int CESystem::DetectionCount() {
    std::lock_guard lock(gDetectionMutex);
    return gDetectionCount;
}

void CESystem::Initialize() {
    // Once detection is complete this is the whole cost. Before that, callers queue on the mutex
    // and then find m_bInitialized set.
    if (gDetectionComplete.load(std::memory_order_acquire))
        return;
    std::lock_guard lock(gDetectionMutex);
    if (m_bInitialized)
        return;
    ++gDetectionCount;
    QString& root = RootDirName();
    // The first match wins, so the order of the probes ranks the roots. The probes must not call
    // Initialize through GetProgramDir, because m_bInitialized is not set yet and the detection
    // would start over.
    if (DirExists(QStringLiteral("\\Release\\EmulationFiles"))) {
        root = QStringLiteral("\\Release\\EmulationFiles");
        m_bIsVestaFileSystem = false;
    } else if (DirExists(QStringLiteral("\\hard disk\\boot"))) {
        root = QStringLiteral("\\hard disk\\");
        m_bIsVestaFileSystem = false;
    } else if (DirExists(QStringLiteral("\\SD")) && DirExists(QStringLiteral("\\SD\\Safe"))) {
        root = QStringLiteral("\\SD");
        m_bIsVestaFileSystem = true;
    } else {
        const QString programDir = GetProgramExeDir();
        // A program in "\Flash\Boot\Bin" gives the root "\Flash"; without a "\Boot" in the path,
        // the program's own folder becomes the root.
        const qsizetype boot = programDir.indexOf(QLatin1StringView("\\Boot"), 0, Qt::CaseInsensitive);
        root = boot < 0 ? programDir : programDir.left(boot);
    }
    // Set after the root and before InitIMESupport, whose GetProgramDir re-enters Initialize on
    // this thread and relies on both.
    m_bInitialized = true;
    m_bNeedToReReadUSBUntilEmpty = m_bIsVestaFileSystem;
    InitIMESupport();
    m_bIsLogicPDBSP = platform::currentDevice()->osMajor == 5 && !m_bIsVestaFileSystem;
    // Must stay last: the release store pairs with the acquire load above, so a thread that skips
    // the lock sees every field written before it.
    gDetectionComplete.store(true, std::memory_order_release);
}

QString CESystem::GetProgramExeDir() {
    // The device hands out at most 260 characters of the program's name.
    const QString program = platform::programFileName().left(260);
    // "\Flash\app.exe" gives "\Flash"; a name without a separator gives an empty string.
    const qsizetype sep = program.lastIndexOf(u'\\');
    return sep < 0 ? QString() : program.left(sep);
}

QString CESystem::GetProgramDir() {
    Initialize();
    return RootDirName() + QStringLiteral("\\Boot");
}

bool CESystem::FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const auto entry = platform::findFirstEntry(path);
    return entry && !entry->isDirectory;
}

bool CESystem::DirExists(const QString& path) {
    // The lookup gets the name without its final separator. A lone "\" becomes empty here and is
    // reported as not existing.
    const QString dir = StripTrailingDirSep(path);
    if (dir.isEmpty())
        return false;
    const auto entry = platform::findFirstEntry(dir);
    return entry && entry->isDirectory;
}

QString CESystem::StripTrailingDirSep(const QString& path) {
    return path.endsWith(u'\\') ? path.chopped(1) : path;
}

// With the root "\Flash", "\store\a.txt" becomes "\SD\store\a.txt" when mapping to the card and
// "\Flash\store\a.txt" otherwise. "\SD\store\a.txt" stays as it is with mapping; without it the
// three characters "\SD" are cut and no root is added, giving "\store\a.txt". Relative paths and
// paths on the removable volumes come back unchanged.
QString CESystem::SystemPathName(const QString& path, bool sdCardMapping) {
    Initialize();
    if (!isLogicalPath(path))
        return path;
    const bool onSd = isOnSd(path);
    if (sdCardMapping)
        return onSd ? path : QStringLiteral("\\SD") + path;
    return onSd ? path.mid(3) : RootDirName() + path;
}

QString CESystem::SystemPathName(const QString& path) {
    Initialize();
    return SystemPathName(path, m_bIsVestaFileSystem);
}

QString CESystem::SystemPathName(const wchar_t* path) {
    Initialize();
    return SystemPathName(path, m_bIsVestaFileSystem);
}

QString CESystem::SystemPathName(const wchar_t* path, bool sdCardMapping) {
    // A null pointer turns into an empty string, which is no logical path and comes back empty.
    return SystemPathName(path ? QString::fromWCharArray(path) : QString(), sdCardMapping);
}

// Swaps the card prefix for the given root: with the target "\X", both "\SD\store\a" and
// "\store\a" become "\X\store\a".
QString CESystem::TargetSystemPathName(const QString& path, const QString& targetRoot) {
    Initialize();
    if (!isLogicalPath(path))
        return path;
    return targetRoot + (isOnSd(path) ? path.mid(3) : path);
}

bool CESystem::InternalFileNamesAreLimited() {
    Initialize();
    return m_bIsLogicPDBSP;
}

bool CESystem::IsLogicPDBSP() {
    Initialize();
    return m_bIsLogicPDBSP;
}

bool CESystem::IsWithinALimitedInternalDir(const QString& path) {
    return InternalFileNamesAreLimited() && startsWithNoCase(path, QLatin1StringView("\\store\\"));
}

// True when the path lies under "\store\" on a limited device and has a UTF-16 unit above 255
// among its first 259.
bool CESystem::IsLimitedInternalPathName(const QString& path) {
    if (!InternalFileNamesAreLimited() || !IsWithinALimitedInternalDir(path))
        return false;
    const qsizetype n = std::min<qsizetype>(path.size(), kMaxInternalPathChars);
    for (qsizetype i = 0; i < n; ++i)
        if (path[i].unicode() > 255)
            return true;
    return false;
}

bool CESystem::StripInvalidInternalFilenameChars(QString& path) {
    if (!IsLimitedInternalPathName(path))
        return false;
    // The same range as the check above, so a changed path also ends after its first 259 units.
    // "\store\a€b.txt" becomes "\store\ab.txt"; a path with nothing to remove is left untouched,
    // whatever its length.
    const qsizetype n = std::min<qsizetype>(path.size(), kMaxInternalPathChars);
    QString kept;
    kept.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        if (path[i].unicode() <= 255)
            kept.append(path[i]);
    path = kept;
    return true;
}

QString CESystem::USBDriveDirName() {
    Initialize();
    return QStringLiteral("\\hard disk\\");
}

QString CESystem::USBPortName() {
    Initialize();
    if (m_bIsVestaFileSystem)
        return QStringLiteral("COM3:");
    // While the printer facade has not filled in its hook the answer is false, and the port is
    // COM1.
    return IsWRNUSBInterface() ? QStringLiteral("UPF1:") : QStringLiteral("COM1:");
}

bool CESystem::NeedToReReadUSBUntilEmpty() {
    Initialize();
    return m_bNeedToReReadUSBUntilEmpty;
}

bool CESystem::IsWRNUSBInterface() {
    return PrinterFacadeHooks::ask(PrinterFacadeHooks::isWrnPlatform);
}
