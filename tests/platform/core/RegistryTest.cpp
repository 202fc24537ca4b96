// The registry hive: keys and typed values, names without regard to case, buffer sizes, roots.
#include "platform/core/Registry.h"

#include "platform/core/DeviceProfile.h"
#include "support/BrokenHive.h"
#include "support/FileMode.h"
#include "support/TempDevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Four levels deep, so creating it on a fresh device also has to make three parent keys.
const QString kKey = QStringLiteral("Software\\KTX\\SysSetup\\LocalSetup");

// Passes the array's own length, so zero bytes inside a value are stored and an empty array
// becomes a value of size 0.
bool writeBytes(RegistryKey& key, const QString& name, std::uint32_t type, const QByteArray& bytes) {
    return key.write(name, type, bytes.constData(), static_cast<std::uint32_t>(bytes.size()));
}

} // namespace

TEST(Registry, OpenFailsOnAFreshDeviceWithoutMakingAHive) {
    TempDevice dev;
    EXPECT_FALSE(RegistryKey::open(RegistryRoot::LocalMachine, kKey).isOpen());
    // The empty path names the root itself, and even that does not open before a hive exists. Only
    // create may bring the file into being.
    EXPECT_FALSE(RegistryKey::open(RegistryRoot::LocalMachine, QString()).isOpen());
    EXPECT_FALSE(QFileInfo::exists(dev.dir() + QStringLiteral("/registry.sqlite3")));
    EXPECT_TRUE(flushRegistry(RegistryRoot::LocalMachine)) << "nothing written, nothing to flush";
}

TEST(Registry, CreateMakesTheKeyAndItsParentsMatchedWithoutRegardToCase) {
    TempDevice dev;
    RegistryKey created = RegistryKey::create(RegistryRoot::LocalMachine, kKey);
    ASSERT_TRUE(created.isOpen());
    EXPECT_TRUE(QFileInfo::exists(dev.dir() + QStringLiteral("/registry.sqlite3")));
    // The paths cover another case, two of the parents, the root as an empty path, and extra
    // separators at the start, in the middle and at the end, which are ignored.
    for (const char* path : {"software\\ktx\\SYSSETUP\\localsetup", "Software", "Software\\KTX",
                             "\\Software\\\\KTX\\SysSetup\\LocalSetup\\", ""}) {
        EXPECT_TRUE(RegistryKey::open(RegistryRoot::LocalMachine, QString::fromLatin1(path)).isOpen())
            << path;
    }
    EXPECT_FALSE(RegistryKey::open(RegistryRoot::CurrentUser, kKey).isOpen()) << "roots are separate";
    // "KT" is only the beginning of "KTX": names match as a whole, not by prefix.
    EXPECT_FALSE(RegistryKey::open(RegistryRoot::LocalMachine, QStringLiteral("Software\\KT")).isOpen());
    // A single key name may have up to 255 characters; one more is refused.
    EXPECT_FALSE(RegistryKey::create(RegistryRoot::LocalMachine, QString(256, u'k')).isOpen());
    EXPECT_TRUE(RegistryKey::create(RegistryRoot::LocalMachine, QString(255, u'k')).isOpen());
}

