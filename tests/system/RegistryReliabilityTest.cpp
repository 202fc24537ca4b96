// The registry hive across processes: a writer killed at a random moment loses nothing that was
// written, and two writers at once both succeed.
#include "support/TempDevice.h"
#include "system/CESystem.h"

#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>
#include <thread>

namespace {

// Has to stay equal to the key that RegistryWriter.cpp spells out for itself.
const QString kKey = QStringLiteral("Software\\KTX\\Reliability");

// The caller owns the process. start() returns before the child is known to run, so callers wait
// on it; the child makes the same folder its device and so shares the hive.
QProcess* startWriter(const TempDevice& dev, const QString& prefix, int count) {
    auto* p = new QProcess;
    p->start(QStringLiteral(REGISTRY_WRITER), {dev.dir(), prefix, QString::number(count)});
    return p;
}

// The hive's own consistency check, on a connection of its own.
QString integrityCheck(const QString& hive) {
    sqlite3* db = nullptr;
    QString result = QStringLiteral("cannot open");
    // Read-only without the create flag: a missing hive fails here instead of becoming a new,
    // empty database that passes the check.
    if (sqlite3_open_v2(hive.toLocal8Bit().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        // Finalized before the close, since sqlite3_close refuses while a statement is open. Both
        // calls accept null.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Every value 0..last of the prefix holds what the writer wrote; later ones are absent or correct.
void expectValues(const QString& prefix, int last, int count) {
    for (int i = 0; i < count; ++i) {
        int v = -1;
        const bool found = CESystem::GetRegistryInt(platform::RegistryRoot::LocalMachine, kKey,
                                                    prefix + QString::number(i), v);
        if (i <= last) {
            // ASSERT leaves only this helper; the calling test goes on with the failure recorded.
            ASSERT_TRUE(found) << prefix.toStdString() << i << " was reported written";
        }
        // The writer can die between storing a value and reporting it. With last = 41, values 0 to
        // 41 must exist; 42 may be absent, but if found it must be 42 * 7 + 1 = 295.
        if (found) {
            ASSERT_EQ(v, i * 7 + 1) << prefix.toStdString() << i;
        }
    }
}

} // namespace

// All rounds share one device, so later writers work on a hive that has already lived through
// kills; the prefix of each round keeps its values apart.
TEST(RegistryReliability, AWriterKilledAtARandomMomentLosesNothingItReported) {
    TempDevice dev;
    constexpr int kValues = 1000;
    constexpr int kRounds = 6;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    // Puts the seed into every failure message, since each run draws a new one.
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    for (int round = 0; round < kRounds; ++round) {
        const QString prefix = QStringLiteral("r%1_").arg(round);
        // With 0 the reading loop is skipped and the kill follows the start almost at once.
        const int killAfter = std::uniform_int_distribution<int>(0, kValues - 1)(random);
        // A further 0 to 800 microseconds lets the kill fall at different points within a write.
        const int extraMicros = std::uniform_int_distribution<int>(0, 800)(random);
        std::unique_ptr<QProcess> writer(startWriter(dev, prefix, kValues));
        ASSERT_TRUE(writer->waitForStarted());
        int last = -1;
        QByteArray pending;
        // `last` is an index, so last + 1 values are reported; killAfter = 3 stops the loop once
        // last reaches 2. The state test ends it if the writer exits early.
        while (last + 1 < killAfter && writer->state() == QProcess::Running) {
            writer->waitForReadyRead(1000);
            pending += writer->readAllStandardOutput();
            qsizetype nl;
            // Output arrives in arbitrary pieces: only complete lines are parsed and the rest
            // waits in pending.
            while ((nl = pending.indexOf('\n')) >= 0) {
                last = pending.left(nl).toInt();
                pending.remove(0, nl + 1);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(extraMicros));
        ::kill(static_cast<pid_t>(writer->processId()), SIGKILL);
        writer->waitForFinished();
        // Lines that arrived before the kill are writes that returned.
        pending += writer->readAllStandardOutput();
        // The piece after the final newline is empty and skipped.
        for (const QByteArray& line : pending.split('\n'))
            if (!line.isEmpty())
                last = std::max(last, line.toInt());
        ASSERT_EQ(integrityCheck(dev.dir() + QStringLiteral("/registry.sqlite3")), QStringLiteral("ok"))
            << "round " << round;
        expectValues(prefix, last, kValues);
    }
}

// Both writers use the same key with different prefixes, so they contend for the hive but never
// for a value.
TEST(RegistryReliability, TwoWritersOfOneKeyAtOnceBothSucceed) {
    TempDevice dev;
    constexpr int kValues = 300;
    std::unique_ptr<QProcess> a(startWriter(dev, QStringLiteral("a"), kValues));
    std::unique_ptr<QProcess> b(startWriter(dev, QStringLiteral("b"), kValues));
    for (QProcess* p : {a.get(), b.get()}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        // The writer exits with 1 when a value does not read back, so status 0 also covers its own
        // checks.
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    expectValues(QStringLiteral("a"), kValues - 1, kValues);
    expectValues(QStringLiteral("b"), kValues - 1, kValues);
    const auto values = platform::RegistryKey::open(platform::RegistryRoot::LocalMachine, kKey).values();
    // The device is new, so the key holds exactly 2 * 300 = 600 values: none lost, none extra.
    EXPECT_EQ(values.size(), 2 * kValues);
}
