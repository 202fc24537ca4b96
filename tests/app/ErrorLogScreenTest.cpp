// The error log screen: the lines of byte strings as the list shows them, the jumps and the touch
// scrolling, the status while the log is read and after, back while a huge log is still being read,
// and a log cut short or replaced under the reading worker; the search: its matches and their count in
// any letter case, its matches appearing while it goes on, a new text stopping the search before, back
// during a search, the on-screen keyboard and the printer's keyboard.
#include "ScreenTest.h"
#include "app/CErrorLogDlg.h"
#include "app/CMainMenuDlg.h"
#include "controls/t135.h"
#include "platform/core/ResourceSource.h"
#include "service/ErrorLogSearch.h"
#include "support/ErrorLogReference.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScroller>
#include <QTableView>
#include <cstdio>
#include <optional>

using platform::ui::Dialog;

namespace {

using namespace controls::t135; // the screen's controls

const QString kLog = QStringLiteral("store/Error_Log.txt");

QStringList listed(Dialog& d, int id = kList) {
    const platform::ui::Control list = d.control(id);
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines << list.itemText(i);
    return lines;
}

QTableView* view(Dialog& d, int id = kList) {
    return qobject_cast<QTableView*>(d.control(id).widget());
}

// The lines of `log` that hold `text` as the search must find them: the viewer's lines, case-folded.
QStringList matchingLines(const QByteArray& log, const QString& text) {
    QStringList lines;
    for (const QString& line : referenceErrorLogLines(log))
        if (line.toCaseFolded().contains(text.toCaseFolded()))
            lines << line;
    return lines;
}

// The character key that types `c` on the keyboard's page that shows now; 0 when none does.
int keyFor(Dialog& d, QChar c) {
    for (int id = kFirstCharacterKey; id <= kLastCharacterKey; ++id)
        if (d.control(id).text() == QString(c))
            return id;
    return 0;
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

// Numbered lines up to the end of the search's first chunk, with lines that hold "cutter" and "über" in
// other letter cases and spellings among them (Windows-1252 letters, a carriage return inside a word),
// then a line with "Boundary" from 3 bytes before the chunk's end to 5 bytes after it, then more lines.
QByteArray searchedLog() {
    const char* const kSpecial[] = {"Cutter jam",       "XY CUTTER re-homed", "cUtTeR", "cu\rtTER x",
                                    "\334ber 61 \260C", // Über 61 °C
                                    "\374ber",          // über
                                    "Temp\xE9rature",   "TEMP\xC9RATURE",     "\x9F"};
    const qint64 chunk = ErrorLogSearch::Tuning{}.readBytes;
    QByteArray log;
    for (int i = 0; log.size() < chunk - 200; ++i) {
        log += numberedLine(i).toLatin1();
        if (i % 40 == 0)
            log += QByteArray("  ") + kSpecial[(i / 40) % std::size(kSpecial)];
        log += i % 3 ? "\r\n" : "\n";
    }
    log += QByteArray(chunk - 3 - log.size(), 'x') + "Boundary\n";
    return log + numberedLog(100);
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

TEST_F(ErrorLogScreenTest, TheStatusAndTheMatchesFitInEveryLanguage) {
    QFile::remove(logPath());
    const std::pair<int, QString (*)(qint64, bool)> counts[] = {{kStatus, &CErrorLogDlg::StatusText},
                                                                {kMatchesStatus, &CErrorLogDlg::MatchesText}};
    for (const char* prefix : {"EN_", "DE_", "JA_"}) {
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix));
        whenRead([&](Dialog& d) {
            for (const auto& [id, countText] : counts) {
                auto* label = qobject_cast<QLabel*>(d.control(id).widget());
                ASSERT_NE(label, nullptr);
                for (bool goingOn : {true, false}) {
                    const QString text = countText(999'999'999, goingOn);
                    EXPECT_TRUE(text.contains("999999999")) << prefix << ' ' << text.toStdString();
                    const QFontMetrics metrics(label->font());
                    const QStringList lines = text.split(u'\n');
                    for (const QString& line : lines)
                        EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width())
                            << prefix << ' ' << line.toStdString();
                    EXPECT_LE(lines.size() * metrics.lineSpacing(), label->contentsRect().height()) << prefix;
                }
            }
        });
    }
}

