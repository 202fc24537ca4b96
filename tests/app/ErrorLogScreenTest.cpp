// The error log screen: the lines of byte strings as the list shows them, the jumps and the touch
// scrolling, the status while the log is read and after, back while a huge log is still being read,
// and a log cut short or replaced under the reading worker.
#include "ScreenTest.h"
#include "app/CErrorLogDlg.h"
#include "app/CMainMenuDlg.h"
#include "platform/core/ResourceSource.h"
#include "support/ErrorLogReference.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QScroller>
#include <QTableView>
#include <cstdio>
#include <optional>

using platform::ui::Dialog;

namespace {

const QString kLog = QStringLiteral("store/Error_Log.txt");
constexpr int kList = 1011;
constexpr int kStartButton = 1012;
constexpr int kEndButton = 1013;
constexpr int kStatus = 1014;
constexpr int kBackButton = 1034;

QStringList listed(Dialog& d) {
    const platform::ui::Control list = d.control(kList);
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines << list.itemText(i);
    return lines;
}

QTableView* view(Dialog& d) {
    return qobject_cast<QTableView*>(d.control(kList).widget());
}

// Line `i` of numberedLog(): "2026-01-01 00:00:00  E000  line 0" and so on.
QString numberedLine(int i) {
    return QStringLiteral("2026-01-%1 %2:00:00  E%3  line %4")
        .arg(1 + i % 28, 2, 10, QChar(u'0'))
        .arg(i % 24, 2, 10, QChar(u'0'))
        .arg(i % 1000, 3, 10, QChar(u'0'))
        .arg(i);
}

// The first `count` numbered lines, LF-ended.
QByteArray numberedLog(int count) {
    QByteArray log;
    for (int i = 0; i < count; ++i)
        log += numberedLine(i).toLatin1() + '\n';
    return log;
}

class ErrorLogScreenTest : public ScreenTest {
protected:
    void writeLog(const QByteArray& bytes) const { device.writeFile(kLog, bytes); }
    QString logPath() const { return device.host(kLog); }

    // A log whose reading takes far longer than any test waits: the lines of numberedLog(kHeadLines),
    // then a hole of zero bytes up to 64 GiB (a sparse file, so it takes no room), read like any bytes.
    void writeHugeLog() const {
        writeLog(numberedLog(kHeadLines));
        ASSERT_TRUE(QFile::resize(logPath(), qint64{64} << 30));
    }

    // Opens the screen, runs `check` on it once its worker has read the whole log, and closes it with
    // its back button.
    void whenRead(std::function<void(Dialog&)> check) {
        CErrorLogDlg dlg;
        harness.whenOpened(CErrorLogDlg::IDD, [&](Dialog& d) {
            ASSERT_TRUE(d.waitForWorkers(kCheckMs));
            check(d);
            EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
        });
        EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
    }

    // Opens the screen on writeHugeLog(), runs `during` once its first lines show while the worker still
    // reads, jumps to the end and paints the rows there, and closes the screen with its back button;
    // `closing` starts at the press.
    void whileReading(std::function<void(Dialog&)> during) {
        writeHugeLog();
        CErrorLogDlg dlg;
        harness.whenOpened(CErrorLogDlg::IDD, [&](Dialog& d) {
            ASSERT_TRUE(ScreenHarness::pumpUntil([&] { return d.control(kList).count() >= kHeadLines; }));
            during(d);
            EXPECT_TRUE(ScreenHarness::press(d, kEndButton));
            d.window()->grab();
            closing.start();
            EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
        });
        EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
    }

