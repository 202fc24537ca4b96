// The driver client against the real stand-in over its sockets: construction, a printed page as a
// PNG, the keyboard layout, the geometry record across a restart, fault injection, malformed frames,
// a stand-in that dies in the middle of a page, clients beyond the connection limit, a stop in the
// middle of a delay, and the owner-only modes of the stand-in's folders and files.
#include "platform/core/ChannelFrame.h"
#include "platform/core/DeviceChannel.h"
#include "printer/CDriverPrinter.h"
#include "support/EngineProcess.h"
#include "support/FileMode.h"
#include "support/TempDevice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// An upper bound for waits that normally end much sooner; only a failing test uses it up.
constexpr int kWaitMs = 10000;

// Polls every 5 ms and looks once more after the deadline, so a condition that came true during
// the last sleep still counts. The condition runs many times and must bear being repeated.
bool waitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        QThread::msleep(5);
    }
    return condition();
}

// A plain connection to a socket of the stand-in, -1 when it cannot be made.
int connectTo(const QString& socket) {
    const QByteArray path = socket.toLocal8Bit();
    // Zeroed first, so the path copied in without its terminator is still followed by a NUL.
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // When socket() itself fails, fd is already -1 and falls through to the return below; only a
    // failed connect has a descriptor to close.
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends one request frame without waiting for its answer.
bool sendRequest(int fd, quint32 code, const QByteArray& input, quint32 outputLength) {
    // The frame is the fixed-size header followed directly by the input bytes. The header carries
    // the input's length and the number of output bytes wanted.
    QByteArray frame(static_cast<qsizetype>(platform::kRequestHeaderSize), '\0');
    platform::encodeRequestHeader(
        {platform::FrameKind::IoControl, code, static_cast<quint32>(input.size()), outputLength},
        reinterpret_cast<quint8*>(frame.data()));
    frame += input;
    return ::send(fd, frame.constData(), static_cast<std::size_t>(frame.size()), MSG_NOSIGNAL) ==
           frame.size();
}

// True once the stand-in has closed the connection (the read sees its end); false while it stays open.
bool closedByPeer(int fd, int waitMs) {
    // An unread answer also makes the socket readable: recv then takes one byte of it and returns
    // 1, so the result is false. A true result therefore also means that no answer was waiting
    // ahead of the close. With waitMs 0 this only looks at the present state.
    pollfd p{fd, POLLIN, 0};
    char c;
    return ::poll(&p, 1, waitMs) == 1 && ::recv(fd, &c, 1, MSG_DONTWAIT) == 0;
}

class LiveEngine : public ::testing::Test {
protected:
    explicit LiveEngine(
        const QString& profile = QStringLiteral("[engine]\ncalibration_ms = 0\ncut_ms = 50\n"))
        : device(profile) {}

    // A failed ASSERT leaves only this helper and not the test that called it; the test is still
    // marked as failed.
    void start(const QStringList& arguments = {}) { ASSERT_TRUE(engine.start(device.dir(), arguments)); }

    // Read afresh on each call, so it can be polled through waitFor. A log that cannot be opened
    // yet reads as empty, which simply keeps the wait going.
    QString log() const {
        QFile f(device.dir() + QStringLiteral("/engine/request.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString socket(const char* name) const {
        return device.dir() + QStringLiteral("/run/") + QLatin1String(name);
    }

    // Prints lines 0..count-1; line j has dot j (and dot 1247) set.
    void printPage(CDriverPrinter& printer, int count) {
        // Far above the speed of 60 with which HeadWarmsWhilePrinting stretches a page out.
        ASSERT_TRUE(printer.SetPrintSpeed(300000));
        ASSERT_TRUE(printer.StartDoc());
        ASSERT_TRUE(printer.StartPage());
        for (int j = 0; j < count; ++j) {
            // 156 bytes hold 1248 dots, the leftmost in the highest bit: for j = 10 this sets byte
            // 1 to 0x80 >> 2 = 0x20. Dot 1247 is the lowest bit of byte 155. `count` must not
            // exceed 1248, or j / 8 would run past the array.
            std::array<quint8, 156> line{};
            line[static_cast<std::size_t>(j / 8)] = static_cast<quint8>(0x80 >> (j % 8));
            line[155] |= 0x01;
            ASSERT_EQ(printer.PrintRasterLine(line.data()), 156u);
        }
        ASSERT_TRUE(printer.EndPage());
    }

    // Declared before `engine` and so destroyed after it: the process object goes first, while the
    // device it was started on still exists.
    TempDevice device;
    EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};
};

TEST_F(LiveEngine, ClientFindsTheTypeAndRasterWidth) {
    start();
    CDriverPrinter printer;
    EXPECT_TRUE(printer.IsOpen());
    EXPECT_EQ(printer.GetPrinterType(), 56u);
    EXPECT_EQ(printer.GetRasterDots(), 1248u);
    std::array<quint8, 255> rdw{};
    EXPECT_TRUE(printer.GetRDWData(rdw));
    EXPECT_EQ(rdw::horizontalDpi(rdw), 300);
    EXPECT_EQ(rdw::panelCount(rdw), 1);
    // The conversion from a char pointer stops at the first NUL, so the whole serial number is
    // compared, not just its beginning.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(rdw.data() + rdw::serialOffset(rdw))), "QMT0000001");
    EXPECT_TRUE(log().contains(QStringLiteral("PRN1 0x0018602C GetRDWData in=0 out=255 ok")));
}

class LiveQrl91 : public LiveEngine {
protected:
    LiveQrl91() : LiveEngine(QStringLiteral("[engine]\nprinter_type = 58\n")) {}
};

TEST_F(LiveQrl91, TypeFromTheProfileSetsTheWiderHead) {
    start();
    CDriverPrinter printer;
    EXPECT_EQ(printer.GetPrinterType(), 58u);
    EXPECT_EQ(printer.GetRasterDots(), 2592u);
    QString first, second;
    ASSERT_TRUE(printer.GetSupplyName(first, second));
    EXPECT_EQ(first, "Y345");
    EXPECT_EQ(second, "Y");
}

TEST_F(LiveEngine, PageComesOutAsAPngWithItsDots) {
    start();
    CDriverPrinter printer;
    printPage(printer, 40);
    // Both flags have to be clear, as a page can be pending without being the one that prints. The
    // document stays open until then, because printPage ends only the page.
    ASSERT_TRUE(waitFor([&] { return !printer.IsPrinting() && !printer.IsPrintPending(); }));
    EXPECT_TRUE(printer.EndDoc());
    const QString png = device.dir() + QStringLiteral("/engine/printed/page-00001.png");
    // The file is awaited on its own; the cleared flags are not taken as proof that it is there.
    ASSERT_TRUE(waitFor([&] { return QFile::exists(png); }));
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(1248, 40));
    for (int j = 0; j < 40; ++j) {
        SCOPED_TRACE(j);
        // Row j is black at column j and white right beside it, which proves both the position and
        // that a single dot was set. With 40 rows the diagonal ends at column 39, well clear of
        // the black column 1247.
        EXPECT_EQ(image.pixel(j, j), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(j + 1, j), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(1247, j), qRgb(0, 0, 0));
    }
    EXPECT_TRUE(waitFor([&] { return log().contains(QStringLiteral("event page 1 printed, 40 lines")); }));
    quint32 labels = 0, dotLines = 0, cuts = 0;
    ASSERT_TRUE(printer.GetLifetimeInfo(labels, dotLines, cuts));
    EXPECT_EQ(labels, 1u);
    EXPECT_EQ(dotLines, 40u) << "the screens divide this counter by the resolution";
}

// The engine sleeps while nothing is queued; a page queued then finishes with no request to drive it,
// and so does one queued after the engine has gone back to sleep.
TEST_F(LiveEngine, APageFinishesWithNoFurtherRequest) {
    start();
    CDriverPrinter printer;
    for (const char* png : {"/engine/printed/page-00001.png", "/engine/printed/page-00002.png"}) {
        SCOPED_TRACE(png);
        printPage(printer, 8);
        // This wait looks only at the folder and sends nothing, so the page has to finish by
        // itself. The second page is queued only after the first file exists.
        EXPECT_TRUE(waitFor([&] { return QFile::exists(device.dir() + QLatin1String(png)); }));
    }
}

TEST_F(LiveEngine, CutIsPendingForAMomentAndLogged) {
    start();
    CDriverPrinter printer;
    ASSERT_TRUE(printer.DoSingleCut());
    EXPECT_TRUE(waitFor([&] { return !printer.IsCutPending(); }));
    EXPECT_TRUE(log().contains(QStringLiteral("event cut")));
}

TEST_F(LiveEngine, KeyboardLayoutRoundTripAndRefusal) {
    start();
    CDriverPrinter printer;
    // Layout 4 is accepted with 1 and layout 9 is refused with 0, and the refusal leaves 4 in
    // place.
    EXPECT_EQ(printer.SetKeyboardLayout(static_cast<eKeyboardLayout_t>(4)), 1);
    EXPECT_EQ(printer.GetKeyboardLayout(), 4u);
    EXPECT_EQ(printer.SetKeyboardLayout(static_cast<eKeyboardLayout_t>(9)), 0);
    EXPECT_EQ(printer.GetKeyboardLayout(), 4u);

    // The control reports its layout whatever is set; without it the layout set is reported again.
    QFile control(device.dir() + QStringLiteral("/engine/control.ini"));
    ASSERT_TRUE(control.open(QIODevice::WriteOnly));
    control.write("keyboard_layout = 9\n");
    // Closing writes out what QFile has buffered, so the next request finds the complete line.
    control.close();
    EXPECT_EQ(printer.GetKeyboardLayout(), 9u);
    // Setting 2 succeeds although the control still makes 9 the answer; the stored layout shows
    // only once the control file is gone.
    EXPECT_EQ(printer.SetKeyboardLayout(static_cast<eKeyboardLayout_t>(2)), 1);
    EXPECT_EQ(printer.GetKeyboardLayout(), 9u);
    ASSERT_TRUE(control.remove());
    EXPECT_EQ(printer.GetKeyboardLayout(), 2u);
}

TEST_F(LiveEngine, GeometryRecordSurvivesARestart) {
    start();
    QuartzSensorVariables geometry;
    // Each word gets its own value, 1000 for word 0 up to 1008 for word 8 and beyond, so a swapped
    // or shifted word cannot go unnoticed.
    for (int i = 0; i < QuartzSensorVariables::kWordCount; ++i)
        geometry.setWord(i, 1000 + static_cast<quint32>(i));
    {
        CDriverPrinter printer;
        ASSERT_TRUE(printer.SetPEBDimensions(geometry));
    }
    ASSERT_EQ(engine.stop(), 0);
    EXPECT_FALSE(QFile::exists(device.dir() + QStringLiteral("/run/PRN1"))) << "sockets removed";
    EXPECT_FALSE(QFile::exists(device.dir() + QStringLiteral("/run/KBD1")));
    start();
    CDriverPrinter printer;
    QuartzSensorVariables back;
    ASSERT_TRUE(printer.GetPEBDimensions(back));
    EXPECT_EQ(back, geometry);
    std::array<quint32, 9> nine{};
    ASSERT_TRUE(printer.GetWRNPEBDimensions(nine));
    // The shorter record is expected to end with word 8 of the geometry, 1000 + 8.
    EXPECT_EQ(nine[8], 1008u);
}

TEST_F(LiveEngine, KilledInTheMiddleOfAPageTheNextRequestsFailAtOnce) {
    start();
    CDriverPrinter printer;
    ASSERT_TRUE(printer.StartDoc());
    ASSERT_TRUE(printer.StartPage());
    std::array<quint8, 156> line{};
    ASSERT_EQ(printer.PrintRasterLine(line.data()), 156u);
    engine.kill();
    // Started after the kill, so it covers the five calls below together: each must return its
    // failure value, and none may sit waiting for an answer.
    QDeadlineTimer deadline(kWaitMs);
    EXPECT_EQ(printer.PrintRasterLine(line.data()), 0u);
    EXPECT_FALSE(printer.EndPage());
    EXPECT_FALSE(printer.IsPrinting());
    EXPECT_EQ(printer.GetThermistorTemp(), 0.0);
    EXPECT_FALSE(deadline.hasExpired());
}

TEST_F(LiveEngine, InjectedFailuresFromTheCommandLineAndTheControlFile) {
    start({QStringLiteral("--fail"), QStringLiteral("0x00186104")});
    CDriverPrinter printer;
    EXPECT_EQ(printer.GetThermistorTemp(), 0.0);
    EXPECT_TRUE(log().contains(QStringLiteral("0x00186104 GetThermistorTemp in=0 out=8 failed (injected)")));
    EXPECT_TRUE(printer.StartDoc());

    QFile control(device.dir() + QStringLiteral("/engine/control.ini"));
    ASSERT_TRUE(control.open(QIODevice::WriteOnly));
    control.write("fail = 0x00186124\ncalibration_fail = 0x4\n");
    control.close();
    EXPECT_FALSE(printer.StartDoc());
    EXPECT_GT(printer.GetThermistorTemp(), 20.0) << "the file's list replaces the command line's";
    quint32 mask = 7;
    EXPECT_EQ(printer.CalibrateSensors(mask), 3u);
}

TEST_F(LiveEngine, WhatTheDiagnosticsScreensReadComesFromTheCommandLineAndTheControlFile) {
    // Every value differs from what an idle default would plausibly hide: the geometry counts from
    // 1 to 12, so word i must read i + 1, and a requested mask of 7 must come back as 3.
    start({QStringLiteral("--sensors"), QStringLiteral("0x7F"), QStringLiteral("--analog-260"),
           QStringLiteral("1023"), QStringLiteral("--analog-264"), QStringLiteral("0"),
           QStringLiteral("--temperature"), QStringLiteral("25.5"), QStringLiteral("--geometry"),
           QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12"), QStringLiteral("--calibration-result"),
           QStringLiteral("0x3"), QStringLiteral("--calibration-ms"), QStringLiteral("0")});
    CDriverPrinter printer;
    EXPECT_EQ(printer.ReadSensors(), 0x7F);
    PXAEeprom_Memcell_Data cell;
    ASSERT_TRUE(printer.GetMemCellData(cell));
    EXPECT_EQ(cell.wordAt(PXAEeprom_Memcell_Data::kFirstAnalogOffset), 1023u);
    EXPECT_EQ(cell.wordAt(PXAEeprom_Memcell_Data::kSecondAnalogOffset), 0u);
    EXPECT_EQ(printer.GetThermistorTemp(), 25.5);
    QuartzSensorVariables geometry;
    ASSERT_TRUE(printer.GetPEBDimensions(geometry));
    for (int i = 0; i < QuartzSensorVariables::kWordCount; ++i)
        EXPECT_EQ(geometry.word(i), quint32(i + 1)) << i;
    quint32 mask = 7;
    EXPECT_EQ(printer.CalibrateSensors(mask), 3u);

    QFile control(device.dir() + QStringLiteral("/engine/control.ini"));
    ASSERT_TRUE(control.open(QIODevice::WriteOnly));
    // Only two of the settings are named. Those that the file leaves out keep their values from
    // the command line, as the second analogue value and the calibration result show at the end.
    control.write("sensors = 0\ntemperature = 40\n");
    control.close();
    EXPECT_EQ(printer.ReadSensors(), 0);
    EXPECT_EQ(printer.GetThermistorTemp(), 40.0);
    ASSERT_TRUE(printer.GetMemCellData(cell));
    EXPECT_EQ(cell.wordAt(PXAEeprom_Memcell_Data::kSecondAnalogOffset), 0u) << "the command line's, kept";
    EXPECT_EQ(printer.CalibrateSensors(mask), 3u);
}

TEST(StandInCommandLine, AValueThatDoesNotParseEndsItWithWhatTheOptionTakes) {
    const TempDevice device;
    // The values -1 and 600001 are well-formed numbers and are still refused, so a value outside
    // the option's range is treated like one that is no number at all.
    const QStringList bad[] = {
        {QStringLiteral("--temperature"), QStringLiteral("warm")},
        {QStringLiteral("--geometry"), QStringLiteral("1,2,x")},
        {QStringLiteral("--sensors"), QStringLiteral("-1")},
        {QStringLiteral("--delay"), QStringLiteral("600001")},
    };
    for (const QStringList& arguments : bad) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        QProcess engine;
        engine.start(QStringLiteral(QMT_ENGINE_PATH),
                     QStringList{QStringLiteral("--device"), device.dir()} + arguments);
        ASSERT_TRUE(engine.waitForFinished(kWaitMs));
        EXPECT_EQ(engine.exitCode(), 2);
        EXPECT_TRUE(engine.readAllStandardError().contains(arguments[0].toLatin1() + " takes "));
    }
}

