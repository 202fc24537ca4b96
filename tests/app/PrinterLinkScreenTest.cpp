// Each screen that asks the printer, used as a technician would while the driver stand-in is stopped,
// killed, restarted, slowed past the short bound or absent at start: what the screen shows (the
// printer's values, "-" for a failed read, or what was not done), the link's notice at the right of the
// title, the recovery without restarting anything, and how long the UI thread went without processing
// its events meanwhile (a timer on the UI thread measures it).
#include "ScreenTest.h"
#include "app/CInfoDlg.h"
#include "app/CKeyboardLayoutDlg.h"
#include "app/CMainMenuDlg.h"
#include "diagnostics/CPEBCalibrateDlg.h"
#include "diagnostics/CPrintDlg.h"
#include "diagnostics/CSensorReadDlg.h"
#include "diagnostics/PrinterLinkNotice.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/StandingNotice.h"
#include "printer/CEPrinter.h"
#include "support/EngineProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <memory>

using platform::ui::Dialog;

namespace {

// The short bound of every request of these tests, the profile's default.
constexpr int kShortMs = 3000;
// The longest the UI thread may go without processing its events: far more than a loaded machine needs
// between two timer ticks, far less than a request's short bound, which a wait on the UI thread costs.
constexpr int kUiGapBoundMs = kShortMs / 2;
// Far more than a recovery takes on a loaded machine; only a lost one waits this long.
constexpr int kRecoverMs = 20000;

enum class Fault { Stopped, Killed, Restarted, Slowed, AbsentAtStart };
// What a screen shows: the stand-in's values, failed reads, or the facade's emulated values.
enum class Shown { Printer, Failed, Emulated };

const char* faultName(Fault f) {
    switch (f) {
    case Fault::Stopped:
        return "stopped";
    case Fault::Killed:
        return "killed";
    case Fault::Restarted:
        return "restarted";
    case Fault::Slowed:
        return "slowed";
    case Fault::AbsentAtStart:
        return "absent";
    }
    return "";
}

QString text(unsigned id) {
    return platform::resourceString(id).value_or(QString());
}

// The longest time between two ticks of a timer on the UI thread while it lives.
class UiGapMeter {
public:
    UiGapMeter() {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_clock.restart()); });
        m_timer.start(10);
    }
    qint64 longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

class PrinterLinkScreenTest;

// One screen: how to make it, its leave button, what a technician does on it, and what it then shows,
// as one line to compare for each kind of reading.
struct ScreenCase {
    const char* name;
    unsigned templateId;
    std::function<std::unique_ptr<Dialog>()> make;
    int back;
    std::function<QString(PrinterLinkScreenTest&, Dialog&)> useAndRead;
    std::function<QString(Shown)> expected;
};

class PrinterLinkScreenTest : public ScreenTest,
                              public ::testing::WithParamInterface<std::tuple<int, Fault>> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(writeEngineFile(device.dir(), QStringLiteral("state.ini"),
                                    "[General]\nlifetime=\"1234,600000,9\"\n"));
        showPrinterLinkOnScreens();
    }
    void TearDown() override {
        stopShowingPrinterLink();
        CEPrinter::Destroy();
        engine.kill();
    }

public:
    // The latest message box's text after `action`, or "" when it showed none.
    QString boxAfter(const std::function<void()>& action) {
        const qsizetype before = harness.boxes().size();
        action();
        return harness.boxes().size() > before ? harness.boxes().last().text : QString();
    }

protected:
    void setControls(const QByteArray& line) {
        ASSERT_TRUE(writeEngineFile(device.dir(), QStringLiteral("control.ini"),
                                    line + "\n#" + QByteArray(++m_controlWrites, '.') + '\n'));
    }
    void begin(Fault fault) {
        switch (fault) {
        case Fault::Stopped:
            engine.pause();
            break;
        case Fault::Killed:
            engine.kill();
            break;
        case Fault::Restarted:
            ASSERT_EQ(engine.stop(), 0);
            ASSERT_TRUE(engine.start(device.dir()));
            break;
        case Fault::Slowed:
            setControls("delay_ms = " + QByteArray::number(kShortMs + 2000));
            break;
        case Fault::AbsentAtStart:
            break;
        }
    }
    void end(Fault fault) {
        switch (fault) {
        case Fault::Stopped:
            engine.resume();
            break;
        case Fault::Killed:
        case Fault::AbsentAtStart:
            ASSERT_TRUE(engine.start(device.dir()));
            break;
        case Fault::Restarted:
            break;
        case Fault::Slowed:
            setControls("delay_ms = 0");
            break;
        }
    }
    static QString notice(Dialog& d) {
        const QLabel* label = platform::ui::shownStandingNotice(d);
        return label ? label->text() : QString();
    }

    EngineProcess engine{QStringLiteral(QMT_ENGINE_PATH)};
    int m_controlWrites = 0;
};