TEST_F(ErrorLogScreenTest, TheSearchShowsTheLinesThatHoldTheTextInAnyLetterCase) {
    const QByteArray log = searchedLog();
    writeLog(log);
    const QString texts[] = {"cutter",
                             "CUTTER",
                             QStringLiteral("\u00FC"),
                             QStringLiteral("\u00DCBER 61 \u00B0c"),
                             QStringLiteral("temp\u00C9r"),
                             QStringLiteral("\u00FF"),
                             "boundary",
                             "line 4",
                             "nowhere"};
    // What the texts find: every case and spelling.
    for (const char* spelling : {"Cutter jam", "XY CUTTER re-homed", "cUtTeR", "cutTER x"})
        EXPECT_TRUE(matchingLines(log, "cutter").join(u'\n').contains(QLatin1String(spelling) + u'\n'))
            << spelling;
    EXPECT_GT(matchingLines(log, QStringLiteral("\u00FF")).size(), 0);
    EXPECT_EQ(matchingLines(log, "boundary").size(), 1);
    whenRead([&](Dialog& d) {
        const QStringList all = listed(d);
        EXPECT_FALSE(d.control(kShowAllButton).isEnabled()) << "the whole log shows already";
        EXPECT_EQ(d.control(kMatchesStatus).text(), "");
        for (const QString& text : texts) {
            ScreenHarness::paste(d, kSearchField, text);
            ASSERT_TRUE(d.waitForWorkers(kCheckMs));
            const QStringList expected = matchingLines(log, text);
            EXPECT_EQ(listed(d, kMatchList), expected) << text.toStdString();
            EXPECT_EQ(d.control(kMatchesStatus).text(), CErrorLogDlg::MatchesText(expected.size(), false));
            EXPECT_TRUE(d.control(kMatchList).isVisible());
            EXPECT_FALSE(d.control(kList).isVisible());
            EXPECT_TRUE(d.control(kShowAllButton).isEnabled());
            EXPECT_EQ(d.control(kList).count(), all.size()) << "the whole log stays as it is";
        }

        // The jumps reach both ends of the matches.
        ScreenHarness::paste(d, kSearchField, "line 4");
        ASSERT_TRUE(d.waitForWorkers(kCheckMs));
        QTableView* matches = view(d, kMatchList);
        const int last = d.control(kMatchList).count() - 1;
        ASSERT_GT(last, 100);
        EXPECT_TRUE(ScreenHarness::press(d, kEndButton));
        EXPECT_EQ(matches->rowAt(matches->viewport()->height() - 1), last);
        EXPECT_TRUE(ScreenHarness::press(d, kStartButton));
        EXPECT_EQ(matches->rowAt(0), 0);

        // An empty field, and Show all, show the whole log again.
        for (const bool showAll : {false, true}) {
            if (showAll)
                EXPECT_TRUE(ScreenHarness::press(d, kShowAllButton));
            else
                ScreenHarness::paste(d, kSearchField, "");
            EXPECT_EQ(d.control(kSearchField).text(), "");
            EXPECT_TRUE(d.control(kList).isVisible()) << showAll;
            EXPECT_FALSE(d.control(kMatchList).isVisible()) << showAll;
            EXPECT_EQ(d.control(kMatchesStatus).text(), "") << showAll;
            EXPECT_FALSE(d.control(kShowAllButton).isEnabled()) << showAll;
            EXPECT_EQ(listed(d), all) << showAll;
            ScreenHarness::paste(d, kSearchField, "x");
        }
    });
}

TEST_F(ErrorLogScreenTest, MatchesAppearWhileTheSearchGoesOnAndANewTextStopsTheOneBefore) {
    whileReading([](Dialog& d) {
        // The log is read for far longer than the test runs, and the search follows it.
        ScreenHarness::paste(d, kSearchField, "LINE 99");
        const int head = 1 + 10 + 100; // lines 99, 990 to 999 and 9900 to 9999 of the numbered lines
        ASSERT_TRUE(ScreenHarness::pumpUntil([&] { return d.control(kMatchList).count() == head; }));
        EXPECT_EQ(d.control(kMatchList).itemText(0), numberedLine(99));
        EXPECT_EQ(d.control(kMatchesStatus).text(), CErrorLogDlg::MatchesText(head, true));
        EXPECT_EQ(d.runningWorkers(), 2) << "the reading and the search";

        ScreenHarness::paste(d, kSearchField, "e123 ");
        EXPECT_TRUE(ScreenHarness::pumpUntil([&] { return d.runningWorkers() == 2; }))
            << "the search for the text before has stopped";
        const int found = kHeadLines / 1000; // lines 123, 1123, ... 9123
        ASSERT_TRUE(ScreenHarness::pumpUntil([&] { return d.control(kMatchList).count() == found; }));
        EXPECT_EQ(d.control(kMatchList).itemText(found - 1), numberedLine(9123));
        EXPECT_EQ(d.control(kMatchesStatus).text(), CErrorLogDlg::MatchesText(found, true));
    });
    // Back while the search goes on: the close stops both workers at once.
    EXPECT_LT(closing.elapsed(), platform::ui::kWorkerCloseBoundMs);
}