TEST_F(LiveEngine, DroppedConnectionFailsEveryLaterRequest) {
    start({QStringLiteral("--drop-after"), QStringLiteral("2")});
    CDriverPrinter printer; // two requests: raster width and RDW record
    // The constructor has used up both requests, so this third one already finds the connection
    // dropped and returns 0 instead of 1248.
    EXPECT_EQ(printer.GetRasterDots(), 0u);
    EXPECT_FALSE(printer.StartDoc());
    EXPECT_TRUE(log().contains(QStringLiteral("dropped")));
}

TEST_F(LiveEngine, SlowAnswersStillArrive) {
    start({QStringLiteral("--delay"), QStringLiteral("20")});
    CDriverPrinter printer;
    EXPECT_EQ(printer.GetRasterDots(), 1248u);
}

TEST_F(LiveEngine, WrongSizesAreRefusedAndMalformedFramesCloseOnlyTheirConnection) {
    start();
    const auto handle = platform::openDevice(QStringLiteral("PRN1:"));
    std::array<quint8, 8> out{};
    // 0x00186038 is GetRasterDots, whose answer has 4 bytes. Asking for 8 is refused, but the
    // connection survives: the next request on the same handle succeeds.
    EXPECT_FALSE(platform::deviceIoControl(handle, 0x00186038, nullptr, 0, out.data(), 8, nullptr));
    EXPECT_TRUE(platform::deviceIoControl(handle, 0x00186038, nullptr, 0, out.data(), 4, nullptr));
    EXPECT_TRUE(log().contains(QStringLiteral("refused")));

    const int fd = connectTo(socket("PRN1"));
    ASSERT_GE(fd, 0);
    const char garbage[16] = {9, 9, 9, 9};
    ASSERT_EQ(::send(fd, garbage, sizeof garbage, MSG_NOSIGNAL), 16);
    char c;
    // A return of 0 is the end of the stream. Any answer sent before the close would have been
    // received here as a byte first.
    EXPECT_EQ(::recv(fd, &c, 1, 0), 0) << "closed without an answer";
    ::close(fd);

    // The handle opened before the garbage was sent still gets its answer, so only the faulty
    // connection was closed.
    EXPECT_TRUE(platform::deviceIoControl(handle, 0x00186038, nullptr, 0, out.data(), 4, nullptr));
    platform::closeDevice(handle);
    EXPECT_TRUE(log().contains(QStringLiteral("malformed frame")));
}

