// Breaking a registry hive: its header overwritten, or its folder a full or read-only tmpfs.
#include "support/BrokenHive.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Fills a device's registry hive, closes it and then damages it or its storage. The constructor
// picks the way: the header is overwritten in place, or fillAndClose is handed to a tmpfs mount
// over the hive's folder, which is then full or read-only. A step that fails leaves its reason in
// m_failure, and broken() is then false.
const QString BrokenHive::kProfile = QStringLiteral("[device]\nregistry = hive/registry.sqlite3\n");

namespace {

// A mount's preparation is a plain function; what it runs comes through here.
std::function<void()> gFill;

void fillAndClose(const QString&) {
    gFill();
    closeHive();
}

} // namespace

void closeHive() {
    // Copied first, because useDevice changes what currentDevice gives.
    const QString device = platform::currentDevice()->deviceDir;
    QTemporaryDir other;
    platform::useDevice(other.path());
    platform::RegistryKey::create(platform::RegistryRoot::LocalMachine, QStringLiteral("Software"));
    platform::useDevice(device);
}

const char* BrokenHive::name(Damage damage) {
    switch (damage) {
    case Damage::FirstPage:
        return "a damaged first page";
    case Damage::StorageFull:
        return "a full storage";
    case Damage::ReadOnly:
        return "a read-only storage without the side files";
    }
    return "";
}

BrokenHive::BrokenHive(Damage damage, const std::function<void()>& fill) {
    const QString file = platform::currentDevice()->registryFile;
    const QString folder = QFileInfo(file).path();
    QDir().mkpath(folder);
    // Has to be set before either path runs fillAndClose.
    gFill = fill;
    if (damage == Damage::FirstPage) {
        fillAndClose(folder);
        QFile hive(file);
        // ReadWrite does not truncate, so only the first 100 bytes, the SQLite header, change.
        if (!hive.open(QIODevice::ReadWrite) || hive.write(QByteArray(100, '\x5a')) != 100)
            m_failure = QStringLiteral("cannot overwrite the hive's header");
        return;
    }
    const auto access =
        damage == Damage::ReadOnly ? TestMount::Access::ReadOnly : TestMount::Access::ReadWrite;
    m_mount.emplace(TestMount::tmpfs(folder, 1 << 20, access, &fillAndClose));
    if (!m_mount->mounted()) {
        m_failure = m_mount->failure();
        return;
    }
    if (damage == Damage::StorageFull) {
        QFile filler(folder + QStringLiteral("/filler"));
        const QByteArray block(4096, '\0');
        if (!filler.open(QIODevice::WriteOnly))
            m_failure = QStringLiteral("cannot fill the hive's storage");
        // Without the flush QFile could hold the block in its buffer and the full storage would go
        // unseen. At 1 MiB the loop ends after at most 256 blocks.
        while (filler.isOpen() && filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // SQLite removes both files when the last connection closes cleanly, so one left here means
    // the hive was not closed that way.
    for (const char* suffix : {"-wal", "-shm"})
        if (QFile::exists(file + QLatin1String(suffix)))
            m_failure = QStringLiteral("the hive's side files were left behind");
}
