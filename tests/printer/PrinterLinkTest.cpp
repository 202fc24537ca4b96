// The printer link against the real driver stand-in: each fault as it comes (killed, stopped, restarted,
// slowed past the short bound, absent at start) with the link state it shows, the requests it fails,
// and the recovery without a new facade; the two request bounds; the printer's identity read again after
// a reconnect; the state's listener.
#include "printer/CEPrinter.h"
#include "printer/DriverRequests.h"
#include "support/EngineProcess.h"
#include "support/TempDevice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>

namespace {

constexpr int kShortMs = 300;
// Far longer than any request of these tests may take, so that a request on the long bound is told
// apart from one on the short bound without timing the machine.
constexpr int kLongMs = 60000;
// Far more than a reconnect takes on a loaded machine; only a lost reconnect waits this long.
constexpr int kRecoverMs = 20000;

const QByteArray kState = "[General]\nlifetime=\"1234,5678,9\"\n";

class PrinterLinkTest : public ::testing::Test {
protected:
    void SetUp() override { writeEngineFile(QStringLiteral("state.ini"), kState); }
    void TearDown() override {
        CEPrinter::SetLinkListener({});
        CEPrinter::Destroy();
    }

    // The labels counter as the facade reads it, and whether the read failed.
    struct Labels {
        quint32 value = 0;
        bool failed = false;
    };
    static Labels labels() {
        const quint64 before = CEPrinter::FailedRequestsOnThisThread();
        quint32 a = 0, b = 0;
        CEPrinter::GetLifetimeInfo(a, b);
        return {a, CEPrinter::FailedRequestsOnThisThread() != before};
    }