// Holds `count` connections to the printer socket that never send a request.
class IdleClients {
public:
    IdleClients(const QString& socket, int count) {
        // The connections are made in order, so a lower index means a longer idle one; the tests
        // rely on that. A failed attempt is kept as -1, which keeps the indices aligned.
        for (int i = 0; i < count; ++i)
            fds.push_back(connectTo(socket));
    }
    ~IdleClients() {
        for (int fd : fds)
            if (fd >= 0)
                ::close(fd);
    }
    // The object owns its descriptors; a copy would close the same numbers a second time, perhaps
    // after they had been given to something else.
    IdleClients(const IdleClients&) = delete;
    IdleClients& operator=(const IdleClients&) = delete;
    std::vector<int> fds;
};

TEST_F(LiveEngine, IdleConnectionsAtTheLimitDoNotLockOutANewClient) {
    start();
    // These take all 64 places, which the printer and keyboard sockets share. The client below
    // needs one on each socket, so exactly two idle connections must go: fds[0] and fds[1] are
    // closed and fds[2] stays.
    const IdleClients idle(socket("PRN1"), 64);
    ASSERT_EQ(std::count(idle.fds.begin(), idle.fds.end(), -1), 0);
    CDriverPrinter printer;
    EXPECT_TRUE(printer.IsOpen());
    EXPECT_EQ(printer.GetRasterDots(), 1248u);
    EXPECT_EQ(printer.SetKeyboardLayout(static_cast<eKeyboardLayout_t>(2)), 1);
    EXPECT_EQ(printer.GetKeyboardLayout(), 2u);
    EXPECT_TRUE(closedByPeer(idle.fds[0], kWaitMs)) << "the longest idle made room";
    EXPECT_TRUE(closedByPeer(idle.fds[1], kWaitMs));
    EXPECT_FALSE(closedByPeer(idle.fds[2], 0));
    // All clients live in the test program, so the process named in the log is the test itself.
    EXPECT_TRUE(log().contains(QStringLiteral("PRN1 connection of process %1 closed to make room for a new "
                                              "client (idle ")
                                   .arg(::getpid())));
}

