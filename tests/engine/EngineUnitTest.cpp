// The stand-in's parts without sockets: request framing, the print job's timing, the control file,
// the state file, the page image and the answer to every request of the driver table.
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/EngineState.h"
#include "engine/PageImage.h"
#include "engine/PrintModel.h"
#include "engine/RequestParser.h"
#include "platform/core/LittleEndian.h"
#include "support/TempDevice.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <bit>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Builds a frame as it travels on the socket, header first. The input length always matches the
// input, so the tests of malformed frames change bytes of the result afterwards.
QByteArray requestFrame(platform::FrameKind kind, quint32 code, const QByteArray& input,
                        quint32 outputLength) {
    QByteArray f(static_cast<qsizetype>(platform::kRequestHeaderSize), '\0');
    platform::encodeRequestHeader({kind, code, static_cast<quint32>(input.size()), outputLength},
                                  reinterpret_cast<quint8*>(f.data()));
    return f + input;
}

// Feeding single bytes splits both frames at every possible place, inside the header as well as
// inside the input.
TEST(RequestParser, FramesArriveInAnyPieces) {
    const QByteArray stream = requestFrame(platform::FrameKind::IoControl, 0x0018603C, "abcd", 0) +
                              requestFrame(platform::FrameKind::Write, 0, QByteArray(156, 'x'), 0);
    RequestParser parser;
    platform::RequestHeader h;
    QByteArray input;
    QList<QByteArray> inputs;
    for (char c : stream) {
        parser.feed(&c, 1);
        // Asked after every byte. The parser must report Ready once for each frame, when its last
        // byte is in, and start on the next frame cleanly.
        while (parser.next(h, input) == RequestParser::Status::Ready)
            inputs.append(input);
    }
    ASSERT_EQ(inputs.size(), 2);
    EXPECT_EQ(inputs[0], "abcd");
    EXPECT_EQ(inputs[1].size(), 156);
    // The header filled in by the last complete frame is still there after the loop.
    EXPECT_EQ(h.kind, platform::FrameKind::Write);
}

// Each frame breaks one rule and is otherwise well formed, so each refusal has a single cause.
TEST(RequestParser, HeaderOutsideTheProtocolIsMalformedForGood) {
    struct Bad {
        const char* what;
        QByteArray frame;
    };
    QByteArray unknownKind = requestFrame(platform::FrameKind::IoControl, 1, {}, 0);
    // The first byte of the header is the frame kind.
    unknownKind[0] = 3;
    QByteArray tooLong = requestFrame(platform::FrameKind::IoControl, 1, {}, 0);
    // The length is stored lowest byte first from byte 8, so byte 10 counts in units of 65536 and
    // a 2 there gives 131072. The header alone must be refused, with no waiting for that much
    // input.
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
        // A correct frame after a bad one changes nothing. Once a length or kind cannot be
        // believed, the start of the next frame in the stream is unknown, so the parser stays in
        // this state.
        const QByteArray good = requestFrame(platform::FrameKind::IoControl, 1, {}, 0);
        parser.feed(good.constData(), good.size());
        EXPECT_EQ(parser.next(h, input), RequestParser::Status::Malformed);
    }
}

// Tests the print job against made-up times. The model is told the time in each question, so
// seconds and even days of printing are checked without sleeping.
class PrintTiming : public ::testing::Test {
protected:
    // 1248 dots at 300 dpi; speed 3000 is 900 lines a second.
    PrintModel model{156, 300, 300ms};
    // The moment at which pages end in these tests; the other times are given as distances from
    // it.
    PrintModel::Clock::time_point t0 = PrintModel::Clock::now();
    const QByteArray line = QByteArray(156, '\x55');

    // The timing starts with endPage at t0, however long the lines took to add. The assertions
    // here end only this helper, not the test that calls it.
    void printPage(int lines) {
        ASSERT_TRUE(model.startPage());
        for (int i = 0; i < lines; ++i)
            ASSERT_TRUE(model.addLine(line));
        ASSERT_TRUE(model.endPage(t0));
    }
};