    // Reads until the stand-in's counter comes back; false when it has not within kRecoverMs.
    static bool recovers() {
        const QDeadlineTimer deadline(kRecoverMs);
        while (!deadline.hasExpired()) {
            const Labels l = labels();
            if (!l.failed && l.value == 1234 && CEPrinter::GetLinkState() == PrinterLinkState::Connected)
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    // Replaces the stand-in's control file with the one line `line`; each text has a size of its own, by
    // which the stand-in tells it from the last.
    void setControls(const QByteArray& line) {
        writeEngineFile(QStringLiteral("control.ini"),
                        line + "\n#" + QByteArray(++m_controlWrites, '.') + '\n');
    }
    void writeEngineFile(const QString& name, const QByteArray& text) const {
        ASSERT_TRUE(::writeEngineFile(device.dir(), name, text));
    }

    TempDevice device{QStringLiteral("[device]\nshort_timeout_ms = %1\nreceive_timeout_ms = %2\n"
                                     "[engine]\ncalibration_ms = 0\n")
                          .arg(kShortMs)
                          .arg(kLongMs)};
    EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};
    int m_controlWrites = 0;
};

struct Fault {
    const char* name;
    std::function<void()> begin;
    std::function<void()> end; // none: the fault has ended by itself
};

TEST_F(PrinterLinkTest, EachFaultFailsTheReadsShowsNotAnsweringAndTheLinkComesBackByItself) {
    const QByteArray slow = "delay_ms = " + QByteArray::number(kShortMs * 5);
    const Fault faults[] = {
        {"killed", [this] { engine.kill(); }, [this] { ASSERT_TRUE(engine.start(device.dir())); }},
        {"stopped", [this] { engine.pause(); }, [this] { engine.resume(); }},
        {"restarted",
         [this] {
             ASSERT_EQ(engine.stop(), 0);
             ASSERT_TRUE(engine.start(device.dir()));
         },
         {}},
        {"slowed past the short bound", [&] { setControls(slow); }, [this] { setControls("delay_ms = 0"); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        ASSERT_TRUE(engine.start(device.dir()));
        CEPrinter::Create();
        EXPECT_EQ(CEPrinter::GetLinkState(), PrinterLinkState::Connected);
        EXPECT_EQ(labels().value, 1234u);

        fault.begin();
        QElapsedTimer timer;
        timer.start();
        const Labels during = labels();
        EXPECT_LT(timer.elapsed(), kLongMs / 2) << "the read waited on the long bound";
        EXPECT_TRUE(during.failed) << "a read without an answer is not a reading";
        const PrinterLinkStatus status = CEPrinter::GetLinkStatus();
        EXPECT_EQ(status.state, PrinterLinkState::NotAnswering);
        EXPECT_GE(status.unansweredRequests, 1u);
        if (fault.end)
            fault.end();

        EXPECT_TRUE(recovers()) << "the same facade reaches the stand-in again";
        EXPECT_GE(CEPrinter::GetLinkStatus().reconnects, 1u);
        CEPrinter::Destroy();
        EXPECT_EQ(CEPrinter::GetLinkStatus().state, PrinterLinkState::NotConnected);
        EXPECT_EQ(CEPrinter::GetLinkStatus().reconnects, 0u) << "the counters follow the current facade";
        engine.kill();
    }
}

TEST_F(PrinterLinkTest, WithoutADriverAtStartTheFacadeIsNotConnectedUntilOneComes) {
    CEPrinter::Create();
    EXPECT_EQ(CEPrinter::GetLinkState(), PrinterLinkState::NotConnected);
    const Labels emulated = labels();
    EXPECT_EQ(emulated.value, 10u) << "the emulated counter";
    EXPECT_FALSE(emulated.failed) << "emulated values are no failed request";
    EXPECT_EQ(CEPrinter::GetLinkStatus().unansweredRequests, 0u);

    ASSERT_TRUE(engine.start(device.dir()));
    EXPECT_TRUE(recovers()) << "the driver that came later is used";
    EXPECT_EQ(CEPrinter::GetLinkStatus().reconnects, 0u) << "a first connection is no reconnect";
}

TEST_F(PrinterLinkTest, OnlyTheCalibrationAndTheRebootWaitOnTheLongBound) {
    for (const DriverRequestRow& row : driverRequests()) {
        const bool slow =
            row.request == DriverRequest::CalibrateSensors || row.request == DriverRequest::RebootPrinter;
        EXPECT_EQ(row.longBound(), slow) << row.operation;
    }
    // An answer that comes after the short bound: too late for a read, in time for a calibration.
    ASSERT_TRUE(engine.start(device.dir()));
    CEPrinter::Create();
    setControls("delay_ms = " + QByteArray::number(kShortMs * 4));
    quint32 mask = 7;
    const quint64 before = CEPrinter::FailedRequestsOnThisThread();
    EXPECT_EQ(CEPrinter::CalibrateSensors(mask), 7u);
    EXPECT_EQ(CEPrinter::FailedRequestsOnThisThread(), before) << "the calibration was answered";
    CEPrinter::ReadSensors();
    EXPECT_EQ(CEPrinter::FailedRequestsOnThisThread(), before + 1) << "the read ran out";
}

TEST_F(PrinterLinkTest, APrinterOfAnotherTypeAfterARestartIsReadAgain) {
    ASSERT_TRUE(engine.start(device.dir()));
    CEPrinter::Create();
    ASSERT_EQ(CEPrinter::GetPrinterType(), eOrlanPrinterTypeQRL48);
    ASSERT_EQ(CEPrinter::GetRasterWidth(), 1248);
    engine.kill();
    // The stand-in reads its printer type from the device's profile; this process keeps its own.
    QFile profile(device.dir() + QStringLiteral("/platform.ini"));
    ASSERT_TRUE(profile.open(QIODevice::Append));
    profile.write("printer_type = 58\n");
    profile.close();
    ASSERT_TRUE(engine.start(device.dir()));
    EXPECT_TRUE(recovers());
    EXPECT_EQ(CEPrinter::GetPrinterType(), eOrlanPrinterTypeQRL91);
    EXPECT_EQ(CEPrinter::GetRasterWidth(), 2592) << "the printer-specific values follow the type";
    EXPECT_EQ(CEPrinter::GetPrinterWidth(), ePrinterWidth4);
    std::array<quint8, 255> record{};
    EXPECT_EQ(CEPrinter::GetRDWData(record.data()), 1);
    EXPECT_EQ(record[2], 58);
}

TEST_F(PrinterLinkTest, TheListenerHearsEachChangeOnce) {
    std::mutex mutex;
    QList<PrinterLinkState> heard;
    CEPrinter::SetLinkListener([&](PrinterLinkState state) {
        std::lock_guard lock(mutex);
        heard << state;
    });
    ASSERT_TRUE(engine.start(device.dir()));
    CEPrinter::Create();
    labels();
    engine.kill();
    labels();
    labels();
    ASSERT_TRUE(engine.start(device.dir()));
    EXPECT_TRUE(recovers());
    std::lock_guard lock(mutex);
    EXPECT_EQ(heard, (QList<PrinterLinkState>{PrinterLinkState::Connected, PrinterLinkState::NotAnswering,
                                              PrinterLinkState::Connected}));
}

} // namespace