TEST_F(LiveEngine, ClientsBeyondTheLimitTakeThePlacesOfTheIdleThatWereNeverAnswered) {
    start();
    CDriverPrinter first; // answered on PRN1, never asked on KBD1
    // This answer is what protects the printer connection; the keyboard connection of the same
    // client has had none and counts as idle.
    ASSERT_EQ(first.GetRasterDots(), 1248u);
    const IdleClients idle(socket("PRN1"), 80);
    // 82 connections for 64 places: the unanswered keyboard connection of the first client and the 17
    // oldest idle ones give way.
    ASSERT_TRUE(closedByPeer(idle.fds[16], kWaitMs));
    EXPECT_TRUE(closedByPeer(idle.fds[0], 0));
    EXPECT_TRUE(
        log().contains(QStringLiteral("KBD1 connection of process %1 closed to make room").arg(::getpid())));
    EXPECT_FALSE(closedByPeer(idle.fds[17], 0));
    EXPECT_FALSE(closedByPeer(idle.fds.back(), 0));
    EXPECT_EQ(first.GetRasterDots(), 1248u) << "an answered connection stays";
}

TEST_F(LiveEngine, ANewClientIsTurnedAwayOnlyWhenEveryConnectionIsBusy) {
    // The delay of 60 s keeps every request unanswered, and so every connection busy, while the
    // rest of the test runs.
    start({QStringLiteral("--delay"), QStringLiteral("60000")});
    IdleClients waiting(socket("PRN1"), 64);
    for (int fd : waiting.fds)
        ASSERT_TRUE(sendRequest(fd, 0x00186038, {}, 4));
    // The late client may connect only after all 64 requests have been logged; before that, some
    // connection could still count as idle and make room for it.
    ASSERT_TRUE(waitFor([&] { return log().count(QStringLiteral("GetRasterDots in=0 out=4 ok")) == 64; }));
    const int late = connectTo(socket("KBD1"));
    // The connection itself succeeds; being turned away shows only as a close afterwards.
    ASSERT_GE(late, 0);
    EXPECT_TRUE(closedByPeer(late, kWaitMs));
    ::close(late);
    EXPECT_TRUE(waitFor([&] {
        return log().contains(
            QStringLiteral("KBD1 client of process %1 turned away: all 64 connections are busy")
                .arg(::getpid()));
    }));
    EXPECT_FALSE(closedByPeer(waiting.fds[0], 0)) << "still waiting for its answer";
}

