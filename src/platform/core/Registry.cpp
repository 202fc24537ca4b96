// The registry hive on SQLite: one connection per process, shared by its threads under a lock, with
// prepared statements only (no name or value is ever part of SQL text). WAL lets readers and one writer
// work at once across processes; the busy timeout makes concurrent writers wait their turn.
#include "platform/core/Registry.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/LittleEndian.h"
#include "platform/core/Logging.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/Utf16.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>

namespace platform {
namespace {

// Also bounds the retries for WAL mode in ensureSchema, which SQLite's own busy handler does not
// cover.
constexpr int kBusyTimeoutMs = 5000;
// Must equal the user_version that kSchema sets: ensureSchema accepts this number, builds the
// tables at 0 and refuses the hive at any other.
constexpr int kSchemaVersion = 1;

// The two inserted rows are the roots themselves, with the numbers of RegistryRoot and an empty
// path, so looking up no components finds a key. `path` and `name` keep the spelling given, while
// `folded` holds the case-folded form that lookups and the uniqueness rules use. The whole script
// can run again over existing tables without changing their rows.
const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS registry_keys(
    id INTEGER PRIMARY KEY,
    root INTEGER NOT NULL,
    path TEXT NOT NULL,
    folded TEXT NOT NULL,
    UNIQUE(root, folded));
CREATE TABLE IF NOT EXISTS registry_values(
    key_id INTEGER NOT NULL REFERENCES registry_keys(id),
    name TEXT NOT NULL,
    folded TEXT NOT NULL,
    type INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY(key_id, folded)) WITHOUT ROWID;
INSERT OR IGNORE INTO registry_keys(root, path, folded) VALUES (1, '', ''), (2, '', '');
PRAGMA user_version = 1;
)sql";

// The key path's components; nothing when one is longer than the hive takes.
std::optional<QStringList> keyComponents(const QString& subkey) {
    // Only "\" separates here, unlike in CE file paths. "System\\GDI\" gives "System" and "GDI";
    // "" and "\" give an empty list, which names the root.
    const QStringList parts = subkey.split(u'\\', Qt::SkipEmptyParts);
    for (const QString& p : parts)
        if (p.size() > kRegistryMaxKeyComponent)
            return std::nullopt;
    return parts;
}

// Owns one prepared statement. It cannot be copied, since two owners would finalize the same
// handle twice.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_stmt); }

    // Meant for an empty Statement: the old handle is overwritten, not finalized. On an error
    // SQLite leaves the handle null, so finalizing afterwards does nothing.
    bool prepare(sqlite3* db, const char* sql) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) == SQLITE_OK;
    }
    void finalize() {
        sqlite3_finalize(m_stmt);
        // Cleared so that the destructor, which runs after closeDatabase, finds nothing left to
        // finalize.
        m_stmt = nullptr;
    }
    sqlite3_stmt* get() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Resets and clears a statement's bindings when a use of it ends.
class Use {
public:
    explicit Use(const Statement& s) : m_stmt(s.get()) {}
    // The reset matters beyond tidiness: a SELECT that has returned a row keeps its read
    // transaction open until then, and SQLite refuses new bindings on a statement that is still
    // running. Clearing the bindings also drops the pointer that bindBlob stored.
    ~Use() {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    void bind(int index, std::int64_t v) { sqlite3_bind_int64(m_stmt, index, v); }
    void bind(int index, const QString& text) {
        // An empty QString may have no storage; SQLite needs a pointer for an empty, not NULL, text.
        static const char16_t kEmpty[1] = {0};
        const void* p = text.isEmpty() ? static_cast<const void*>(kEmpty) : text.utf16();
        // The length is in bytes, two for each UTF-16 unit. SQLITE_TRANSIENT makes SQLite copy the
        // text at once, so temporaries such as a case-folded name may be passed.
        sqlite3_bind_text16(m_stmt, index, p, static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
    }
    // The bytes are not copied (SQLITE_STATIC): `data` must stay valid until this use ends. A null
    // pointer would bind NULL, which the NOT NULL data column rejects, so an empty value gets a
    // pointer to a static byte.
    void bindBlob(int index, const void* data, std::uint32_t size) {
        static const char kEmpty[1] = {0};
        sqlite3_bind_blob(m_stmt, index, size ? data : kEmpty, static_cast<int>(size), SQLITE_STATIC);
    }
    int step() { return sqlite3_step(m_stmt); }
    sqlite3_stmt* get() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt;
};

// The text is fetched first, since that call may convert it to UTF-16, and the byte count then
// refers to the converted form. The result is a copy because SQLite's pointer lasts only until the
// next step or reset.
QString columnText(sqlite3_stmt* stmt, int column) {
    const void* p = sqlite3_column_text16(stmt, column);
    const int bytes = sqlite3_column_bytes16(stmt, column);
    return p ? QString::fromUtf16(static_cast<const char16_t*>(p), bytes / 2) : QString();
}

} // namespace

// One SQLite connection with its prepared statements. The connection has no locking of its own and
// the statements are shared, so every use of them after opening happens under m_mutex. The cache
// in current() and each open RegistryKey share ownership; the database closes when the last of
// them lets go.
class RegistryHive {
public:
    // The hive of the current device, opened once per process and file; with `create` a missing file is
    // made, without it a missing file gives nothing. `status`, when given, tells a missing hive
    // (NotFound) from one that is there but cannot be opened (Failed).
    static std::shared_ptr<RegistryHive> current(bool create, RegistryStatus* status = nullptr);

