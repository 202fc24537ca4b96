// Loading the device profile and keeping the process's current device.
#include "platform/core/DeviceProfile.h"

#include "platform/core/Logging.h"

#include <QDir>
#include <QFile>
#include <QtDebug>
#include <mutex>

namespace platform {
namespace {

// Reads the INI file of a device folder into a map of lower-cased "section/key" names, then
// derives typed fields from it, keeping the built-in default where a value is not acceptable. The
// finished profile is published as a shared pointer to const, guarded by this mutex. Readers take
// a copy of the pointer and then use the profile without locking, and a later switch replaces the
// pointer but leaves profiles already handed out intact.
std::mutex gDeviceMutex;
std::shared_ptr<const DeviceProfile> gDevice;

// A relative path is resolved against the folder and an absolute one is kept, so "fs" lands inside
// the device folder while "/srv/fs" stays as written.
QString absoluteIn(const QString& dir, const QString& path) {
    return QDir::cleanPath(QDir(dir).absoluteFilePath(path));
}

QHash<QString, QString> readProfileValues(const QString& file) {
    QHash<QString, QString> values;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return values;
    // A profile is a handful of lines; anything far larger is not a profile.
    constexpr qint64 kMaxProfileBytes = 1 << 20;
    const QString text = QString::fromUtf8(f.read(kMaxProfileBytes));
    QString section;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const auto close = line.indexOf(u']');
            if (close > 0)
                section = line.mid(1, close - 1).trimmed().toString().toLower();
            continue;
        }
        const auto eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        // Only the first equals sign splits the line, so "a = b=c" stores "b=c" under "a". When a
        // key is repeated within a section, the last value wins.
        values.insert(section + u'/' + line.left(eq).trimmed().toString().toLower(),
                      line.mid(eq + 1).trimmed().toString());
    }
    return values;
}

} // namespace

DeviceProfile DeviceProfile::load(const QString& dir) {
    DeviceProfile p;
    p.deviceDir = QDir(dir.isEmpty() ? QStringLiteral(".") : dir).absolutePath();
    p.m_values = readProfileValues(p.deviceDir + QStringLiteral("/platform.ini"));

    auto text = [&](const char* key, const QString& fallback) {
        return p.setting(QStringLiteral("device"), QLatin1String(key), fallback);
    };
    p.fileRoot = absoluteIn(p.deviceDir, text("file_root", QStringLiteral("fs")));
    p.registryFile = absoluteIn(p.deviceDir, text("registry", QStringLiteral("registry.sqlite3")));
    p.runDir = absoluteIn(p.deviceDir, text("run_dir", QStringLiteral("run")));
    p.engineDir = absoluteIn(p.deviceDir, text("engine_dir", QStringLiteral("engine")));
    p.programPath = text("program", p.programPath);
    const QString usbMount = text("usb_mount", QString());
    if (!usbMount.isEmpty())
        p.usbMount = absoluteIn(p.deviceDir, usbMount);

    const QString version = text("os_version", QStringLiteral("5.0"));
    const auto parts = version.split(u'.');
    bool okMajor = false, okMinor = true;
    const int major = parts.value(0).toInt(&okMajor);
    const int minor = parts.size() > 1 ? parts.value(1).toInt(&okMinor) : 0;
    if (okMajor && okMinor && major >= 0 && minor >= 0) {
        p.osMajor = major;
        p.osMinor = minor;
    } else {
        qCWarning(lcSystem, "platform.ini: os_version \"%s\" is not major.minor; using 5.0",
                  qPrintable(version));
    }

    const QString lang = text("default_language", QStringLiteral("0x0409"));
    bool okLang = false;
    const uint langId = lang.toUInt(&okLang, 0);
    if (okLang && langId <= 0xFFFF)
        p.defaultLanguageId = static_cast<quint16>(langId);
    else
        qCWarning(lcSystem, "platform.ini: default_language \"%s\" is not a 16-bit number", qPrintable(lang));

    const QString cp = text("code_page", QStringLiteral("1252"));
    const int codePage = cp.toInt();
    if (codePage == 1252 || codePage == 28591)
        p.codePage = codePage;
    else
        qCWarning(lcSystem, "platform.ini: code page \"%s\" is not supported; using 1252", qPrintable(cp));

    const QString reset = text("forced_reset", QStringLiteral("record")).toLower();
    if (reset == QLatin1String("record") || reset == QLatin1String("exit"))
        p.forcedReset = reset;
    else
        qCWarning(lcSystem, "platform.ini: forced_reset \"%s\" is neither record nor exit",
                  qPrintable(reset));

    const auto bound = [&](const char* key, int& value) {
        const QString given = text(key, QString::number(value));
        bool ok = false;
        const int ms = given.toInt(&ok);
        constexpr int kMaxTimeoutMs = 3600000;
        if (ok && ms >= 1 && ms <= kMaxTimeoutMs)
            value = ms;
        else
            qCWarning(lcSystem, "platform.ini: %s \"%s\" is not 1 to %d; using %d", key, qPrintable(given),
                      kMaxTimeoutMs, value);
    };
    bound("receive_timeout_ms", p.receiveTimeoutMs);
    bound("short_timeout_ms", p.shortTimeoutMs);
    return p;
}

QString DeviceProfile::setting(const QString& section, const QString& key, const QString& fallback) const {
    // The fallback covers only an absent key; a key present with nothing after the equals sign
    // returns an empty string.
    return m_values.value(section.toLower() + u'/' + key.toLower(), fallback);
}

std::shared_ptr<const DeviceProfile> currentDevice() {
    // The lock also covers the first load, so threads arriving together share one profile and the
    // file is read once.
    std::lock_guard lock(gDeviceMutex);
    if (!gDevice)
        gDevice = std::make_shared<const DeviceProfile>(
            DeviceProfile::load(QString::fromLocal8Bit(qgetenv("QMT_DEVICE"))));
    return gDevice;
}

void useDevice(const QString& dir) {
    // Loaded before the lock is taken, so other threads are not held up by file access. Device
    // handles already open keep their connection and timeout.
    auto profile = std::make_shared<const DeviceProfile>(DeviceProfile::load(dir));
    std::lock_guard lock(gDeviceMutex);
    gDevice = std::move(profile);
}

} // namespace platform