// Sends up to `count` requests on each connection without reading an answer, waiting while they take no
// more; stops once none has taken anything for a second (the stand-in has stopped reading them all). A
// connection the stand-in has already closed takes no more: a wait on it would end at once, every time.
void pipelineUnread(const std::vector<int>& fds, int count) {
    QByteArray frame(static_cast<qsizetype>(platform::kRequestHeaderSize), '\0');
    platform::encodeRequestHeader({platform::FrameKind::IoControl, 0x00186038, 0, 4},
                                  reinterpret_cast<quint8*>(frame.data()));
    // Counts the frames sent per connection. Reaching `count` also marks a connection as finished,
    // which is how one with an error is taken out of the loop.
    std::vector<int> sent(fds.size(), 0);
    for (;;) {
        std::vector<pollfd> waiting;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            ssize_t n = 0;
            // MSG_DONTWAIT keeps one full connection from blocking the others; each is filled as
            // far as it goes before the next has its turn.
            while (sent[i] < count &&
                   (n = ::send(fds[i], frame.constData(), static_cast<std::size_t>(frame.size()),
                               MSG_NOSIGNAL | MSG_DONTWAIT)) == frame.size())
                ++sent[i];
            // A full buffer or an interruption is worth another try and leaves the connection in
            // the waiting list. Any other error retires it.
            if (sent[i] < count && n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                sent[i] = count;
            if (sent[i] < count)
                waiting.push_back({fds[i], POLLOUT, 0});
        }
        // Ends either when no connection has anything left to send or when, for one second, not
        // one of them has room.
        if (waiting.empty() || ::poll(waiting.data(), waiting.size(), 1000) <= 0)
            return;
    }
}

