// CESystem's registry numbers and texts, the power manager's sleep timeout and the platform questions
// they depend on.
#include "platform/core/DeviceProfile.h"
#include "platform/core/Event.h"
#include "platform/core/LittleEndian.h"
#include "platform/core/Utf16.h"
#include "printer/CEPrinter.h"
#include "system/CESystem.h"

#include <cstdint>
#include <new>

using platform::RegistryKey;
using platform::RegistryRoot;
using platform::RegistryStatus;

namespace {

const QString kTimeoutsKey = QStringLiteral("System\\CurrentControlSet\\Control\\Power\\Timeouts");

RegistryKey openOrCreate(RegistryRoot root, const QString& subkey) {
    RegistryKey key = RegistryKey::open(root, subkey);
    // The move is needed because a named key in a conditional expression would otherwise be
    // copied.
    return key.isOpen() ? std::move(key) : RegistryKey::create(root, subkey);
}

// Opens or creates the key, lets `write` store the value, closes the key and flushes the root.
template <typename Write>
void writeAndFlush(RegistryRoot root, const QString& subkey, Write write) {
    RegistryKey key = openOrCreate(root, subkey);
    write(key);
    // Closed before the flush, so the key is no longer open when its root is written out.
    key.close();
    platform::flushRegistry(root);
}

// A text value read into a buffer of `bytes` bytes: the text up to its terminator, never beyond what
// the read returned.
RegistryStatus readText(const RegistryKey& key, const QString& name, std::uint32_t bytes, QString& text,
                        std::uint32_t& needed) {
    // A failed allocation becomes a Failed status, which callers treat like any other unreadable
    // value, instead of an exception.
    unsigned char* buffer = new (std::nothrow) unsigned char[bytes];
    if (!buffer)
        return RegistryStatus::Failed;
    // Passed in as the buffer's capacity; it comes back as the number of bytes read or, with
    // MoreData, the number required.
    std::uint32_t size = bytes;
    const RegistryStatus status = key.read(name, buffer, size);
    if (status == RegistryStatus::Ok)
        text = platform::decodeUtf16Le(buffer, size);
    else if (status == RegistryStatus::MoreData)
        needed = size;
    delete[] buffer;
    return status;
}

// Keeps the low 32 bits: 2147483648 becomes -2147483648.
int wrap32(std::int64_t v) {
    return static_cast<int>(static_cast<std::uint32_t>(v));
}

// SetSleepTimeout and GetSleepTimeout both take their root from here; if they differed, a timeout
// would be written to one place and read from another.
RegistryRoot timeoutsRoot() {
    return CESystem::IsVestaRegistry() ? RegistryRoot::CurrentUser : RegistryRoot::LocalMachine;
}

} // namespace

// Leaves `value` untouched on failure. GetRegistryIntOrDefault and GetSleepTimeout rely on this by
// storing their fallback in it first.
bool CESystem::GetRegistryInt(RegistryRoot root, const QString& subkey, const QString& name, int& value) {
    const RegistryKey key = RegistryKey::open(root, subkey);
    if (!key.isOpen())
        return false;
    unsigned char bytes[4] = {};
    std::uint32_t size = sizeof bytes;
    if (key.read(name, bytes, size) != RegistryStatus::Ok)
        return false;
    // A shorter value leaves the rest of the 4-byte buffer zero, as the device's read does.
    value = static_cast<int>(platform::readLe32(bytes));
    return true;
}

bool CESystem::GetRegistryIntOrDefault(RegistryRoot root, const QString& subkey, const QString& name,
                                       int defaultValue, int& value) {
    // The default goes in first and survives a failed read; the result still tells whether a
    // stored value was found.
    value = defaultValue;
    return GetRegistryInt(root, subkey, name, value);
}

void CESystem::SetRegistryInt(RegistryRoot root, const QString& subkey, const QString& name, int value) {
    // Negative numbers are stored as their bit pattern: -1 is written as 0xFFFFFFFF, and
    // GetRegistryInt casts it back to -1.
    writeAndFlush(root, subkey,
                  [&](RegistryKey& key) { key.writeNumber(name, static_cast<std::uint32_t>(value)); });
}

bool CESystem::GetRegistryString(RegistryRoot root, const QString& subkey, const QString& name,
                                 QString& value) {
    const RegistryKey key = RegistryKey::open(root, subkey);
    if (!key.isOpen())
        return false;
    constexpr std::uint32_t kFirstBufferBytes = 512;
    QString text;
    std::uint32_t needed = 0;
    RegistryStatus status = readText(key, name, kFirstBufferBytes, text, needed);
    // A text longer than the first buffer is read again at the reported size plus one UTF-16 unit.
    // The limit keeps a huge reported size from driving the allocation. If the value has grown in
    // between, the second read does not return Ok and the call fails with `value` unchanged.
    if (status == RegistryStatus::MoreData && needed <= platform::kRegistryMaxValueBytes)
        status = readText(key, name, needed + 2, text, needed);
    if (status != RegistryStatus::Ok)
        return false;
    value = text;
    return true;
}