TEST_F(PrintTiming, PendingWhileFeedingThenPrintingForTheSpeedsTime) {
    // 90 lines at 900 a second are fed before the first printed line. The page is therefore
    // pending from 0 to 100 ms and printing from 100 to 1100 ms.
    model.setRastersBeforePrint(90); // 100 ms of feed
    ASSERT_TRUE(model.startDoc());
    printPage(900); // one second of printing
    EXPECT_TRUE(model.isPending(t0 + 50ms));
    EXPECT_FALSE(model.isPrinting(t0 + 50ms));
    EXPECT_FALSE(model.isPending(t0 + 150ms));
    EXPECT_TRUE(model.isPrinting(t0 + 1050ms));
    // A page is handed over only when its printing is over, and at 1050 ms there are 50 ms to go.
    EXPECT_TRUE(model.takeFinished(t0 + 1050ms).isEmpty());
    // One millisecond past the end at 1100. The finished page carries its line count and a number
    // that starts at 1.
    const auto done = model.takeFinished(t0 + 1101ms);
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0].lineCount, 900);
    EXPECT_EQ(done[0].number, 1);
    EXPECT_FALSE(model.isPrinting(t0 + 1101ms));
}

TEST_F(PrintTiming, FasterSpeedPrintsSooner) {
    // Ten times the speed named at the top of the fixture is 9000 lines a second, so the 900 lines
    // take 100 ms. The refused speed of 0 must leave this one in force, or the times below would
    // not fit.
    ASSERT_TRUE(model.setSpeed(30000));
    EXPECT_FALSE(model.setSpeed(0));
    ASSERT_TRUE(model.startDoc());
    printPage(900);
    EXPECT_TRUE(model.isPrinting(t0 + 50ms));
    EXPECT_EQ(model.takeFinished(t0 + 101ms).size(), 1);
}

// Walks through the states in order: a page needs a document, a line needs a page, and neither a
// page nor a document can be closed twice.
TEST_F(PrintTiming, PagesNeedADocumentAndLinesTheRasterLength) {
    EXPECT_FALSE(model.startPage()) << "no document";
    EXPECT_FALSE(model.addLine(line)) << "no page";
    ASSERT_TRUE(model.startDoc());
    ASSERT_TRUE(model.startPage());
    EXPECT_FALSE(model.startPage()) << "a page is open";
    // A line one byte short is refused without harming the page, which is still open and can be
    // ended, here with no lines in it.
    EXPECT_FALSE(model.addLine(line.left(155)));
    EXPECT_TRUE(model.endPage(t0));
    EXPECT_FALSE(model.endPage(t0)) << "no page open";
    EXPECT_TRUE(model.endDoc());
    EXPECT_FALSE(model.endDoc());
}

TEST_F(PrintTiming, CancelDropsTheQueueAndTheOpenPage) {
    ASSERT_TRUE(model.startDoc());
    printPage(900);
    // At the cancel there is one page in the queue and a second one open, so both kinds are
    // dropped.
    ASSERT_TRUE(model.startPage());
    ASSERT_TRUE(model.addLine(line));
    model.cancel();
    EXPECT_FALSE(model.isPrinting(t0 + 500ms));
    EXPECT_TRUE(model.addLine(line)) << "lines after a cancel are taken and dropped";
    // Ending the cancelled page succeeds, so a client in the middle of a page can finish its calls
    // normally, but nothing is queued. Ten seconds is far beyond the one second the first page
    // needed.
    EXPECT_TRUE(model.endPage(t0));
    EXPECT_TRUE(model.takeFinished(t0 + 10s).isEmpty());
}