// True once the stand-in has closed the connection, seen without reading the answers that came before.
bool hungUpUnread(int fd, int waitMs) {
    // POLLIN is not asked for, because the unread answers would make the socket ready at once.
    // POLLHUP is reported by poll even though it is not requested. closedByPeer would not do here,
    // as its recv would meet those answers first.
    pollfd p{fd, POLLRDHUP, 0};
    return ::poll(&p, 1, waitMs) == 1 && (p.revents & (POLLRDHUP | POLLHUP)) != 0;
}

// Clients that send request after request and never read the answers hold every place, each in the
// middle of sending an answer: the stand-in still serves a new client and closes those that do not read.
TEST_F(LiveEngine, ClientsThatDoNotReadTheirAnswersLockNoOneOut) {
    start();
    const IdleClients flooding(socket("PRN1"), 64);
    pipelineUnread(flooding.fds, 1000);
    // Every connection is in the middle of a request, its answer waiting to be read.
    ASSERT_TRUE(waitFor([&] { return log().count(QStringLiteral("waits for it to read")) >= 64; }));
    CDriverPrinter printer;
    EXPECT_TRUE(printer.IsOpen());
    EXPECT_EQ(printer.GetRasterDots(), 1248u);
    EXPECT_EQ(printer.SetKeyboardLayout(static_cast<eKeyboardLayout_t>(2)), 1);
    EXPECT_EQ(printer.GetKeyboardLayout(), 2u);
    for (const int fd : flooding.fds)
        EXPECT_TRUE(hungUpUnread(fd, 60000));
    EXPECT_TRUE(log().contains(QStringLiteral("does not read its answers: connection closed")));
}