TEST(Registry, ReadReportsMoreDataWithTheSizeNeededAndLeavesTheBufferAlone) {
    TempDevice dev;
    RegistryKey key = RegistryKey::create(RegistryRoot::CurrentUser, kKey);
    ASSERT_TRUE(writeBytes(key, QStringLiteral("Blob"), RegistryType::Binary, QByteArray("abcdefgh", 8)));

    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    // The size goes in as the room offered and comes out as the value's length. The buffer really
    // has 16 bytes, but only 4 are offered for a value of 8, so any byte written would show up as
    // a lost 'x'.
    std::uint32_t size = 4;
    std::uint32_t type = 0;
    EXPECT_EQ(key.read(QStringLiteral("blob"), buffer, size, &type), RegistryStatus::MoreData);
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(type, RegistryType::Binary);
    EXPECT_EQ(QByteArray(buffer, 4), QByteArray("xxxx"));

    // Asking with no buffer and size 0 is how a caller learns how much to allocate before the real
    // read.
    size = 0;
    EXPECT_EQ(key.read(QStringLiteral("BLOB"), nullptr, size), RegistryStatus::MoreData) << "size query";
    EXPECT_EQ(size, 8u);

    size = sizeof buffer;
    EXPECT_EQ(key.read(QStringLiteral("Blob"), buffer, size), RegistryStatus::Ok);
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(QByteArray(buffer, 9), QByteArray("abcdefghx", 9)) << "nothing beyond the value is written";

    size = sizeof buffer;
    EXPECT_EQ(key.read(QStringLiteral("Missing"), buffer, size), RegistryStatus::NotFound);
    // When the value is missing the size stays as it was, so it must not be read as a length
    // unless the status is Ok or MoreData.
    EXPECT_EQ(size, sizeof buffer);
    // A key that was never opened reports Failed, not NotFound, so a caller cannot mistake it for
    // a missing value.
    RegistryKey closed;
    EXPECT_EQ(closed.read(QStringLiteral("Blob"), buffer, size), RegistryStatus::Failed);
}

TEST(Registry, WritesReplaceKeepTheFirstSpellingAndListInNameOrder) {
    TempDevice dev;
    RegistryKey key = RegistryKey::create(RegistryRoot::LocalMachine, kKey);
    // The text is UTF-16 with the low byte first, "DE_" and its terminator: four units, 8 bytes.
    // The length is given explicitly because the array would otherwise end at the first zero byte.
    ASSERT_TRUE(writeBytes(key, QStringLiteral("LanguagePrefix"), RegistryType::Text,
                           QByteArray("D\0E\0_\0\0\0", 8)));
    // The same name in another case replaces the type and the data but not the stored spelling, so
    // four writes leave three values.
    ASSERT_TRUE(
        writeBytes(key, QStringLiteral("languageprefix"), RegistryType::Number, QByteArray("\x07\0\0\0", 4)));
    ASSERT_TRUE(writeBytes(key, QStringLiteral("Empty"), RegistryType::Binary, QByteArray()));
    ASSERT_TRUE(writeBytes(key, QString(), RegistryType::Text, QByteArray("\0\0", 2))) << "the default value";
    // Reads through a newly opened key, so the list comes from the hive and not from anything the
    // writing key holds. The empty name sorts first.
    const QList<RegistryValue> values = RegistryKey::open(RegistryRoot::LocalMachine, kKey).values();
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[0].name, QString());
    EXPECT_EQ(values[1].name, QStringLiteral("Empty"));
    EXPECT_TRUE(values[1].data.isEmpty());
    EXPECT_EQ(values[2].name, QStringLiteral("LanguagePrefix"));
    EXPECT_EQ(values[2].type, RegistryType::Number);
    EXPECT_EQ(values[2].data, QByteArray("\x07\0\0\0", 4));
    EXPECT_TRUE(flushRegistry(RegistryRoot::LocalMachine));
}

TEST(Registry, NamesAndValuesThatLookLikeSqlAreStoredAsGiven) {
    TempDevice dev;
    // Spliced into a statement, the quote would end the literal and the rest would run as SQL. The
    // text contains no backslash, so as a path it is one key name.
    const QString hostile = QStringLiteral("x'); DROP TABLE registry_values; --");
    RegistryKey key = RegistryKey::create(RegistryRoot::LocalMachine, hostile);
    ASSERT_TRUE(key.isOpen());
    ASSERT_TRUE(writeBytes(key, hostile, RegistryType::Binary, hostile.toUtf8()));
    const QList<RegistryValue> values = RegistryKey::open(RegistryRoot::LocalMachine, hostile).values();
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values[0].name, hostile);
    EXPECT_EQ(values[0].data, hostile.toUtf8());
}