    ~RegistryHive() { closeDatabase(); }

    // The key's id; nothing when it is not there or, with `failed` set, when the hive cannot be read.
    std::optional<std::int64_t> findKey(RegistryRoot root, const QStringList& components,
                                        bool* failed = nullptr);
    std::optional<std::int64_t> createKey(RegistryRoot root, const QStringList& components);
    RegistryStatus read(std::int64_t key, const QString& name, void* buffer, std::uint32_t& size,
                        std::uint32_t* type);
    bool write(std::int64_t key, const QString& name, std::uint32_t type, const void* data,
               std::uint32_t size);
    QList<RegistryValue> values(std::int64_t key);

private:
    explicit RegistryHive(QString file) : m_file(std::move(file)) {}
    bool openDatabase(bool create);
    bool ensureSchema();
    void closeDatabase();
    bool exec(const char* sql);
    // The key's id; the caller holds m_mutex.
    std::optional<std::int64_t> lookupKey(RegistryRoot root, const QStringList& components,
                                          bool* failed = nullptr);

    QString m_file;
    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
    Statement m_findKey, m_insertKey, m_readValue, m_writeValue, m_listValues, m_begin, m_commit, m_rollback;
};

// The cache holds one hive, that of the file used last. When the device's file changes, a new hive
// takes its place, while keys opened earlier keep the old one alive. `status` is written only on
// failure, so a caller sets its own value for success.
std::shared_ptr<RegistryHive> RegistryHive::current(bool create, RegistryStatus* status) {
    static std::mutex cacheMutex;
    static std::shared_ptr<RegistryHive> cached;
    const QString file = currentDevice()->registryFile;
    // Held through the opening as well, so two threads asking at once do not open the file twice.
    std::lock_guard lock(cacheMutex);
    if (cached && cached->m_file == file)
        return cached;
    std::shared_ptr<RegistryHive> hive(new RegistryHive(file));
    if (!hive->openDatabase(create)) {
        // Only a hive that is plainly not there counts as missing; one that cannot even be looked at
        // (a folder that cannot be searched, an I/O error) is a hive that cannot be read.
        struct stat st;
        const bool missing = ::stat(QFile::encodeName(file).constData(), &st) != 0 && errno == ENOENT;
        if (status)
            *status = missing ? RegistryStatus::NotFound : RegistryStatus::Failed;
        return nullptr;
    }
    // Stored only after a successful opening; after a failure the next call tries again.
    cached = hive;
    return hive;
}

// Takes several statements in one text and stops at the first that fails. It does not undo the
// earlier ones; that is left to the caller's transaction.
bool RegistryHive::exec(const char* sql) {
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The order matters: the file modes are set before SQLite opens the file, the busy timeout before
// the first statement that may have to wait, and the schema before the prepared statements, which
// cannot be compiled without their tables.
bool RegistryHive::openDatabase(bool create) {
    if (!create && !QFileInfo(m_file).isFile())
        return false;
    // The hive holds the service passcode's hash, so it is owner-only. SQLite gives the -wal and -shm
    // files it makes the hive's mode; side files left with a wider one by an earlier run are narrowed.
    if (create)
        makePrivateFile(m_file);
    for (const char* suffix : {"", "-wal", "-shm"})
        narrowExistingFile(m_file + QLatin1String(suffix));
    const QByteArray path = QFile::encodeName(m_file);
    // NOMUTEX turns off SQLite's per-connection lock; m_mutex does that work, and the cache lock
    // covers the opening.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    // A failed open usually still hands back a connection: the message is read from it, and
    // closeDatabase must release it.
    if (sqlite3_open_v2(path.constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        qCDebug(lcSystem, "registry hive %s cannot be opened: %s", path.constData(), sqlite3_errmsg(m_db));
        closeDatabase();
        return false;
    }
    // Result codes now carry detail in their upper bits, which is why ensureSchema compares only
    // the low byte.
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    // Every commit is synced: a write that returned is durable, which is what a flush promises.
    if (!exec("PRAGMA synchronous = FULL") || !ensureSchema()) {
        closeDatabase();
        return false;
    }
    // The upsert leaves `name` out of its update, so a value written as "Speed" and later as
    // "SPEED" stays "Speed". BEGIN IMMEDIATE takes the write lock at the start, where the busy
    // timeout applies, instead of failing halfway when a read has to become a write.
    const bool prepared =
        m_findKey.prepare(m_db, "SELECT id FROM registry_keys WHERE root = ?1 AND folded = ?2") &&
        m_insertKey.prepare(m_db,
                            "INSERT OR IGNORE INTO registry_keys(root, path, folded) VALUES (?1, ?2, ?3)") &&
        m_readValue.prepare(m_db,
                            "SELECT type, data FROM registry_values WHERE key_id = ?1 AND folded = ?2") &&
        m_writeValue.prepare(m_db, "INSERT INTO registry_values(key_id, name, folded, type, data) "
                                   "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT(key_id, folded) "
                                   "DO UPDATE SET type = excluded.type, data = excluded.data") &&
        m_listValues.prepare(m_db, "SELECT name, type, data FROM registry_values WHERE key_id = ?1 "
                                   "ORDER BY folded") &&
        m_begin.prepare(m_db, "BEGIN IMMEDIATE") && m_commit.prepare(m_db, "COMMIT") &&
        m_rollback.prepare(m_db, "ROLLBACK");
    if (!prepared) {
        closeDatabase();
        return false;
    }
    return true;
}

bool RegistryHive::ensureSchema() {
    // Switching to WAL needs a moment alone with the file; a process creating the hive at the same
    // time can hold it, and the busy handler is not consulted for that, so try again briefly.
    for (int attempt = 0;; ++attempt) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(m_db, "PRAGMA journal_mode = WAL", -1, &stmt, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(stmt);
        const bool wal = rc == SQLITE_ROW &&
                         std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal") == 0;
        // Finalized before any sleep, so that this connection holds no lock while others finish.
        sqlite3_finalize(stmt);
        if (wal)
            break;
        // The mask reduces an extended code to its base: 517 (SQLITE_BUSY_SNAPSHOT) & 0xFF is 5,
        // SQLITE_BUSY.
        if ((rc & 0xFF) != SQLITE_BUSY && (rc & 0xFF) != SQLITE_LOCKED)
            return false;
        // With 10 ms a round, the test ends the loop at attempt 500, after about 5 seconds of
        // sleep.
        if (attempt * 10 >= kBusyTimeoutMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    sqlite3_stmt* stmt = nullptr;
    // Stays -1 when the version cannot be read, which is refused like an unknown version; 0 is
    // what a new database reports.
    int version = -1;
    if (sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        version = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    if (version == kSchemaVersion)
        return true;
    if (version != 0 || !exec("BEGIN IMMEDIATE"))
        return false;
    // Another process may have built the tables between the version check and BEGIN. The script
    // then finds them there and leaves them as they are.
    if (!exec(kSchema)) {
        exec("ROLLBACK");
        return false;
    }
    return exec("COMMIT");
}

// Statements go first, as they belong to the connection. This may run twice, after a failed
// opening and again from the destructor; the cleared pointers make the second run do nothing.
void RegistryHive::closeDatabase() {
    for (Statement* s : {&m_findKey, &m_insertKey, &m_readValue, &m_writeValue, &m_listValues, &m_begin,
                         &m_commit, &m_rollback})
        s->finalize();
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// The whole path is matched as one folded string, so no walk through the parents is needed:
// "System\GDI" is looked up as "system\gdi". A finished query without a row means that the key is
// absent; any other result than a row sets `failed`.
std::optional<std::int64_t> RegistryHive::lookupKey(RegistryRoot root, const QStringList& components,
                                                    bool* failed) {
    Use find(m_findKey);
    find.bind(1, static_cast<std::int64_t>(root));
    find.bind(2, components.join(u'\\').toCaseFolded());
    const int rc = find.step();
    if (failed)
        *failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
    if (rc != SQLITE_ROW)
        return std::nullopt;
    return sqlite3_column_int64(find.get(), 0);
}

std::optional<std::int64_t> RegistryHive::findKey(RegistryRoot root, const QStringList& components,
                                                  bool* failed) {
    std::lock_guard lock(m_mutex);
    return lookupKey(root, components, failed);
}

// Adds the key and its missing parents in one transaction, so a failure leaves none of them
// behind. It calls lookupKey, not findKey, because m_mutex is already held and cannot be locked
// twice by one thread.
std::optional<std::int64_t> RegistryHive::createKey(RegistryRoot root, const QStringList& components) {
    std::lock_guard lock(m_mutex);
    {
        Use begin(m_begin);
        if (begin.step() != SQLITE_DONE)
            return std::nullopt;
    }
    bool ok = true;
    // For "System\GDI\Drivers" the rounds insert "System", "System\GDI" and the full path. Rows
    // already there are ignored and keep their spelling; no components means no rounds, and the
    // root's own row is found below.
    for (qsizetype n = 1; ok && n <= components.size(); ++n) {
        const QString path = components.mid(0, n).join(u'\\');
        Use insert(m_insertKey);
        insert.bind(1, static_cast<std::int64_t>(root));
        insert.bind(2, path);
        insert.bind(3, path.toCaseFolded());
        ok = insert.step() == SQLITE_DONE;
    }
    // The id is looked up, not taken from the last insert, because an ignored insert yields no new
    // id.
    const std::optional<std::int64_t> id = ok ? lookupKey(root, components) : std::nullopt;
    if (id) {
        Use commit(m_commit);
        if (commit.step() == SQLITE_DONE)
            return id;
    }
    // Reached when an insert, the lookup or the commit failed; it ends the transaction so that the
    // next BEGIN can start.
    Use rollback(m_rollback);
    rollback.step();
    return std::nullopt;
}

RegistryStatus RegistryHive::read(std::int64_t key, const QString& name, void* buffer, std::uint32_t& size,
                                  std::uint32_t* type) {
    // write() refuses such names, so no value can have one.
    if (name.size() > kRegistryMaxValueName)
        return RegistryStatus::NotFound;
    std::lock_guard lock(m_mutex);
    Use select(m_readValue);
    select.bind(1, key);
    select.bind(2, name.toCaseFolded());
    const int rc = select.step();
    if (rc == SQLITE_DONE)
        return RegistryStatus::NotFound;
    if (rc != SQLITE_ROW)
        return RegistryStatus::Failed;
    const auto stored = static_cast<std::uint32_t>(sqlite3_column_int64(select.get(), 0));
    const void* data = sqlite3_column_blob(select.get(), 1);
    const int bytes = sqlite3_column_bytes(select.get(), 1);
    if (bytes < 0)
        return RegistryStatus::Failed;
    // Set before the size check, so that a caller asking only for the size learns the type too.
    if (type)
        *type = stored;
    const auto needed = static_cast<std::uint32_t>(bytes);
    // A 10-byte value and a 4-byte buffer give MoreData with `size` 10 and nothing copied. A null
    // buffer likewise asks for the size, but an empty value is Ok even without a buffer.
    if (needed > size || (needed > 0 && !buffer)) {
        size = needed;
        return RegistryStatus::MoreData;
    }
    // The copy is made while the statement is still on its row: `data` belongs to SQLite and ends
    // with the reset. It may be null for an empty value.
    if (needed > 0)
        std::memcpy(buffer, data, needed);
    size = needed;
    return RegistryStatus::Ok;
}

bool RegistryHive::write(std::int64_t key, const QString& name, std::uint32_t type, const void* data,
                         std::uint32_t size) {
    // The size limit also keeps the later conversion to SQLite's int length in range. Null data is
    // accepted only with size 0.
    if (name.size() > kRegistryMaxValueName || size > kRegistryMaxValueBytes || (size > 0 && !data))
        return false;
    std::lock_guard lock(m_mutex);
    Use upsert(m_writeValue);
    upsert.bind(1, key);
    upsert.bind(2, name);
    upsert.bind(3, name.toCaseFolded());
    upsert.bind(4, static_cast<std::int64_t>(type));
    upsert.bindBlob(5, data, size);
    // No explicit transaction is open, so this one statement commits by itself, and it is synced
    // before step() returns.
    return upsert.step() == SQLITE_DONE;
}

QList<RegistryValue> RegistryHive::values(std::int64_t key) {
    std::lock_guard lock(m_mutex);
    Use list(m_listValues);
    list.bind(1, key);
    QList<RegistryValue> out;
    while (list.step() == SQLITE_ROW) {
        RegistryValue v;
        v.name = columnText(list.get(), 0);
        v.type = static_cast<std::uint32_t>(sqlite3_column_int64(list.get(), 1));
        const void* data = sqlite3_column_blob(list.get(), 2);
        // Copied, because the next step() invalidates the blob pointer.
        v.data = QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(list.get(), 2));
        out.append(std::move(v));
    }
    return out;
}

RegistryKey::~RegistryKey() = default;

RegistryKey RegistryKey::open(RegistryRoot root, const QString& subkey) {
    RegistryStatus status;
    return open(root, subkey, status);
}

RegistryKey RegistryKey::open(RegistryRoot root, const QString& subkey, RegistryStatus& status) {
    // Preset for a path with an overlong component, which no stored key can have; the hive is not
    // opened for it.
    status = RegistryStatus::NotFound;
    const auto components = keyComponents(subkey);
    if (!components)
        return {};
    auto hive = RegistryHive::current(false, &status);
    if (!hive)
        return {};
    bool failed = false;
    const auto id = hive->findKey(root, *components, &failed);
    if (!id) {
        if (failed)
            status = RegistryStatus::Failed;
        return {};
    }
    status = RegistryStatus::Ok;
    return RegistryKey(std::move(hive), *id);
}

RegistryKey RegistryKey::create(RegistryRoot root, const QString& subkey) {
    const auto components = keyComponents(subkey);
    if (!components)
        return {};
    auto hive = RegistryHive::current(true);
    if (!hive)
        return {};
    // Looking first spares an existing key the write transaction. If another process adds the key
    // in between, createKey ignores the duplicate and returns its id.
    auto id = hive->findKey(root, *components);
    if (!id)
        id = hive->createKey(root, *components);
    return id ? RegistryKey(std::move(hive), *id) : RegistryKey();
}

// Gives up this key's share of the hive. Afterwards read() returns Failed, write() returns false
// and values() is empty.
void RegistryKey::close() {
    m_hive.reset();
    m_id = -1;
}

RegistryStatus RegistryKey::read(const QString& name, void* buffer, std::uint32_t& size,
                                 std::uint32_t* type) const {
    return m_hive ? m_hive->read(m_id, name, buffer, size, type) : RegistryStatus::Failed;
}

bool RegistryKey::write(const QString& name, std::uint32_t type, const void* data, std::uint32_t size) {
    return m_hive && m_hive->write(m_id, name, type, data, size);
}

bool RegistryKey::writeNumber(const QString& name, std::uint32_t value) {
    std::uint8_t bytes[4];
    // The byte order is fixed whatever the host's: 0x01020304 is stored as 04 03 02 01.
    writeLe32(bytes, value);
    return write(name, RegistryType::Number, bytes, sizeof bytes);
}

bool RegistryKey::writeText(const QString& name, QStringView text) {
    QByteArray bytes;
    // One unit more than the text, for the NUL: "ab" takes 6 bytes.
    bytes.reserve((text.size() + 1) * 2);
    appendUtf16Le(bytes, text);
    bytes.append(2, '\0');
    // Checked here at full width, before the cast to 32 bits could shorten the size. The limit
    // leaves room for 524287 units and the NUL.
    if (bytes.size() > static_cast<qsizetype>(kRegistryMaxValueBytes))
        return false;
    return write(name, RegistryType::Text, bytes.constData(), static_cast<std::uint32_t>(bytes.size()));
}

QList<RegistryValue> RegistryKey::values() const {
    return m_hive ? m_hive->values(m_id) : QList<RegistryValue>();
}

namespace {
// Index 0 counts for LocalMachine and 1 for CurrentUser. They are atomic because they are changed
// without the hive's lock.
std::atomic<std::uint64_t> gFlushCounts[2];
std::atomic<std::uint64_t>& flushCounter(RegistryRoot root) {
    return gFlushCounts[root == RegistryRoot::CurrentUser ? 1 : 0];
}
} // namespace

std::uint64_t registryFlushCount(RegistryRoot root) {
    return flushCounter(root).load();
}

bool flushRegistry(RegistryRoot root) {
    // Counted before the hive is tried, so failed flushes count too.
    ++flushCounter(root);
    if (RegistryHive::current(false))
        return true;
    // With no hive file nothing has been written, so there is nothing to make durable and the
    // flush succeeds; a file that exists but did not open makes it fail.
    return !QFileInfo::exists(currentDevice()->registryFile);
}

} // namespace platform
