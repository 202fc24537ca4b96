// The stand-in's parts without sockets: request framing, the print job's timing, the control file,
// the state file, the page image and the answer to every request of the driver table.
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/EngineState.h"
#include "engine/PageImage.h"
#include "engine/PrintModel.h"
#include "engine/RequestParser.h"
#include "support/TempDevice.h"

#include <QFile>
#include <QImage>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <set>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

QByteArray requestFrame(platform::FrameKind kind, quint32 code, const QByteArray& input,
                        quint32 outputLength) {
    QByteArray f(static_cast<qsizetype>(platform::kRequestHeaderSize), '\0');
    platform::encodeRequestHeader({kind, code, static_cast<quint32>(input.size()), outputLength},
                                  reinterpret_cast<quint8*>(f.data()));
    return f + input;
}

TEST(RequestParser, FramesArriveInAnyPieces) {
    const QByteArray stream = requestFrame(platform::FrameKind::IoControl, 0x0018603C, "abcd", 0) +
                              requestFrame(platform::FrameKind::Write, 0, QByteArray(156, 'x'), 0);
    RequestParser parser;
    platform::RequestHeader h;
    QByteArray input;
    QList<QByteArray> inputs;
    for (char c : stream) {
        parser.feed(&c, 1);
        while (parser.next(h, input) == RequestParser::Status::Ready)
            inputs.append(input);
    }
    ASSERT_EQ(inputs.size(), 2);
    EXPECT_EQ(inputs[0], "abcd");
    EXPECT_EQ(inputs[1].size(), 156);
    EXPECT_EQ(h.kind, platform::FrameKind::Write);
}

TEST(RequestParser, HeaderOutsideTheProtocolIsMalformedForGood) {
    struct Bad {
        const char* what;
        QByteArray frame;
    };
    QByteArray unknownKind = requestFrame(platform::FrameKind::IoControl, 1, {}, 0);
    unknownKind[0] = 3;
    QByteArray tooLong = requestFrame(platform::FrameKind::IoControl, 1, {}, 0);
    tooLong[10] = 2; // input length 0x20000
    const QByteArray writeWithOutput = requestFrame(platform::FrameKind::Write, 0, {}, 4);
    for (const Bad& bad : {Bad{"unknown kind", unknownKind}, Bad{"length over the limit", tooLong},
                           Bad{"write asking for output", writeWithOutput}}) {
        SCOPED_TRACE(bad.what);
        RequestParser parser;
        parser.feed(bad.frame.constData(), bad.frame.size());
        platform::RequestHeader h;
        QByteArray input;
        EXPECT_EQ(parser.next(h, input), RequestParser::Status::Malformed);
        const QByteArray good = requestFrame(platform::FrameKind::IoControl, 1, {}, 0);
        parser.feed(good.constData(), good.size());
        EXPECT_EQ(parser.next(h, input), RequestParser::Status::Malformed);
    }
}

class PrintTiming : public ::testing::Test {
protected:
    // 1248 dots at 300 dpi; speed 3000 is 900 lines a second.
    PrintModel model{156, 300, 300ms};
    PrintModel::Clock::time_point t0 = PrintModel::Clock::now();
    const QByteArray line = QByteArray(156, '\x55');

    void printPage(int lines) {
        ASSERT_TRUE(model.startPage());
        for (int i = 0; i < lines; ++i)
            ASSERT_TRUE(model.addLine(line));
        ASSERT_TRUE(model.endPage(t0));
    }
};

TEST_F(PrintTiming, PendingWhileFeedingThenPrintingForTheSpeedsTime) {
    model.setRastersBeforePrint(90); // 100 ms of feed
    ASSERT_TRUE(model.startDoc());
    printPage(900); // one second of printing
    EXPECT_TRUE(model.isPending(t0 + 50ms));
    EXPECT_FALSE(model.isPrinting(t0 + 50ms));
    EXPECT_FALSE(model.isPending(t0 + 150ms));
    EXPECT_TRUE(model.isPrinting(t0 + 1050ms));
    EXPECT_TRUE(model.takeFinished(t0 + 1050ms).isEmpty());
    const auto done = model.takeFinished(t0 + 1101ms);
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0].lineCount, 900);
    EXPECT_EQ(done[0].number, 1);
    EXPECT_FALSE(model.isPrinting(t0 + 1101ms));
}