TEST_F(ErrorLogScreenTest, TheOnScreenKeyboardTypesIntoTheFieldWhileItHasTheFocus) {
    writeLog("\xDC"
             "ber 61 \xB0"
             "C\nUBER\n\xFC"
             "ber\ncut\n");
    whenRead([](Dialog& d) {
        ASSERT_TRUE(ScreenHarness::pumpUntil([&] { return d.window()->isActiveWindow(); }));
        EXPECT_FALSE(d.control(kSearchField).hasFocus()) << "the list has the focus at opening";
        EXPECT_FALSE(d.control(kDoneKey).isVisible());
        d.control(kSearchField).setFocus();
        EXPECT_TRUE(d.control(kDoneKey).isVisible()) << "the keyboard shows while the field has the focus";
        EXPECT_FALSE(d.control(kList).isVisible()) << "over the list";
        EXPECT_FALSE(d.control(kBackButton).isVisible()) << "and the buttons below it";
        EXPECT_TRUE(d.control(kMatchesStatus).isVisible()) << "the count stays in sight";

        const auto type = [&](const QString& text) {
            for (const QChar c : text)
                ASSERT_TRUE(ScreenHarness::press(d, c == u' ' ? kSpaceKey : keyFor(d, c)))
                    << QString(c).toStdString();
        };
        type("UB ");
        EXPECT_EQ(d.control(kSearchField).text(), "UB ");
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(ScreenHarness::press(d, kBackspaceKey));
        EXPECT_EQ(d.control(kSearchField).text(), "");
        EXPECT_EQ(keyFor(d, u'\u00DC'), 0);
        EXPECT_EQ(d.control(kPageKey).text(), QStringLiteral("\u00C4\u00D6\u00DC")) << "the page it turns to";
        EXPECT_TRUE(ScreenHarness::press(d, kPageKey));
        EXPECT_EQ(keyFor(d, u'B'), 0) << "the second page holds the accented letters";
        EXPECT_EQ(d.control(kPageKey).text(), "ABC");
        type(QStringLiteral("\u00DC"));
        EXPECT_TRUE(ScreenHarness::press(d, kPageKey));
        type("BER");
        EXPECT_EQ(d.control(kSearchField).text(), QStringLiteral("\u00DCBER"));
        EXPECT_TRUE(d.control(kSearchField).hasFocus()) << "the keys take no focus";
        ASSERT_TRUE(d.waitForWorkers(kCheckMs));
        EXPECT_EQ(listed(d, kMatchList),
                  (QStringList{QStringLiteral("\u00DCber 61 \u00B0C"), QStringLiteral("\u00FCber")}));
        EXPECT_EQ(d.control(kMatchesStatus).text(), CErrorLogDlg::MatchesText(2, false));

        EXPECT_TRUE(ScreenHarness::press(d, kDoneKey));
        EXPECT_FALSE(d.control(kDoneKey).isVisible());
        EXPECT_TRUE(d.control(kMatchList).isVisible());
        EXPECT_TRUE(d.control(kMatchList).hasFocus());

        // The printer's keyboard types into the field once it has the focus.
        d.control(kSearchField).setFocus();
        for (const char* key : {" ", "6"}) {
            QKeyEvent press(QEvent::KeyPress, key[0] == ' ' ? Qt::Key_Space : Qt::Key_6, Qt::NoModifier, key);
            QApplication::sendEvent(d.control(kSearchField).widget(), &press);
        }
        EXPECT_EQ(d.control(kSearchField).text(), QStringLiteral("\u00DCBER 6"));
        ASSERT_TRUE(d.waitForWorkers(kCheckMs));
        EXPECT_EQ(listed(d, kMatchList), QStringList{QStringLiteral("\u00DCber 61 \u00B0C")});
        EXPECT_TRUE(ScreenHarness::press(d, kDoneKey));
    });
}