bool CESystem::GetRegistryStringOrDefault(RegistryRoot root, const QString& subkey, const QString& name,
                                          const QString& defaultValue, QString& value) {
    value = defaultValue;
    return GetRegistryString(root, subkey, name, value);
}

void CESystem::SetRegistryString(RegistryRoot root, const QString& subkey, const QString& name,
                                 const QString& value) {
    writeAndFlush(root, subkey, [&](RegistryKey& key) { key.writeText(name, value); });
}

// Zero seconds writes zero to all three timeouts. For 300 seconds, WEC 2013 gets idle 140 and
// suspend 20, the Logic PD board idle 150 and suspend 300, and other devices idle 10 and suspend
// 300.
void CESystem::SetSleepTimeout(int seconds) {
    Initialize();
    // Worked out wide and kept to 32 bits, so that no sleep time can overflow the arithmetic.
    std::int64_t idle = 0;
    std::int64_t suspend = 0;
    if (seconds != 0) {
        if (OSIsWEC2013()) {
            // GetSleepTimeout reverses this as suspend + 2 * idle: 20 + 2 * 140 = 300. The halving
            // drops a remainder, so 301 seconds reads back as 300. Change both formulas together.
            idle = (std::int64_t{seconds} - 20) / 2;
            suspend = 20;
        } else if (IsLogicPDBSP()) {
            idle = seconds / 2;
            suspend = seconds;
        } else {
            idle = 10;
            suspend = seconds;
        }
    }
    const RegistryRoot root = timeoutsRoot();
    SetRegistryInt(root, kTimeoutsKey, QStringLiteral("ACUserIdle"), wrap32(idle));
    SetRegistryInt(root, kTimeoutsKey, QStringLiteral("ACSystemIdle"), wrap32(idle));
    SetRegistryInt(root, kTimeoutsKey, QStringLiteral("ACSuspend"), wrap32(suspend));
    // Signalled after all three values are stored, so whoever wakes on the event reads the new
    // timeouts and not a mixture.
    if (auto reload = platform::Event::named(QStringLiteral("PowerManager/ReloadActivityTimeouts"),
                                             platform::Event::Reset::Auto, false))
        reload->set();
}

// Returns -1 when no suspend value can be read. On WEC 2013 a stored zero also gives -1, while
// other devices return the zero itself.
int CESystem::GetSleepTimeout() {
    Initialize();
    const RegistryRoot root = timeoutsRoot();
    int suspend = -1;
    GetRegistryInt(root, kTimeoutsKey, QStringLiteral("ACSuspend"), suspend);
    if (!OSIsWEC2013())
        return suspend;
    if (suspend == 0 || suspend == -1)
        return -1;
    int userIdle = -1;
    GetRegistryInt(root, kTimeoutsKey, QStringLiteral("ACUserIdle"), userIdle);
    // The stored values are outside input: their sum wraps to 32 bits instead of overflowing.
    return wrap32(std::int64_t{suspend} + 2 * std::int64_t{userIdle});
}

bool CESystem::OSIsWEC2013() {
    const auto device = platform::currentDevice();
    return device->osMajor == 8 && device->osMinor == 0;
}

bool CESystem::RunningUnderEmulator() {
    const RegistryKey key =
        RegistryKey::open(RegistryRoot::LocalMachine, QStringLiteral("System\\GDI\\Drivers"));
    if (!key.isOpen())
        return false;
    QString display;
    std::uint32_t needed = 0;
    // One read of at most 1024 bytes: a longer driver name cannot be the one compared below, so it
    // needs no retry and counts as no emulator.
    if (readText(key, QStringLiteral("Display"), 1024, display, needed) != RegistryStatus::Ok)
        return false;
    return display.compare(QLatin1StringView("DeviceEmulator_lcd.dll"), Qt::CaseInsensitive) == 0;
}

bool CESystem::IsVestaRegistry() {
    Initialize();
    return m_bIsVestaRegistry;
}

bool CESystem::IsVestaSleepSettings() {
    Initialize();
    // The printer is asked only when the file system is Vesta's; the Okapi settings take
    // precedence over the Vesta ones.
    return m_bIsVestaFileSystem && !IsOkapiSleepSettings();
}

bool CESystem::IsOkapiSleepSettings() {
    return CEPrinter::PrinterHasOkapiSleepSettings();
}