TEST_F(PrintTiming, FasterSpeedPrintsSooner) {
    ASSERT_TRUE(model.setSpeed(30000));
    EXPECT_FALSE(model.setSpeed(0));
    ASSERT_TRUE(model.startDoc());
    printPage(900);
    EXPECT_TRUE(model.isPrinting(t0 + 50ms));
    EXPECT_EQ(model.takeFinished(t0 + 101ms).size(), 1);
}

TEST_F(PrintTiming, PagesNeedADocumentAndLinesTheRasterLength) {
    EXPECT_FALSE(model.startPage()) << "no document";
    EXPECT_FALSE(model.addLine(line)) << "no page";
    ASSERT_TRUE(model.startDoc());
    ASSERT_TRUE(model.startPage());
    EXPECT_FALSE(model.startPage()) << "a page is open";
    EXPECT_FALSE(model.addLine(line.left(155)));
    EXPECT_TRUE(model.endPage(t0));
    EXPECT_FALSE(model.endPage(t0)) << "no page open";
    EXPECT_TRUE(model.endDoc());
    EXPECT_FALSE(model.endDoc());
}

TEST_F(PrintTiming, CancelDropsTheQueueAndTheOpenPage) {
    ASSERT_TRUE(model.startDoc());
    printPage(900);
    ASSERT_TRUE(model.startPage());
    ASSERT_TRUE(model.addLine(line));
    model.cancel();
    EXPECT_FALSE(model.isPrinting(t0 + 500ms));
    EXPECT_TRUE(model.addLine(line)) << "lines after a cancel are taken and dropped";
    EXPECT_TRUE(model.endPage(t0));
    EXPECT_TRUE(model.takeFinished(t0 + 10s).isEmpty());
}

TEST_F(PrintTiming, QueueAndPagesAreBounded) {
    ASSERT_TRUE(model.startDoc());
    for (qsizetype i = 0; i < PrintModel::kMaxQueuedPages; ++i)
        printPage(1);
    ASSERT_TRUE(model.startPage());
    ASSERT_TRUE(model.addLine(line));
    EXPECT_FALSE(model.endPage(t0)) << "the queue is full";
    PrintModel wide(PrintModel::kMaxPageBytes / 2 + 1, 300, 300ms);
    ASSERT_TRUE(wide.startDoc());
    ASSERT_TRUE(wide.startPage());
    const QByteArray big(PrintModel::kMaxPageBytes / 2 + 1, '\0');
    EXPECT_TRUE(wide.addLine(big));
    EXPECT_FALSE(wide.addLine(big)) << "the page is full";
}

TEST_F(PrintTiming, SlowestSpeedAndLongestFeedKeepThePagePending) {
    ASSERT_TRUE(model.setSpeed(1));
    model.setRastersBeforePrint(0xFFFFFFFF);
    ASSERT_TRUE(model.startDoc());
    printPage(1);
    EXPECT_TRUE(model.isPending(t0 + 24h));
    EXPECT_TRUE(model.takeFinished(t0 + 24h).isEmpty());
}

TEST_F(PrintTiming, CutIsPendingForAMoment) {
    model.cut(t0);
    EXPECT_TRUE(model.isCutPending(t0 + 299ms));
    EXPECT_FALSE(model.isCutPending(t0 + 300ms));
}

TEST(Controls, FileValuesReplaceTheCommandLines) {
    ControlValues base;
    base.delayMs = 5;
    base.failCodes = {0x00186104};
    const auto v =
        base.overriddenBy("# test\nfail = 0x0018605C, 0x00186060\ndrop_after = 3\nsensors = 0x7F\n");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->failCodes, (QSet<quint32>{0x0018605C, 0x00186060}));
    EXPECT_EQ(v->delayMs, 5);
    EXPECT_EQ(v->dropAfter, 3);
    EXPECT_EQ(v->sensors, 0x7Fu);
    EXPECT_EQ(base.overriddenBy("fail = none\n")->failCodes, QSet<quint32>{});
    for (const char* bad : {"fail = 0x18605C, x", "delay_ms = -1", "colour = 3", "no equals sign"})
        EXPECT_FALSE(base.overriddenBy(bad)) << bad;
}

