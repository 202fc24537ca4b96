// The device registry: keys and typed values under two roots, kept in one SQLite file per device
// (DeviceProfile::registryFile) that several processes may use at once.
//
// Key paths are "\"-separated ("System\GDI\Drivers"); empty components are skipped, so "" and "\" name
// the root itself. Key and value names match without regard to letter case and keep the spelling they
// were created with. A value is a type number (RegistryType) and bytes. Every write is a committed,
// synced transaction of its own, so a write that returned survives a crash of the writer. The hive and
// its -wal and -shm files are owner-only (0600): it holds the service passcode's hash.
#pragma once

#include "platform/core/SupportExport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>

namespace platform {

enum class RegistryRoot : std::uint8_t {
    LocalMachine = 1, // HKEY_LOCAL_MACHINE
    CurrentUser = 2,  // HKEY_CURRENT_USER
};

namespace RegistryType {
constexpr std::uint32_t Text = 1;   // a NUL-terminated UTF-16LE string
constexpr std::uint32_t Binary = 3; // raw bytes
constexpr std::uint32_t Number = 4; // a 32-bit little-endian number
} // namespace RegistryType

enum class RegistryStatus {
    Ok,
    NotFound, // no such value
    MoreData, // the caller's buffer is too small; the size needed is reported
    Failed,   // the key is not open or the hive cannot be read
};

struct RegistryValue {
    QString name;
    std::uint32_t type = 0;
    QByteArray data;
};

// Longest key-path component, value name and value data that the hive takes.
constexpr int kRegistryMaxKeyComponent = 255;
constexpr int kRegistryMaxValueName = 16383;
constexpr std::uint32_t kRegistryMaxValueBytes = 1u << 20;

class RegistryHive;

// An open key. Move-only; closes itself.
class QMT_SUPPORT_EXPORT RegistryKey {
public:
    RegistryKey() = default;
    RegistryKey(RegistryKey&&) noexcept = default;
    RegistryKey& operator=(RegistryKey&&) noexcept = default;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey();

    // Opens an existing key of the current device; not open when it or the hive is missing.
    static RegistryKey open(RegistryRoot root, const QString& subkey);
    // The same, saying why the key is not open: NotFound when there is no hive or the hive has no such
    // key, Failed when a hive is there but cannot be read (damaged, or its side files cannot be made).
    static RegistryKey open(RegistryRoot root, const QString& subkey, RegistryStatus& status);
    // Opens a key, creating it and its missing parents; not open when a component is longer than
    // kRegistryMaxKeyComponent or the hive cannot be written.
    static RegistryKey create(RegistryRoot root, const QString& subkey);

    bool isOpen() const { return m_hive != nullptr; }
    void close();

    // Reads a value into `buffer` of `size` bytes. Ok: `size` becomes the value's size and the bytes
    // are copied. MoreData: `size` becomes the size needed and the buffer is not touched. NotFound and
    // Failed leave both alone. `type`, when given, receives the value's type on Ok and MoreData.
    RegistryStatus read(const QString& name, void* buffer, std::uint32_t& size,
                        std::uint32_t* type = nullptr) const;
    // Writes (creates or replaces) a value; false when the key is not open, the name or data is too
    // long, or the hive cannot be written.
    bool write(const QString& name, std::uint32_t type, const void* data, std::uint32_t size);
    // Writes a number: type Number, its 4 bytes little-endian.
    bool writeNumber(const QString& name, std::uint32_t value);
    // Writes a text: type Text, its UTF-16LE units and a terminating NUL.
    bool writeText(const QString& name, QStringView text);
    // Every value of the key, ordered by name without regard to case.
    QList<RegistryValue> values() const;

private:
    RegistryKey(std::shared_ptr<RegistryHive> hive, std::int64_t id) : m_hive(std::move(hive)), m_id(id) {}
    std::shared_ptr<RegistryHive> m_hive;
    std::int64_t m_id = -1;
};

// Makes everything written under the root so far durable. Writes are synced when they commit, so this
// only confirms that the hive is reachable; false when it cannot be opened.
QMT_SUPPORT_EXPORT bool flushRegistry(RegistryRoot root);
// How often the root has been flushed in this process (lets tests see a flush).
QMT_SUPPORT_EXPORT std::uint64_t registryFlushCount(RegistryRoot root);

} // namespace platform