TEST_F(PrintTiming, QueueAndPagesAreBounded) {
    ASSERT_TRUE(model.startDoc());
    // All pages end at t0 and none is taken out, so the queue fills to its limit.
    for (qsizetype i = 0; i < PrintModel::kMaxQueuedPages; ++i)
        printPage(1);
    // A full queue does not stop a page from being opened or filled. Only ending it is refused.
    ASSERT_TRUE(model.startPage());
    ASSERT_TRUE(model.addLine(line));
    EXPECT_FALSE(model.endPage(t0)) << "the queue is full";
    // A line is one byte more than half the page limit, so the first fits and the second would go
    // over it. This reaches the bound with two lines.
    PrintModel wide(PrintModel::kMaxPageBytes / 2 + 1, 300, 300ms);
    ASSERT_TRUE(wide.startDoc());
    ASSERT_TRUE(wide.startPage());
    const QByteArray big(PrintModel::kMaxPageBytes / 2 + 1, '\0');
    EXPECT_TRUE(wide.addLine(big));
    EXPECT_FALSE(wide.addLine(big)) << "the page is full";
}

TEST_F(PrintTiming, SlowestSpeedAndLongestFeedKeepThePagePending) {
    ASSERT_TRUE(model.setSpeed(1));
    // Speed 1 is 0.3 lines a second, so this feed takes about 14 thousand million seconds. That is
    // more than a signed 64-bit count of nanoseconds holds, and a sum that wrapped round would lie
    // in the past and show the page as done.
    model.setRastersBeforePrint(0xFFFFFFFF);
    ASSERT_TRUE(model.startDoc());
    printPage(1);
    EXPECT_TRUE(model.isPending(t0 + 24h));
    EXPECT_TRUE(model.takeFinished(t0 + 24h).isEmpty());
}

TEST_F(PrintTiming, CutIsPendingForAMoment) {
    model.cut(t0);
    // The 300 ms come from the model's third argument. The end is exclusive: at exactly 300 ms the
    // cut is over.
    EXPECT_TRUE(model.isCutPending(t0 + 299ms));
    EXPECT_FALSE(model.isCutPending(t0 + 300ms));
}

// Starts from values as the command line would give them and lays a control file's text over them.
// A key that is named replaces its value whole, and one that is not named keeps it.
TEST(Controls, FileValuesReplaceTheCommandLines) {
    ControlValues base;
    base.delayMs = 5;
    base.failCodes = {0x00186104};
    const auto v =
        base.overriddenBy("# test\nfail = 0x0018605C, 0x00186060\ndrop_after = 3\nsensors = 0x7F\n");
    ASSERT_TRUE(v);
    // The code from the command line is gone: a list in the file is not added to the earlier one.
    EXPECT_EQ(v->failCodes, (QSet<quint32>{0x0018605C, 0x00186060}));
    // Not named in the text, so the 5 from the base stays.
    EXPECT_EQ(v->delayMs, 5);
    EXPECT_EQ(v->dropAfter, 3);
    EXPECT_EQ(v->sensors, 0x7Fu);
    // The way to clear a list that was given on the command line, which leaving the key out would
    // keep.
    EXPECT_EQ(base.overriddenBy("fail = none\n")->failCodes, QSet<quint32>{});
    // One bad entry makes the whole text invalid and gives no values at all, so the good code
    // before the x is not applied either. Unknown keys and lines without an equals sign count as
    // bad too.
    for (const char* bad : {"fail = 0x18605C, x", "delay_ms = -1", "colour = 3", "no equals sign"})
        EXPECT_FALSE(base.overriddenBy(bad)) << bad;
}