TEST(EngineStateFile, RoundTripsAndFallsBackOnDamage) {
    TempDevice device;
    const QString file = device.dir() + QStringLiteral("/state.ini");
    EngineState s;
    s.geometry.setWord(0, 111);
    s.geometry.setWord(11, 999);
    s.keyboardLayout = 6;
    s.lifetime = {1, 2, 3};
    s.memCell[131] = 9;
    s.ribbonColour = 0x123456;
    s.ribbonPanels = 4;
    ASSERT_TRUE(s.save(file));
    const EngineState back = EngineState::load(file);
    EXPECT_EQ(back.geometry, s.geometry);
    EXPECT_EQ(back.keyboardLayout, 6u);
    EXPECT_EQ(back.lifetime, s.lifetime);
    EXPECT_EQ(back.memCell, s.memCell);
    EXPECT_EQ(back.ribbonColour, 0x123456u);
    EXPECT_EQ(back.ribbonPanels, 4);

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\ngeometry=\"1,2\"\nkeyboard_layout=9\nmemcell=zz\nribbon_panels=3\n");
    f.close();
    const EngineState damaged = EngineState::load(file);
    EXPECT_EQ(damaged.geometry, EngineState::defaultGeometry());
    EXPECT_EQ(damaged.keyboardLayout, 0u);
    EXPECT_EQ(damaged.memCell, EngineState::defaultMemCell());
    EXPECT_EQ(damaged.ribbonPanels, 1);
}

TEST(PageImage, OnePixelPerDotAndFeedDownTheImage) {
    TempDevice device;
    const QString file = device.dir() + QStringLiteral("/page.png");
    QByteArray lines(3 * 2, '\0');
    lines[0] = '\x80'; // line 0, dot 0
    lines[3] = '\x01'; // line 1, dot 15
    ASSERT_TRUE(writePageImage(file, lines, 3, 2));
    const QImage image(file);
    ASSERT_EQ(image.size(), QSize(16, 3));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(15, 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(15, 2), qRgb(255, 255, 255));
    EXPECT_FALSE(writePageImage(file, lines, 4, 2)) << "fewer bytes than lines";
}

class EngineRequests : public ::testing::Test {
protected:
    TempDevice device{QStringLiteral("[engine]\ncalibration_ms = 0\n")};
    Engine engine{*platform::currentDevice(), ControlValues{}};

    EngineReply ask(quint32 code, const QByteArray& input, quint32 outputLength,
                    DriverDevice d = DriverDevice::Printer) {
        return engine.handle(
            d, {platform::FrameKind::IoControl, code, static_cast<quint32>(input.size()), outputLength},
            input, 0);
    }

    static bool command(Engine& e, quint32 code, const QByteArray& input = {}) {
        return e
            .handle(DriverDevice::Printer,
                    {platform::FrameKind::IoControl, code, static_cast<quint32>(input.size()), 0}, input, 0)
            .success;
    }
    // A document and a page at a speed that prints a line in microseconds.
    static void openFastPage(Engine& e) {
        QByteArray fast(4, '\0');
        fast[2] = 0x10; // 1048576 thousandths of an inch a second
        ASSERT_TRUE(command(e, 0x0018603C, fast));
        ASSERT_TRUE(command(e, 0x00186124));
        ASSERT_TRUE(command(e, 0x0018612C));
    }
    static bool writeLine(Engine& e, const QByteArray& line) {
        const platform::RequestHeader write{platform::FrameKind::Write, 0, static_cast<quint32>(line.size()),
                                            0};
        return e.handle(DriverDevice::Printer, write, line, 0).success;
    }
    static bool endPage(Engine& e) { return command(e, 0x00186130); }
};

TEST_F(EngineRequests, EveryRowIsAnsweredWithItsSizesAndOtherSizesAreRefused) {
    // Zero bytes are no speed; in table order EndDoc closes the document before StartPage needs one.
    const std::set<DriverRequest> refuseZeros = {DriverRequest::SetPrintSpeed, DriverRequest::StartPage,
                                                 DriverRequest::EndPage};
    for (const DriverRequestRow& row : driverRequests()) {
        SCOPED_TRACE(row.operation);
        const QByteArray input(static_cast<qsizetype>(row.inputSize), '\0');
        const EngineReply good = ask(row.code, input, row.outputSize, row.device());
        EXPECT_EQ(good.success, !refuseZeros.contains(row.request));
        if (good.success) {
            EXPECT_EQ(good.output.size(), static_cast<qsizetype>(row.outputSize));
        }
        EXPECT_FALSE(ask(row.code, input, row.outputSize + 1, row.device()).success);
        if (!row.repeatedInput) {
            EXPECT_FALSE(ask(row.code, input + 'x', row.outputSize, row.device()).success);
        }
        const DriverDevice other =
            row.device() == DriverDevice::Printer ? DriverDevice::Keyboard : DriverDevice::Printer;
        EXPECT_FALSE(ask(row.code, input, row.outputSize, other).success) << "the other device's socket";
    }
}