TEST(StoppingTheStandIn, EndsADelayAtOnceAndRemovesTheSockets) {
    struct Case {
        const char* what;
        QString profile;
        QStringList arguments;
        quint32 code;
        QByteArray input;
        quint32 outputLength;
        const char* logged;
    };
    const Case cases[] = {
        {"an injected delay",
         {},
         {QStringLiteral("--delay"), QStringLiteral("20000")},
         0x00186038,
         {},
         4,
         "GetRasterDots in=0 out=4 ok"},
        {"a sensor calibration",
         QStringLiteral("[engine]\ncalibration_ms = 20000\n"),
         {},
         0x001860A4,
         QByteArray("\x07\0\0\0", 4),
         4,
         "CalibrateSensors in=4 out=4 ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDevice device(c.profile);
        EngineProcess engine(QStringLiteral(QMT_ENGINE_PATH));
        ASSERT_TRUE(engine.start(device.dir(), c.arguments));
        const int fd = connectTo(device.dir() + QStringLiteral("/run/PRN1"));
        ASSERT_TRUE(sendRequest(fd, c.code, c.input, c.outputLength));
        const auto logged = [&] {
            QFile f(device.dir() + QStringLiteral("/engine/request.log"));
            return f.open(QIODevice::ReadOnly) && f.readAll().contains(c.logged);
        };
        // The request is logged before its delay begins to run out, so once the line is there the
        // stop below falls into the delay.
        ASSERT_TRUE(waitFor(logged)) << "the request is in its delay";
        QElapsedTimer stopping;
        stopping.start();
        EXPECT_EQ(engine.stop(), 0);
        // A bound far below the delay; a stop that waited the delay out would take 20 s.
        EXPECT_LT(stopping.elapsed(), 5000);
        // The process has ended by now, so there is nothing to wait for; a true result also rules
        // out an answer sent on the way out.
        EXPECT_TRUE(closedByPeer(fd, 0)) << "closed without an answer";
        ::close(fd);
        EXPECT_FALSE(QFile::exists(device.dir() + QStringLiteral("/run/PRN1")));
        EXPECT_FALSE(QFile::exists(device.dir() + QStringLiteral("/run/KBD1")));
    }
}

TEST(StandInFiles, FoldersAndFilesAreOwnerOnlyAndOldFoldersAreNarrowed) {
    const ScopedUmask umask(022);
    TempDevice device(QStringLiteral("[engine]\ncut_ms = 0\n"));
    for (const char* folder : {"/engine/printed", "/run"}) {
        ASSERT_TRUE(QDir().mkpath(device.dir() + QLatin1String(folder)));
        // Confirms the starting point: were the folders already 0700, the checks at the end would
        // prove nothing about narrowing.
        ASSERT_EQ(fileMode(device.dir() + QLatin1String(folder)), 0755);
    }
    EngineProcess engine(QStringLiteral(QMT_ENGINE_PATH));
    ASSERT_TRUE(engine.start(device.dir()));
    {
        CDriverPrinter printer;
        ASSERT_TRUE(printer.SetPrintSpeed(300000));
        ASSERT_TRUE(printer.StartDoc());
        ASSERT_TRUE(printer.StartPage());
        const std::array<quint8, 156> line{};
        ASSERT_EQ(printer.PrintRasterLine(line.data()), 156u);
        ASSERT_TRUE(printer.EndPage());
        ASSERT_TRUE(printer.DoSingleCut()); // writes the state file
        // The page must be finished before the stop, or its PNG might not be there when the modes
        // are read.
        ASSERT_TRUE(waitFor([&] { return !printer.IsPrinting() && !printer.IsPrintPending(); }));
    }
    EXPECT_EQ(engine.stop(), 0);
    for (const char* folder : {"/engine", "/engine/printed", "/run"})
        EXPECT_EQ(fileMode(device.dir() + QLatin1String(folder)), 0700) << folder;
    for (const char* file : {"/engine/state.ini", "/engine/request.log", "/engine/printed/page-00001.png"})
        EXPECT_EQ(fileMode(device.dir() + QLatin1String(file)), 0600) << file;
}

TEST_F(LiveEngine, HeadWarmsWhilePrinting) {
    start();
    CDriverPrinter printer;
    const double cold = printer.GetThermistorTemp();
    ASSERT_TRUE(printer.StartDoc());
    // 30 lines at 18 a second take about 1.7 s, which leaves room for the sensor read, the 150 ms
    // sleep and the second temperature while the page is still printing.
    ASSERT_TRUE(printer.SetPrintSpeed(60)); // 18 lines a second
    ASSERT_TRUE(printer.StartPage());
    // No dot is set, so the expected rise comes from the printing itself and not from the dots.
    std::array<quint8, 156> line{};
    for (int i = 0; i < 30; ++i) // over a second and a half of printing
        printer.PrintRasterLine(line.data());
    ASSERT_TRUE(printer.EndPage());
    ASSERT_TRUE(waitFor([&] { return printer.IsPrinting(); }));
    EXPECT_NE(printer.ReadSensors() & 0x40, 0);
    QThread::msleep(150);
    EXPECT_GT(printer.GetThermistorTemp(), cold);
    EXPECT_TRUE(printer.CancelPrinting());
    // Checked once and without waitFor: the cancel must have taken effect by the time it returns.
    EXPECT_FALSE(printer.IsPrinting());
}

TEST(WithoutEngine, ClientCompletesAndAnswersPresetsAtOnce) {
    TempDevice device;
    QDeadlineTimer deadline(kWaitMs);
    CDriverPrinter printer;
    EXPECT_FALSE(printer.IsOpen());
    EXPECT_EQ(printer.GetPrinterType(), 0u);
    EXPECT_EQ(printer.PrinterDensity(), 0.5);
    EXPECT_EQ(printer.GetEpotVal(0), 0xFFFFFFFFu);
    EXPECT_FALSE(deadline.hasExpired());
}

} // namespace