// Sets a file's modification time back to `when`, as a second version written within the same moment
// as the first would leave it.
void setModified(const QString& path, const struct stat& when) {
    const timespec times[2] = {when.st_atim, when.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Every way a new control file arrives is taken, also one that neither its size nor its time tells apart.
TEST(Controls, EveryNewVersionOfTheFileIsTakenByItsContent) {
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/control.ini");
    ControlValues commandLine;
    commandLine.delayMs = 7;
    Controls controls(commandLine, file);
    EXPECT_EQ(controls.current().delayMs, 7) << "no file yet";

    const auto write = [&](const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(text), text.size());
    };
    write(file, "delay_ms = 1\n");
    EXPECT_EQ(controls.current().delayMs, 1);
    struct stat first {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &first), 0);

    const std::pair<const char*, std::function<void()>> versions[] = {
        {"rewritten in place, same size and time", [&] { write(file, "delay_ms = 2\n"); }},
        {"renamed over it, same size and time",
         [&] {
             write(file + ".new", "delay_ms = 3\n");
             setModified(file + ".new", first);
             ASSERT_TRUE(QFile::remove(file));
             ASSERT_TRUE(QFile::rename(file + ".new", file));
         }},
        {"the same content again", [&] { write(file, "delay_ms = 3\n"); }},
    };
    const int expected[] = {2, 3, 3};
    for (std::size_t i = 0; i < std::size(versions); ++i) {
        versions[i].second();
        setModified(file, first);
        EXPECT_EQ(controls.current().delayMs, expected[i]) << versions[i].first;
    }
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_EQ(controls.current().delayMs, 7) << "removed: the command line again";
    write(file, "delay_ms = 4\n");
    EXPECT_EQ(controls.current().delayMs, 4) << "made again";
}

TEST(Controls, EveryKeyTakesItsValuesAndRefusesOthers) {
    // Takes most keys to an edge of their range: full 16-bit and 32-bit values, zero, a negative
    // fraction and the longest calibration time.
    const auto v = ControlValues{}.overriddenBy("sensors = 0xFFFF\n"
                                                "analog_260 = 1023\n"
                                                "analog_264 = 0\n"
                                                "temperature = -12.75\n"
                                                "geometry = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0xFFFFFFFF\n"
                                                "calibration_result = 0x7\n"
                                                "calibration_fail = 4\n"
                                                "calibration_ms = 60000\n"
                                                "keyboard_layout = 0xFFFFFFFF\n");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->sensors, 0xFFFFu);
    EXPECT_EQ(v->analog260, 1023u);
    EXPECT_EQ(v->analog264, 0u);
    EXPECT_EQ(v->temperature, -12.75);
    EXPECT_EQ(v->geometry, (QList<quint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0xFFFFFFFF}));
    EXPECT_EQ(v->calibrationResult, 7u);
    EXPECT_EQ(v->calibrationFail, 4u);
    EXPECT_EQ(v->calibrationMs, 60000);
    EXPECT_EQ(v->keyboardLayout, 0xFFFFFFFFu);
    // The list may be shorter than twelve words. What becomes of the words left out is decided
    // where the geometry is applied.
    EXPECT_EQ(ControlValues{}.overriddenBy("geometry = 7")->geometry, QList<quint32>{7});
    // Values just outside the limits, such as 33 bits, a 13th word or 60001 ms, stand beside ones
    // a plain number parser might let through: nan, inf and an empty entry between two commas.
    for (const char* bad :
         {"sensors = 0x1FFFFFFFF", "analog_260 = -1", "analog_264 = ten", "temperature = nan",
          "temperature = inf", "temperature = 1000.5", "temperature = -300", "geometry =", "geometry = 1,,3",
          "geometry = 1,2,3,4,5,6,7,8,9,10,11,12,13", "calibration_result = x", "calibration_ms = 60001",
          "calibration_ms = -1", "keyboard_layout = -1", "keyboard_layout = 0x100000000"}) {
        EXPECT_FALSE(ControlValues{}.overriddenBy(bad)) << bad;
        // The same value is tried again through set, which takes key and value apart. It must
        // return false and also leave the setting empty, so that a refused value is never half
        // applied.
        ControlValues kept;
        const QString text = QString::fromLatin1(bad);
        // Splits at the first equals sign. For "geometry =" this gives an empty value, which must
        // be refused and not read as an empty list.
        const auto eq = text.indexOf(u'=');
        EXPECT_FALSE(kept.set(text.left(eq).trimmed(), text.mid(eq + 1).trimmed())) << bad;
        EXPECT_FALSE(kept.sensors || kept.temperature || kept.geometry || kept.calibrationMs ||
                     kept.keyboardLayout)
            << bad;
    }
    // A set drops repeats, so a size equal to the table's means that no key and no option occurs
    // twice. A repeated one would leave it unclear which setting was meant.
    std::set<QString> keys, options;
    for (const ControlKey& k : controlKeys()) {
        keys.insert(QLatin1String(k.key));
        options.insert(QLatin1String(k.option));
    }
    EXPECT_EQ(keys.size(), controlKeys().size());
    EXPECT_EQ(options.size(), controlKeys().size());
}