TEST_F(EngineRequests, PagesOfAnEarlierRunAreKept) {
    const QString printed = platform::currentDevice()->engineDir + QStringLiteral("/printed/");
    const auto printOnePage = [](Engine& e) {
        openFastPage(e);
        ASSERT_TRUE(writeLine(e, QByteArray(e.rasterBytes(), '\x01')));
        ASSERT_TRUE(endPage(e));
    };
    printOnePage(engine);
    QThread::msleep(2); // the line prints in microseconds at this speed
    engine.advance();
    ASSERT_TRUE(QFile::exists(printed + QStringLiteral("page-00001.png")));
    Engine restarted(*platform::currentDevice(), ControlValues{});
    printOnePage(restarted);
    QThread::msleep(2);
    restarted.advance();
    EXPECT_TRUE(QFile::exists(printed + QStringLiteral("page-00002.png")));
    EXPECT_TRUE(QFile::exists(printed + QStringLiteral("page-00001.png")));
}

// Each connection frames its requests into buffers of its own. The page keeps a copy of every line,
// never the connection's buffer itself: that buffer is released on the connection's thread outside the
// engine's lock while another connection's line may grow the page.
TEST_F(EngineRequests, APageKeepsItsOwnCopyOfEveryLineWhicheverConnectionSentIt) {
    openFastPage(engine);
    std::atomic<bool> firstDone{false};
    std::thread first([this, &firstDone] {
        QByteArray line(engine.rasterBytes(), '\x01');
        EXPECT_TRUE(writeLine(engine, line));
        line = QByteArray();
        // Relaxed: the second connection is ordered after the first by nothing but the engine's own lock.
        firstDone.store(true, std::memory_order_relaxed);
    });
    while (!firstDone.load(std::memory_order_relaxed))
        std::this_thread::yield();
    EXPECT_TRUE(writeLine(engine, QByteArray(engine.rasterBytes(), '\x80')));
    first.join();
    ASSERT_TRUE(endPage(engine));
    QThread::msleep(2);
    engine.advance();

    const QImage page(platform::currentDevice()->engineDir + QStringLiteral("/printed/page-00001.png"));
    ASSERT_EQ(page.height(), 2);
    EXPECT_EQ(page.pixel(7, 0), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(0, 1), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(7, 1), qRgb(255, 255, 255));
}

TEST_F(EngineRequests, CalibrationReportsEachSensor) {
    ControlValues failing;
    failing.calibrationFail = 0x2;
    Engine partial(*platform::currentDevice(), failing);
    QByteArray mask(4, '\0');
    mask[0] = 7;
    const auto reply =
        partial.handle(DriverDevice::Printer, {platform::FrameKind::IoControl, 0x001860A4, 4, 4}, mask, 0);
    ASSERT_TRUE(reply.success);
    EXPECT_EQ(reply.output.at(0), 5);
}

TEST_F(EngineRequests, InjectedFailuresAndDropsFollowTheControls) {
    ControlValues faults;
    faults.failCodes = {0x00186104};
    faults.dropAfter = 2;
    Engine faulty(*platform::currentDevice(), faults);
    const platform::RequestHeader temp{platform::FrameKind::IoControl, 0x00186104, 0, 8};
    EXPECT_FALSE(faulty.handle(DriverDevice::Printer, temp, {}, 0).success);
    const platform::RequestHeader dots{platform::FrameKind::IoControl, 0x00186038, 0, 4};
    EXPECT_TRUE(faulty.handle(DriverDevice::Printer, dots, {}, 1).success);
    EXPECT_TRUE(faulty.handle(DriverDevice::Printer, dots, {}, 2).drop);
}

} // namespace