TEST(Registry, RejectsOversizedNamesAndData) {
    TempDevice dev;
    RegistryKey key = RegistryKey::create(RegistryRoot::LocalMachine, kKey);
    EXPECT_FALSE(writeBytes(key, QString(kRegistryMaxValueName + 1, u'n'), RegistryType::Binary, "x"));
    // The buffer holds far less than the length claims, so the length has to be refused before any
    // byte is read from it.
    EXPECT_FALSE(key.write(QStringLiteral("big"), RegistryType::Binary, "x", kRegistryMaxValueBytes + 1));
    EXPECT_FALSE(key.write(QStringLiteral("null"), RegistryType::Binary, nullptr, 4));
    // A refused write leaves no trace, not even a value with a name and no data.
    EXPECT_TRUE(key.values().isEmpty());
    RegistryKey closed;
    EXPECT_FALSE(writeBytes(closed, QStringLiteral("v"), RegistryType::Binary, "x"));
}

TEST(Registry, ValuesSurviveReopeningFromAnotherDeviceSwitch) {
    TempDevice dev;
    {
        RegistryKey key = RegistryKey::create(RegistryRoot::LocalMachine, kKey);
        ASSERT_TRUE(writeBytes(key, QStringLiteral("v"), RegistryType::Binary, "kept"));
    }
    {
        // Constructing a second TempDevice makes it the current device, so the same root and path
        // now lead to a different hive.
        TempDevice other;
        EXPECT_FALSE(RegistryKey::open(RegistryRoot::LocalMachine, kKey).isOpen()) << "another device's hive";
    }
    // Switches back by folder alone; the value must come from the file, since the key that wrote
    // it is gone.
    useDevice(dev.dir());
    char buffer[8] = {};
    // Goes in as 8, the room in the buffer, and comes out as 4, the length of "kept".
    std::uint32_t size = sizeof buffer;
    EXPECT_EQ(RegistryKey::open(RegistryRoot::LocalMachine, kKey).read(QStringLiteral("V"), buffer, size),
              RegistryStatus::Ok);
    EXPECT_EQ(QByteArray(buffer, static_cast<int>(size)), QByteArray("kept"));
}