TEST(EngineStateFile, RoundTripsAndFallsBackOnDamage) {
    TempDevice device;
    const QString file = device.dir() + QStringLiteral("/state.ini");
    // The fields are given values other than their defaults, as a load that fell back would
    // otherwise look like a success.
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
    // Each entry is wrong in its own way: too few words, a layout that is not accepted, text that
    // is no data and an unsupported panel count.
    f.write("[General]\ngeometry=\"1,2\"\nkeyboard_layout=9\nmemcell=zz\nribbon_panels=3\n");
    f.close();
    // Damage is met entry by entry with the default, and load still returns a usable state where
    // it could have failed.
    const EngineState damaged = EngineState::load(file);
    EXPECT_EQ(damaged.geometry, EngineState::defaultGeometry());
    EXPECT_EQ(damaged.keyboardLayout, 0u);
    EXPECT_EQ(damaged.memCell, EngineState::defaultMemCell());
    EXPECT_EQ(damaged.ribbonPanels, 1);
}

TEST(PageImage, OnePixelPerDotAndFeedDownTheImage) {
    TempDevice device;
    const QString file = device.dir() + QStringLiteral("/page.png");
    // Three lines of two bytes: 16 dots across and 3 rows down.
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
    // Four lines of two bytes need 8 bytes and there are 6. The call must refuse before it reads
    // past the end.
    EXPECT_FALSE(writePageImage(file, lines, 4, 2)) << "fewer bytes than lines";
}

// Calls the engine's handle directly, in the place of a connection. Time moves only when a test
// sleeps and calls advance.
class EngineRequests : public ::testing::Test {
protected:
    TempDevice device{QStringLiteral("[engine]\ncalibration_ms = 0\n")};
    // Built from the current device, which is the folder above. The folder must therefore stay
    // declared first.
    Engine engine{*platform::currentDevice(), ControlValues{}};

    // Sends one request to the fixture's engine. The last argument of handle is how many requests
    // the connection has made before; 0 makes each call look like the first of a new one.
    EngineReply ask(quint32 code, const QByteArray& input, quint32 outputLength,
                    DriverDevice d = DriverDevice::Printer) {
        return engine.handle(
            d, {platform::FrameKind::IoControl, code, static_cast<quint32>(input.size()), outputLength},
            input, 0);
    }

    // Static and given the engine, because several tests build a second one with other settings.
    // Only success is passed on, so it suits requests without output.
    static bool command(Engine& e, quint32 code, const QByteArray& input = {}) {
        return e
            .handle(DriverDevice::Printer,
                    {platform::FrameKind::IoControl, code, static_cast<quint32>(input.size()), 0}, input, 0)
            .success;
    }
    // A document and a page at a speed that prints a line in microseconds.
    static void openFastPage(Engine& e) {
        // The speed goes out lowest byte first, so 0x10 in byte 2 is 0x100000. At 300 dpi that is
        // about 315000 lines a second, or some 3 microseconds a line.
        QByteArray fast(4, '\0');
        fast[2] = 0x10; // 1048576 thousandths of an inch a second
        ASSERT_TRUE(command(e, 0x0018603C, fast));
        ASSERT_TRUE(command(e, 0x00186124));
        ASSERT_TRUE(command(e, 0x0018612C));
    }
    // Raster lines travel as the other frame kind, with no request code and no output.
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
    // All rows go to one engine in table order, so what one request changes is in effect for those
    // after it.
    for (const DriverRequestRow& row : driverRequests()) {
        SCOPED_TRACE(row.operation);
        const QByteArray input(static_cast<qsizetype>(row.inputSize), '\0');
        const EngineReply good = ask(row.code, input, row.outputSize, row.device());
        // EndPage is expected to fail because the StartPage before it was refused, so no page is
        // open.
        EXPECT_EQ(good.success, !refuseZeros.contains(row.request));
        if (good.success) {
            EXPECT_EQ(good.output.size(), static_cast<qsizetype>(row.outputSize));
        }
        // One byte too many asked for is refused, and so is one too many sent, unless the row
        // takes input of varying length.
        EXPECT_FALSE(ask(row.code, input, row.outputSize + 1, row.device()).success);
        if (!row.repeatedInput) {
            EXPECT_FALSE(ask(row.code, input + 'x', row.outputSize, row.device()).success);
        }
        // A request code is valid on its own device only. The same call with the right sizes must
        // fail on the other one.
        const DriverDevice other =
            row.device() == DriverDevice::Printer ? DriverDevice::Keyboard : DriverDevice::Printer;
        EXPECT_FALSE(ask(row.code, input, row.outputSize, other).success) << "the other device's socket";
    }
}