const QString kDash = QStringLiteral("-");

// Runs the UI thread's events until the screen's workers have ended and what they posted is carried out.
bool workersDone(Dialog& d) {
    const bool done = ScreenHarness::pumpUntil([&] { return d.runningWorkers() == 0; }, kRecoverMs);
    QCoreApplication::processEvents();
    return done;
}

const ScreenCase kScreens[] = {
    {"information", CInfoDlg::IDD, [] { return std::make_unique<CInfoDlg>(); }, 1034,
     [](PrinterLinkScreenTest&, Dialog& d) {
         EXPECT_TRUE(workersDone(d));
         return d.control(1037).text();
     },
     [](Shown s) {
         return s == Shown::Printer  ? QStringLiteral("Labels printed: 1234")
                : s == Shown::Failed ? QStringLiteral("Labels printed: -")
                                     : QStringLiteral("Labels printed: 10");
     }},
    {"sensor readout", CSensorReadDlg::IDD, [] { return std::make_unique<CSensorReadDlg>(); }, 1034,
     [](PrinterLinkScreenTest&, Dialog& d) {
         EXPECT_TRUE(ScreenHarness::press(d, 1002));
         return d.control(1056).text();
     },
     [](Shown s) {
         return s == Shown::Printer  ? QStringLiteral("25.00\u00B0C")
                : s == Shown::Failed ? kDash
                                     : QStringLiteral("0.00\u00B0C");
     }},
    {"keyboard layout", CKeyboardLayoutDlg::IDD, [] { return std::make_unique<CKeyboardLayoutDlg>(); }, 1034,
     [](PrinterLinkScreenTest& t, Dialog& d) {
         return t.boxAfter([&] { EXPECT_TRUE(ScreenHarness::press(d, 1070)); });
     },
     [](Shown s) { return s == Shown::Printer ? QString() : text(1604); }},
    {"geometry calibration", CPEBCalibrateDlg::IDD, [] { return std::make_unique<CPEBCalibrateDlg>(); }, 1043,
     [](PrinterLinkScreenTest& t, Dialog& d) {
         EXPECT_TRUE(workersDone(d));
         // The stand-in's record changes with each send: whether a value shows, not which.
         const QString first = d.control(1029).text() == kDash ? kDash : QStringLiteral("value");
         EXPECT_TRUE(ScreenHarness::press(d, 1069)); // the defaults: 0 without a settings file
         return first + u'|' + t.boxAfter([&] { EXPECT_TRUE(ScreenHarness::press(d, 1036)); });
     },
     [](Shown s) {
         return s == Shown::Printer  ? QStringLiteral("value|") + text(1111)
                : s == Shown::Failed ? QStringLiteral("-|") + text(1605)
                                     : QStringLiteral("value|") + text(1605);
     }},
    {"test print", CPrintDlg::IDD,
     [] {
         auto print = std::make_unique<CPrintDlg>();
         print->SetPauses({50, 100, 10});
         return print;
     },
     1034,
     [](PrinterLinkScreenTest& t, Dialog& d) {
         return t.boxAfter([&] { EXPECT_TRUE(ScreenHarness::press(d, 1075)); });
     },
     [](Shown s) { return s == Shown::Printer ? QString() : text(1603); }},
};