    static constexpr int kHeadLines = 10000;
    QElapsedTimer closing;
};

TEST_F(ErrorLogScreenTest, ListsTheLinesOfTheLogAsTheyStand) {
    struct Case {
        const char* what;
        std::optional<QByteArray> bytes; // none: no log at all
        QStringList lines;
    };
    const Case cases[] = {
        {"lines ended by a line feed", "first\nsecond\nthird\n", {"first", "second", "third"}},
        {"a last line without a line feed is not listed", "first\nsecond", {"first"}},
        {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
        {"a carriage return inside a line is dropped too", "a\rb\r\n", {"ab"}},
        {"empty lines are empty entries", "\n\nx\r\n\r\n\n", {"", "", "x", "", ""}},
        {"an empty log", "", {}},
        {"no log", std::nullopt, {}},
        {"bytes above 127 in Windows-1252",
         "61 \xB0"
         "C \xFC\x80\n\xE9\x9F\xFF\n",
         {QStringLiteral("61 \u00B0C \u00FC\u20AC"), QStringLiteral("\u00E9\u0178\u00FF")}},
    };
    for (const Case& c : cases) {
        QFile::remove(logPath());
        if (c.bytes) {
            writeLog(*c.bytes);
            ASSERT_EQ(referenceErrorLogLines(*c.bytes), c.lines) << c.what;
        }
        whenRead([&](Dialog& d) {
            EXPECT_EQ(listed(d), c.lines) << c.what;
            EXPECT_EQ(d.control(kStatus).text(), CErrorLogDlg::StatusText(c.lines.size(), false)) << c.what;
        });
    }
    EXPECT_TRUE(harness.boxes().isEmpty()) << "a missing or empty log says nothing";
}

TEST_F(ErrorLogScreenTest, TheNewestLinesAreAtTheEndAndTheJumpsReachBothEnds) {
    const QByteArray log = numberedLog(5000);
    writeLog(log);
    whenRead([&](Dialog& d) {
        QTableView* table = view(d);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(d.control(kList).count(), 5000);
        EXPECT_EQ(d.control(kList).itemText(4999), referenceErrorLogLines(log).last());
        EXPECT_TRUE(QScroller::hasScroller(table->viewport())) << "kinetic scrolling by touch";
        for (int id : {kStartButton, kEndButton, kBackButton}) {
            const QWidget* button = d.control(id).widget();
            EXPECT_GE(button->height(), 48) << id;
            EXPECT_GE(button->width(), 48) << id;
        }
        EXPECT_EQ(table->rowAt(0), 0) << "the list opens at its start";
        EXPECT_TRUE(ScreenHarness::press(d, kEndButton));
        EXPECT_EQ(table->rowAt(table->viewport()->height() - 1), 4999);
        EXPECT_TRUE(ScreenHarness::press(d, kStartButton));
        EXPECT_EQ(table->rowAt(0), 0);
    });
}

TEST_F(ErrorLogScreenTest, TheMenuOpensItAndEachOpeningReadsTheLogAgain) {
    CMainMenuDlg menu;
    harness.whenOpened(CMainMenuDlg::IDD, [&](Dialog& m) {
        writeLog("one\n");
        harness.whenOpened(CErrorLogDlg::IDD, [](Dialog& d) {
            ASSERT_TRUE(d.waitForWorkers(kCheckMs));
            EXPECT_EQ(listed(d), QStringList{"one"});
            EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
        });
        EXPECT_TRUE(ScreenHarness::press(m, 1098));
        writeLog("two\nthree\n");
        harness.whenOpened(CErrorLogDlg::IDD, [](Dialog& d) {
            ASSERT_TRUE(d.waitForWorkers(kCheckMs));
            EXPECT_EQ(listed(d), (QStringList{"two", "three"}));
            EXPECT_TRUE(ScreenHarness::press(d, kBackButton));
        });
        EXPECT_TRUE(ScreenHarness::press(m, 1098));
        m.endDialog(platform::ui::kIdCancel);
    });
    menu.runModal();
    EXPECT_EQ(harness.openedScreens(), (QList<unsigned>{139, 135, 135}));
}

TEST_F(ErrorLogScreenTest, BackWhileAHugeLogIsStillReadClosesPromptly) {
    whileReading([](Dialog& d) {
        EXPECT_EQ(d.control(kList).itemText(0), numberedLine(0));
        EXPECT_EQ(d.control(kStatus).text(), CErrorLogDlg::StatusText(kHeadLines, true))
            << "the rows show, and the status says the reading goes on";
    });
    // Reading the rest would take many seconds; the close stops the worker after the chunk at hand.
    EXPECT_LT(closing.elapsed(), platform::ui::kWorkerCloseBoundMs);
}

TEST_F(ErrorLogScreenTest, ALogCutShortWhileReadEndsTheListingWithoutACrash) {
    whileReading([this](Dialog& d) {
        ASSERT_TRUE(QFile::resize(logPath(), numberedLine(0).size() + 1)); // the first line alone
        ASSERT_TRUE(d.waitForWorkers(kCheckMs)) << "the worker ends where the log now ends";
        const int rows = d.control(kList).count();
        EXPECT_GE(rows, kHeadLines);
        EXPECT_EQ(d.control(kStatus).text(), CErrorLogDlg::StatusText(rows, false));
        // The rows whose bytes are gone read empty, wherever the list shows them.
        EXPECT_EQ(d.control(kList).itemText(0), numberedLine(0));
        EXPECT_EQ(d.control(kList).itemText(1), "");
        EXPECT_EQ(d.control(kList).itemText(rows - 1), "");
    });
}

TEST_F(ErrorLogScreenTest, ALogReplacedWhileReadIsReadOnFromTheOpenFile) {
    whileReading([this](Dialog& d) {
        const QString fresh = device.host(QStringLiteral("store/fresh.txt"));
        QFile file(fresh);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a new log\n");
        file.close();
        ASSERT_EQ(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(logPath()).constData()),
                  0);
        EXPECT_EQ(d.control(kList).itemText(kHeadLines - 1), numberedLine(kHeadLines - 1));
        EXPECT_EQ(d.control(kStatus).text(), CErrorLogDlg::StatusText(kHeadLines, true));
    });
}

TEST_F(ErrorLogScreenTest, TheStatusFitsInEveryLanguage) {
    QFile::remove(logPath());
    for (const char* prefix : {"EN_", "DE_", "JA_"}) {
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix));
        whenRead([&](Dialog& d) {
            auto* status = qobject_cast<QLabel*>(d.control(kStatus).widget());
            ASSERT_NE(status, nullptr);
            for (bool reading : {true, false}) {
                const QString text = CErrorLogDlg::StatusText(999'999'999, reading);
                EXPECT_TRUE(text.contains("999999999")) << prefix << ' ' << text.toStdString();
                const QFontMetrics metrics(status->font());
                const QStringList lines = text.split(u'\n');
                for (const QString& line : lines)
                    EXPECT_LE(metrics.horizontalAdvance(line), status->contentsRect().width())
                        << prefix << ' ' << line.toStdString();
                EXPECT_LE(lines.size() * metrics.lineSpacing(), status->contentsRect().height()) << prefix;
            }
        });
    }
}

} // namespace