TEST_F(EngineRequests, PagesOfAnEarlierRunAreKept) {
    const QString printed = platform::currentDevice()->engineDir + QStringLiteral("/printed/");
    const auto printOnePage = [](Engine& e) {
        openFastPage(e);
        // The line length is asked of the engine and not written as a number, so it fits whatever
        // printer type the profile gives.
        ASSERT_TRUE(writeLine(e, QByteArray(e.rasterBytes(), '\x01')));
        ASSERT_TRUE(endPage(e));
    };
    printOnePage(engine);
    QThread::msleep(2); // the line prints in microseconds at this speed
    // A finished page is written out by advance. After the sleep alone there would be no file yet.
    engine.advance();
    ASSERT_TRUE(QFile::exists(printed + QStringLiteral("page-00001.png")));
    // A second engine on the same folder acts as the restart. It must go on after the page it
    // finds there; starting again at 1 would overwrite the earlier image.
    Engine restarted(*platform::currentDevice(), ControlValues{});
    printOnePage(restarted);
    QThread::msleep(2);
    restarted.advance();
    EXPECT_TRUE(QFile::exists(printed + QStringLiteral("page-00002.png")));
    EXPECT_TRUE(QFile::exists(printed + QStringLiteral("page-00001.png")));
}

TEST_F(EngineRequests, ControlsSetEverythingTheDiagnosticsScreensRead) {
    const auto controls = ControlValues{}.overriddenBy("sensors = 0x1BF\n"
                                                       "analog_260 = 1023\n"
                                                       "analog_264 = 7\n"
                                                       "temperature = 25.5\n"
                                                       "geometry = 1,2,3,4,5,6,7,8,9,10,11,12\n"
                                                       "calibration_result = 7\n"
                                                       "calibration_ms = 1234\n");
    ASSERT_TRUE(controls);
    Engine set(*platform::currentDevice(), *controls);
    // Hides the fixture's helper of the same name, which would ask the engine without these
    // settings.
    const auto ask = [&set](quint32 code, const QByteArray& input, quint32 outputLength) {
        return set.handle(
            DriverDevice::Printer,
            {platform::FrameKind::IoControl, code, static_cast<quint32>(input.size()), outputLength}, input,
            0);
    };
    // Words in an answer are stored lowest byte first, and the offset counts bytes, not words.
    const auto word = [](const QByteArray& bytes, int offset) {
        return platform::readLe32(reinterpret_cast<const quint8*>(bytes.constData()) + offset);
    };
    // 0x1BF has bits 7 and 8 set and bit 6 clear, so neither the cut to seven bits nor the
    // printing bit may change it.
    EXPECT_EQ(word(ask(0x00182108, {}, 4).output, 0), 0x1BFu) << "bits above 6 as given";
    const QByteArray cell = ask(0x0018608C, {}, 272).output;
    ASSERT_EQ(cell.size(), 272);
    EXPECT_EQ(word(cell, 260), 1023u);
    EXPECT_EQ(word(cell, 264), 7u);
    EXPECT_EQ(word(ask(0x0018608C, {}, 280).output, 264), 7u) << "the longer cell of the QRL91 too";
    // The temperature is a double sent as its eight bytes, lowest first, so the bits are put
    // together and reinterpreted, not converted from a number.
    const QByteArray temperature = ask(0x00186104, {}, 8).output;
    EXPECT_EQ(std::bit_cast<double>(platform::readLe64(reinterpret_cast<const quint8*>(temperature.data()))),
              25.5);
    const QByteArray geometry = ask(0x001860E4, {}, 48).output;
    ASSERT_EQ(geometry.size(), 48);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(word(geometry, 4 * i), quint32(i + 1)) << i;
    // The mask asks for sensors 1 and 4 only, yet the answer is the 7 that was set.
    const EngineReply calibration = ask(0x001860A4, QByteArray("\x05\0\0\0", 4), 4);
    EXPECT_EQ(word(calibration.output, 0), 7u) << "the result whatever the mask";
    // handle does not sleep; it returns the delay for its caller to keep. The 1234 here also shows
    // that the control goes before the 0 in the profile.
    EXPECT_EQ(calibration.delayMs, 1234);
}