// The letters as the language's keyboard lays them out; nothing the English pages type is lost.
TEST_F(ErrorLogScreenTest, TheKeyboardFollowsTheLanguage) {
    QFile::remove(logPath());
    struct Language {
        const char* prefix;
        QStringList rows;    // page 1's four rows, then page 2's
        QStringList pageKey; // on page 1, then on page 2
    };
    const QStringList qwerty = {"1234567890", "QWERTYUIOP", "ASDFGHJKL-", "ZXCVBNM.:/",
                                "1234567890", "ÄÖÜßÉÈÊÀÂÇ", "ÁÍÓÚÑÅØÆŒÔ", "()_#%+=,°€"};
    const Language languages[] = {
        {"EN_", qwerty, {"ÄÖÜ", "ABC"}},
        {"DE_",
         {"1234567890", "QWERTZUIOP", "ASDFGHJKLÖ", "YXCVBNMÄÜß", "1234567890", "-.:/ÉÈÊÀÂÇ", "ÁÍÓÚÑÅØÆŒÔ",
          "()_#%+=,°€"},
         {"-.:/", "ABC"}},
        {"JA_", qwerty, {"ÄÖÜ", "ABC"}},
    };
    const QString everyEnglishKey = qwerty.join(QString());
    for (const Language& language : languages) {
        SCOPED_TRACE(language.prefix);
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), language.prefix));
        whenRead([&](Dialog& d) {
            ASSERT_TRUE(ScreenHarness::pumpUntil([&] { return d.window()->isActiveWindow(); }));
            d.control(kSearchField).setFocus();
            QStringList rows;
            QStringList pageKey;
            for (int page = 0; page < 2; ++page) {
                for (int row = 0; row < 4; ++row) {
                    QString keys;
                    for (int column = 0; column < 10; ++column)
                        keys += d.control(kFirstCharacterKey + 10 * row + column).text();
                    rows << keys;
                }
                pageKey << d.control(kPageKey).text();
                EXPECT_TRUE(ScreenHarness::press(d, kPageKey));
            }
            EXPECT_EQ(rows, language.rows);
            EXPECT_EQ(pageKey, language.pageKey);
            const QString all = rows.join(QString());
            for (QChar c : everyEnglishKey)
                EXPECT_TRUE(all.contains(c)) << QString(c).toStdString() << " can be typed";
            // A German letter on the first page types as any other.
            const int key = keyFor(d, QChar(u'Z'));
            ASSERT_NE(key, 0);
            EXPECT_TRUE(ScreenHarness::press(d, key));
            EXPECT_EQ(d.control(kSearchField).text(), "Z");
            EXPECT_TRUE(ScreenHarness::press(d, kDoneKey));
        });
    }
}

TEST_F(ErrorLogScreenTest, TheKeyboardFitsInEveryLanguage) {
    QFile::remove(logPath());
    for (const char* prefix : {"EN_", "DE_", "JA_"}) {
        ASSERT_TRUE(harness.useLanguage(ScreenHarness::appLibraryFolder(), prefix));
        whenRead([&](Dialog& d) {
            ASSERT_TRUE(ScreenHarness::pumpUntil([&] { return d.window()->isActiveWindow(); }));
            d.control(kSearchField).setFocus();
            for (int page = 0; page < 2; ++page) {
                for (int id = kFirstCharacterKey; id <= kDoneKey; ++id) {
                    auto* key = qobject_cast<QPushButton*>(d.control(id).widget());
                    ASSERT_NE(key, nullptr) << id;
                    EXPECT_TRUE(key->isVisible()) << prefix << ' ' << id;
                    EXPECT_GE(key->width(), 48) << prefix << ' ' << id;
                    EXPECT_GE(key->height(), 48) << prefix << ' ' << id;
                    EXPECT_LE(key->sizeHint().width(), key->width())
                        << prefix << ' ' << key->text().toStdString();
                    const QRect placed(key->mapTo(d.window(), QPoint(0, 0)), key->size());
                    EXPECT_TRUE(d.window()->rect().contains(placed)) << prefix << ' ' << id;
                }
                EXPECT_TRUE(ScreenHarness::press(d, kPageKey));
            }
            EXPECT_TRUE(ScreenHarness::press(d, kDoneKey));
        });
    }
}

} // namespace