TEST_P(PrinterLinkScreenTest, ShowsTheFaultRecoversAndKeepsTheUiThreadGoing) {
    const ScreenCase& screen = kScreens[std::get<0>(GetParam())];
    const Fault fault = std::get<1>(GetParam());
    if (fault != Fault::AbsentAtStart) {
        ASSERT_TRUE(engine.start(device.dir()));
    }
    CEPrinter::Create();
    begin(fault);
    const Shown during = fault == Fault::AbsentAtStart ? Shown::Emulated : Shown::Failed;
    const QString duringNotice = text(during == Shown::Emulated ? 1600 : 1601);

    UiGapMeter gaps;
    // Uses the screen once as a technician would, from its opening to its Back; what it showed then.
    struct Use {
        QString shown;
        QString notice;
        qint64 ms = 0;
    };
    const auto use = [&] {
        Use result;
        std::unique_ptr<Dialog> dialog = screen.make();
        harness.whenOpened(screen.templateId, [&](Dialog& d) {
            QElapsedTimer used;
            used.start();
            result.shown = screen.useAndRead(*this, d);
            result.ms = used.elapsed();
            result.notice = notice(d);
            EXPECT_TRUE(ScreenHarness::press(d, screen.back));
        });
        EXPECT_EQ(dialog->runModal(), platform::ui::kIdCancel);
        return result;
    };
    const Use first = use();
    EXPECT_EQ(first.shown, screen.expected(during));
    EXPECT_EQ(first.notice, duringNotice);
    const qint64 faultMs = first.ms;

    // The fault ends: a later use shows the printer's values again, with no notice.
    end(fault);
    const QDeadlineTimer deadline(kRecoverMs);
    bool recovered = false;
    while (!recovered && !deadline.hasExpired()) {
        const Use again = use();
        recovered = again.shown == screen.expected(Shown::Printer) && again.notice.isEmpty();
        if (!recovered)
            ScreenHarness::pumpUntil([] { return false; }, 100);
    }
    EXPECT_TRUE(recovered) << "the screen shows the printer's values again, with no notice";
    EXPECT_LT(gaps.longestMs(), kUiGapBoundMs) << "the UI thread stopped processing its events";
    RecordProperty("fault_ms", static_cast<int>(faultMs));
    RecordProperty("ui_gap_ms", static_cast<int>(gaps.longestMs()));
    std::printf("link %s x %s: first use %lld ms, longest UI gap %lld ms\n", faultName(fault), screen.name,
                static_cast<long long>(faultMs), static_cast<long long>(gaps.longestMs()));
}

INSTANTIATE_TEST_SUITE_P(FaultByScreen, PrinterLinkScreenTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kScreens))),
                                            ::testing::Values(Fault::Stopped, Fault::Killed, Fault::Restarted,
                                                              Fault::Slowed, Fault::AbsentAtStart)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Fault>>& suite) {
                             QString name = QString::fromLatin1(kScreens[std::get<0>(suite.param)].name) +
                                            u'_' + QString::fromLatin1(faultName(std::get<1>(suite.param)));
                             name.replace(u' ', u'_');
                             return name.toStdString();
                         });

// The main menu makes the facade: it is on show at once, whatever the driver does, and says so.
TEST_F(PrinterLinkScreenTest, TheMainMenuOpensAtOnceWithAStoppedPrinterAndSaysItDoesNotAnswer) {
    ASSERT_TRUE(engine.start(device.dir()));
    engine.pause();
    UiGapMeter gaps;
    CMainMenuDlg menu;
    QString shownNotice;
    harness.whenOpened(CMainMenuDlg::IDD, [&](Dialog& d) {
        shownNotice = notice(d);
        EXPECT_TRUE(ScreenHarness::press(d, 1034));
    });
    EXPECT_EQ(menu.runModal(), platform::ui::kIdCancel);
    EXPECT_EQ(shownNotice, text(1601));
    EXPECT_LT(gaps.longestMs(), kUiGapBoundMs) << "the UI thread stopped processing its events";
    engine.resume();
}

} // namespace

namespace {

// Back during a wait on the driver is taken once the request has run out: the screen then closes as its
// Back does and shows nothing of the read.
TEST_F(PrinterLinkScreenTest, BackDuringAWaitClosesTheScreenOnceTheRequestHasRunOut) {
    ASSERT_TRUE(engine.start(device.dir()));
    CEPrinter::Create();
    engine.pause();
    UiGapMeter gaps;
    CSensorReadDlg readout;
    bool backTaken = false;
    QString temperature;
    harness.whenOpened(CSensorReadDlg::IDD, [&](Dialog& d) {
        QTimer::singleShot(kShortMs / 4, [&] { backTaken = ScreenHarness::press(d, 1034); });
        EXPECT_TRUE(ScreenHarness::press(d, 1002));
        temperature = d.control(1056).text();
    });
    EXPECT_EQ(readout.runModal(), platform::ui::kIdCancel);
    EXPECT_TRUE(backTaken) << "Back stays pressable during the wait";
    EXPECT_NE(temperature, kDash) << "a screen that closes shows nothing of the read";
    EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
    EXPECT_LT(gaps.longestMs(), kUiGapBoundMs) << "the UI thread stopped processing its events";
    engine.resume();
}

} // namespace