TEST_F(EngineRequests, WithoutControlsTheModelAnswers) {
    const auto read = [this](quint32 code, quint32 outputLength, int offset) {
        const QByteArray out = ask(code, {}, outputLength).output;
        return platform::readLe32(reinterpret_cast<const quint8*>(out.constData()) + offset);
    };
    EXPECT_EQ(read(0x00182108, 4, 0), 0x15u);
    EXPECT_EQ(read(0x0018608C, 272, 260), 620u);
    // The word grows in step with the temperature, up to 1023: 25 / 91 * 1023 is 281.04, cut to
    // 281.
    EXPECT_EQ(read(0x0018608C, 272, 264), 281u) << "25 degrees on the 0 to 91 scale";
    // Byte 16 is the fifth word, index 4.
    EXPECT_EQ(read(0x001860E4, 48, 16), 200u) << "the default rocker steps";

    ControlValues hot;
    // The top of that scale, so the word must reach its full 1023.
    hot.temperature = 91.0;
    Engine heated(*platform::currentDevice(), hot);
    const QByteArray cell =
        heated.handle(DriverDevice::Printer, {platform::FrameKind::IoControl, 0x0018608C, 0, 272}, {}, 0)
            .output;
    EXPECT_EQ(platform::readLe32(reinterpret_cast<const quint8*>(cell.constData()) + 264), 1023u)
        << "the second analogue word follows the temperature set";
}

