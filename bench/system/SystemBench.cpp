// System services: a registry number write with its flush against a bare SQLite insert-or-replace with
// the same durability settings, and the cost of mapping a logical path.
#include "RatioReport.h"
#include "platform/core/DeviceProfile.h"
#include "system/CESystem.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>

namespace {

// A device folder for the whole run, with the emulator layout so that mapping adds a root.
const QTemporaryDir& benchDevice() {
    static QTemporaryDir dir = [] {
        QTemporaryDir d;
        QDir(d.path()).mkpath(QStringLiteral("fs/Release/EmulationFiles"));
        platform::useDevice(d.path());
        return d;
    }();
    return dir;
}

void registrySetFlush(benchmark::State& state) {
    benchDevice();
    const QString key = QStringLiteral("Software\\KTX\\Bench");
    const QString name = QStringLiteral("Counter");
    int i = 0;
    for (auto _ : state)
        CESystem::SetRegistryInt(platform::RegistryRoot::LocalMachine, key, name, ++i);
}

// The floor: one prepared insert-or-replace of 4 bytes into a WAL database with synchronous=FULL.
void sqliteInsertOrReplace(benchmark::State& state) {
    const std::string file = (benchDevice().path() + QStringLiteral("/reference.sqlite3")).toStdString();
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                 "CREATE TABLE IF NOT EXISTS t(k TEXT PRIMARY KEY, v BLOB NOT NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO t(k, v) VALUES (?1, ?2)", -1, &stmt, nullptr);
    unsigned i = 0;
    for (auto _ : state) {
        ++i;
        sqlite3_bind_text(stmt, 1, "Counter", -1, SQLITE_STATIC);
        sqlite3_bind_blob(stmt, 2, &i, sizeof i, SQLITE_STATIC);
        if (sqlite3_step(stmt) != SQLITE_DONE)
            state.SkipWithError("insert failed");
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

void systemPathName(benchmark::State& state) {
    benchDevice();
    const QString path = QStringLiteral("\\store\\Error_Log.txt");
    for (auto _ : state)
        benchmark::DoNotOptimize(CESystem::SystemPathName(path));
}

BENCHMARK(registrySetFlush)->Unit(benchmark::kMicrosecond);
BENCHMARK(sqliteInsertOrReplace)->Unit(benchmark::kMicrosecond);
BENCHMARK(systemPathName)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithSummary(
        argc, argv, {{"registry set+flush", "registrySetFlush", "sqlite", "sqliteInsertOrReplace", "us"}},
        {{"SystemPathName of a typical logical path", "systemPathName", "ns", "call"}});
}