TEST(Registry, AFileThatIsNotAHiveFailsEveryOperation) {
    TempDevice dev;
    {
        QFile f(dev.dir() + QStringLiteral("/registry.sqlite3"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // An SQLite file begins with a fixed header, which this run of equal bytes lacks, so it
        // cannot be opened as a database.
        f.write(QByteArray(4096, 'G'));
    }
    EXPECT_FALSE(RegistryKey::open(RegistryRoot::LocalMachine, QString()).isOpen());
    EXPECT_FALSE(RegistryKey::create(RegistryRoot::LocalMachine, kKey).isOpen());
    // Flushing fails here but succeeds when there is no hive at all: a missing file has nothing to
    // lose, an unreadable one may.
    EXPECT_FALSE(flushRegistry(RegistryRoot::LocalMachine));
}

// A value's absence means something only where a hive that can be read shows it.
TEST(Registry, OpenTellsAMissingHiveOrKeyFromAHiveThatCannotBeRead) {
    TempDevice dev(BrokenHive::kProfile);
    // Starts as Ok, and is set back to it before each read of a damaged hive, so an open that
    // failed without setting the status would be noticed.
    RegistryStatus status = RegistryStatus::Ok;
    EXPECT_FALSE(RegistryKey::open(RegistryRoot::LocalMachine, kKey, status).isOpen());
    EXPECT_EQ(status, RegistryStatus::NotFound) << "no hive";
    // The profile decides where the hive lies, so its folder is made first, from the path the
    // profile reports.
    QDir().mkpath(QFileInfo(currentDevice()->registryFile).path());
    // Only the first level of kKey is made, so the next open finds a readable hive and fails
    // further down the path.
    ASSERT_TRUE(RegistryKey::create(RegistryRoot::LocalMachine, QStringLiteral("Software")).isOpen());
    EXPECT_FALSE(RegistryKey::open(RegistryRoot::LocalMachine, kKey, status).isOpen());
    EXPECT_EQ(status, RegistryStatus::NotFound) << "no such key";
    EXPECT_TRUE(RegistryKey::open(RegistryRoot::LocalMachine, QStringLiteral("software"), status).isOpen());
    EXPECT_EQ(status, RegistryStatus::Ok);

    for (const auto damage :
         {BrokenHive::Damage::FirstPage, BrokenHive::Damage::StorageFull, BrokenHive::Damage::ReadOnly}) {
        SCOPED_TRACE(BrokenHive::name(damage));
        TempDevice broken(BrokenHive::kProfile);
        const BrokenHive hive(damage, [] { RegistryKey::create(RegistryRoot::LocalMachine, kKey); });
        // Stops the test if the damage did not take effect; the checks below would otherwise run
        // against a healthy hive.
        ASSERT_TRUE(hive.broken()) << hive.failure().toStdString();
        // Both paths must give Failed, whether or not the key was ever made: a hive that cannot be
        // read cannot show that a key is absent.
        for (const QString& path : {kKey, QStringLiteral("Missing")}) {
            status = RegistryStatus::Ok;
            EXPECT_FALSE(RegistryKey::open(RegistryRoot::LocalMachine, path, status).isOpen());
            EXPECT_EQ(status, RegistryStatus::Failed) << path.toStdString();
        }
    }
}

class RegistryUnderUmask : public ::testing::TestWithParam<mode_t> {};

// The umask is set before the device is made, so the hive and its side files are created under it.
// The key is still open at the checks because SQLite normally removes the side files when the last
// connection closes. Under 077 the modes would come out right by themselves; 022 and 0 are the
// telling cases.
TEST_P(RegistryUnderUmask, TheHiveAndTheSideFilesSqliteMakesAreOwnerOnly) {
    const ScopedUmask umask(GetParam());
    TempDevice dev;
    RegistryKey key = RegistryKey::create(RegistryRoot::LocalMachine, kKey);
    ASSERT_TRUE(writeBytes(key, QStringLiteral("v"), RegistryType::Binary, "secret"));
    const QString hive = dev.dir() + QStringLiteral("/registry.sqlite3");
    EXPECT_EQ(fileMode(hive), 0600);
    EXPECT_EQ(fileMode(hive + QStringLiteral("-wal")), 0600);
    EXPECT_EQ(fileMode(hive + QStringLiteral("-shm")), 0600);
}

// Names each case by its mask in three octal digits: 022 gives "Umask022" and 0 gives "Umask000".
INSTANTIATE_TEST_SUITE_P(Masks, RegistryUnderUmask, ::testing::Values(022, 0, 077), [](const auto& suite) {
    return "Umask" + QString::number(suite.param, 8).rightJustified(3, u'0').toStdString();
});

TEST(Registry, AHiveAndSideFilesLeftOpenToOthersAreNarrowedWhenOpened) {
    const ScopedUmask umask(022);
    TempDevice dev;
    const QString hive = dev.dir() + QStringLiteral("/registry.sqlite3");
    {
        RegistryKey key = RegistryKey::create(RegistryRoot::LocalMachine, kKey);
        ASSERT_TRUE(writeBytes(key, QStringLiteral("v"), RegistryType::Binary, "kept"));
    }
    {
        TempDevice other; // its hive takes the place of the first, which closes
        // The first hive has to be closed before its side files are replaced below. Closing moves
        // the log's content into the main file; emptying a log still in use could lose "kept".
        ASSERT_TRUE(RegistryKey::create(RegistryRoot::LocalMachine, kKey).isOpen());
    }
    const auto wide = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    // Widens the hive to 0644, the usual mode of a file made under umask 022.
    ASSERT_TRUE(QFile::setPermissions(hive, wide));
    for (const char* suffix : {"-wal", "-shm"}) {
        QFile side(hive + QLatin1String(suffix));
        ASSERT_TRUE(side.open(QIODevice::WriteOnly)); // empty side files, as a crash can leave them
        side.close();
        ASSERT_TRUE(side.setPermissions(wide));
    }
    useDevice(dev.dir());
    char buffer[8] = {};
    std::uint32_t size = sizeof buffer;
    // A read is enough to narrow the three files, with no write needed, and the empty side files
    // do not keep the stored value from being found.
    EXPECT_EQ(RegistryKey::open(RegistryRoot::LocalMachine, kKey).read(QStringLiteral("v"), buffer, size),
              RegistryStatus::Ok);
    EXPECT_EQ(QByteArray(buffer, static_cast<int>(size)), QByteArray("kept"));
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(fileMode(hive + QLatin1String(suffix)), 0600) << suffix;
}