// The file's geometry is applied once, when its words first appear or change, and not on every
// request. Otherwise a client could never store a record of its own while the file is there.
TEST_F(EngineRequests, TheControlsGeometryIsSetWhenItComesIntoForceAndThenLeftToTheClients) {
    const QString control = platform::currentDevice()->engineDir + QStringLiteral("/control.ini");
    const auto writeControl = [&](const QByteArray& text) {
        QFile f(control);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    // Reading the geometry is itself a request, and it is at a request that the engine looks at
    // the control file. Each call therefore first brings the text just written into force.
    const auto geometry = [this] {
        const QByteArray out = ask(0x001860E4, {}, 48).output;
        QList<quint32> words;
        for (int i = 0; i < 12; ++i)
            words.append(platform::readLe32(reinterpret_cast<const quint8*>(out.constData()) + 4 * i));
        return words;
    };
    // Taken before the control file exists, to know which words the short list must leave alone.
    const QList<quint32> defaults = geometry();
    writeControl("geometry = 11, 22, 33\n");
    QList<quint32> expected = defaults;
    expected[0] = 11;
    expected[1] = 22;
    expected[2] = 33;
    EXPECT_EQ(geometry(), expected) << "the words given, the others kept";

    // A client's full record with 99 in word 0 and zeros after it, sent over the three words from
    // the file.
    QByteArray sent(48, '\0');
    sent[0] = 99;
    ASSERT_TRUE(ask(0x0018610C, sent, 0).success);
    // The file has changed but its geometry has not. Applying it again on any change of the file
    // would bring back 11 and lose the client's 99.
    writeControl("geometry = 11, 22, 33\ndelay_ms = 0\n"); // the same words
    EXPECT_EQ(geometry().front(), 99u) << "the client's record stays";

    // Other words than before, so now the file wins over the client's record.
    writeControl("geometry = 5\n");
    EXPECT_EQ(geometry().front(), 5u);
    // Read from disk while the engine is still running, so the new word was saved when it was
    // applied and not left for the shutdown.
    EXPECT_EQ(EngineState::load(platform::currentDevice()->engineDir + QStringLiteral("/state.ini"))
                  .geometry.word(0),
              5u)
        << "kept across a restart";
}

// Each connection frames its requests into buffers of its own. The page keeps a copy of every line,
// never the connection's buffer itself: that buffer is released on the connection's thread outside the
// engine's lock while another connection's line may grow the page.
TEST_F(EngineRequests, APageKeepsItsOwnCopyOfEveryLineWhicheverConnectionSentIt) {
    openFastPage(engine);
    std::atomic<bool> firstDone{false};
    std::thread first([this, &firstDone] {
        // The two lines carry different patterns, dot 7 of each byte here and dot 0 in the second
        // one, so a mix-up shows in the image.
        QByteArray line(engine.rasterBytes(), '\x01');
        EXPECT_TRUE(writeLine(engine, line));
        // Lets go of the sender's buffer before the second line arrives, as a connection does once
        // its request is handled.
        line = QByteArray();
        // Relaxed: the second connection is ordered after the first by nothing but the engine's own lock.
        firstDone.store(true, std::memory_order_relaxed);
    });
    while (!firstDone.load(std::memory_order_relaxed))
        std::this_thread::yield();
    EXPECT_TRUE(writeLine(engine, QByteArray(engine.rasterBytes(), '\x80')));
    // Joined only after the second line is written. A join before it would order the two threads
    // by itself, and the engine's lock would no longer be what is tested.
    first.join();
    ASSERT_TRUE(endPage(engine));
    QThread::msleep(2);
    engine.advance();

    const QImage page(platform::currentDevice()->engineDir + QStringLiteral("/printed/page-00001.png"));
    ASSERT_EQ(page.height(), 2);
    // Row 0 must still show the first thread's pattern although its buffer is gone, and row 1 the
    // second's.
    EXPECT_EQ(page.pixel(7, 0), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(0, 1), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(7, 1), qRgb(255, 255, 255));
}

TEST_F(EngineRequests, CalibrationReportsEachSensor) {
    ControlValues failing;
    // The mask asks for 7 and the sensor with bit 2 fails, so 7 without 2 leaves 5. The request as
    // a whole still succeeds, because a failed sensor is reported in the result and not as an
    // error.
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
    // Two requests are let through on a connection. The caller passes in the count, so the three
    // calls below with 0, 1 and 2 stand for the first, second and third request of one.
    faults.dropAfter = 2;
    Engine faulty(*platform::currentDevice(), faults);
    const platform::RequestHeader temp{platform::FrameKind::IoControl, 0x00186104, 0, 8};
    // An injected failure is a normal answer without success, and the connection goes on.
    EXPECT_FALSE(faulty.handle(DriverDevice::Printer, temp, {}, 0).success);
    const platform::RequestHeader dots{platform::FrameKind::IoControl, 0x00186038, 0, 4};
    EXPECT_TRUE(faulty.handle(DriverDevice::Printer, dots, {}, 1).success);
    // The same request that has just worked is now answered by a drop, since two came before it.
    // It is the count that decides and not the code.
    EXPECT_TRUE(faulty.handle(DriverDevice::Printer, dots, {}, 2).drop);
}

} // namespace
