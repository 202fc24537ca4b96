// The calibration history through the screens, against the stand-in: an entry for each record sent and
// for nothing else, the source and the values before and after of each, the history screen's list and
// its load into the calibration screen's fields, the rollback through the usual check, damaged and
// over-long history files, and the bound.
#include "GeometryCalibrationFixture.h"
#include "controls/t143.h"
#include "diagnostics/CCalibrationHistoryDlg.h"
#include "service/CalibrationHistory.h"

#include <QDialog>
#include <QListWidget>
#include <QScroller>

using platform::ui::Dialog;

namespace {

using namespace controls::t143; // the screen's controls

constexpr unsigned kNoEntries = 1437;

using Source = CalibrationSource;

// The path is relative to the root of the temporary device, the form writeFile, readFile, makeDir
// and host take.
const QString kHistoryFile = QStringLiteral("store/Calibration_History.txt");

// Three earlier entries, all within the demo's tolerances.
CalibrationHistoryEntry earlier(int n) {
    // The number moves both the day and every value, so entries stay distinct. earlier(3) is
    // 2024-04-04 09:30 with 118 1443 2203 293 48 before and 123 1453 2213 303 51 after. Keep n at
    // 4 or below: n = 5 would make the rocker value 53, past the band of 48 plus or minus 4, and a
    // rollback to it would be refused.
    const auto v = static_cast<quint32>(n);
    return {QDateTime(QDate(2024, 4, 1 + n), QTime(9, 30), Qt::OffsetFromUTC, 3600),
            Source::Typed,
            {115 + v, 1440 + v, 2200 + v, 290 + v, 45 + v},
            {120 + v, 1450 + v, 2210 + v, 300 + v, 48 + v}};
}
// Oldest first, the order of the file and of ReadCalibrationHistory; the screen lists them the
// other way round, so row 0 is kEarlier[2].
const QList<CalibrationHistoryEntry> kEarlier = {earlier(1), earlier(2), earlier(3)};

// The extra lines go ahead of the entries and must bring their own CR LF, or the last of them
// would run into the first entry.
QByteArray historyFile(const QList<CalibrationHistoryEntry>& entries, const QString& extraLines = {}) {
    QString text = extraLines;
    for (const CalibrationHistoryEntry& e : entries)
        text += FormatCalibrationHistoryLine(e) + QStringLiteral("\r\n");
    return utf16le(text);
}

class CalibrationHistoryScreenTest : public GeometryCalibrationTest {
protected:
    // The base comes first, since it sets the language library the screens and text() draw on. The
    // settings supply the tolerances that let the sends in these tests pass, and the folder is
    // there even for a test that puts no file in it.
    void SetUp() override {
        GeometryCalibrationTest::SetUp();
        device.makeDir(QStringLiteral("store"));
        writeSettings();
    }

    void writeHistory(const QByteArray& bytes) const { device.writeFile(kHistoryFile, bytes); }

    // Opens the history screen from the calibration screen and runs `script` on it; the history screen
    // is left by its back button if the script has not ended it (an ended screen is hidden at once, and
    // open until its modal run returns).
    void openHistory(Dialog& calibration, const std::function<void(Dialog&)>& script) {
        // The handler has to be in place before the button is pressed: the history screen runs
        // modally inside that press, so the script is over when press returns. That is also why
        // capturing the local names by reference works here.
        harness.whenOpened(CCalibrationHistoryDlg::IDD, [&](Dialog& h) {
            script(h);
            if (h.window()->isVisible()) {
                EXPECT_TRUE(ScreenHarness::press(h, kBackButton));
            }
        });
        EXPECT_TRUE(ScreenHarness::press(calibration, kHistory));
        EXPECT_TRUE(harness.unexpectedScreens().isEmpty());
    }
    // Chooses the entry in row `row` of the list as a tap would, then loads it.
    static void load(Dialog& h, int row) {
        // ASSERT_TRUE needs a function returning void, and a failure leaves only this function;
        // the calling script goes on.
        auto* list = qobject_cast<QListWidget*>(h.control(kEntryList).widget());
        ASSERT_TRUE(list);
        // The row must be chosen before the press: the load button is disabled until then, and
        // press returns false for a disabled button.
        list->setCurrentRow(row);
        EXPECT_TRUE(ScreenHarness::press(h, kLoadButton));
        EXPECT_FALSE(h.window()->isVisible()) << "the load ends the screen";
    }
    static QStringList listed(Dialog& h) {
        QStringList out;
        for (int i = 0; i < h.control(kEntryList).count(); ++i)
            out << h.control(kEntryList).itemText(i);
        return out;
    }
};

// An entry as a test can foretell it. The time is left out because it is known only as a span,
// which expectEntries checks separately.
struct Expected {
    Source source;
    Five before;
    Five after;
};

// Expects the entries in file order, oldest first, each with a time between the two moments taken
// around the run.
void expectEntries(const QList<CalibrationHistoryEntry>& entries, const std::vector<Expected>& expected,
                   const QDateTime& from, const QDateTime& to) {
    // Stops here on a different count, so the loop cannot index past the end of the shorter list.
    ASSERT_EQ(entries.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CalibrationHistoryEntry& e = entries[qsizetype(i)];
        EXPECT_EQ(e.source, expected[i].source) << "entry " << i;
        EXPECT_EQ(e.before, expected[i].before) << "entry " << i;
        EXPECT_EQ(e.after, expected[i].after) << "entry " << i;
        // The lower end is taken down to its whole second, for an entry whose time has lost its
        // milliseconds: with a start at 12:00:05.700, a send at 12:00:05.800 kept as 12:00:05
        // still counts. The upper end needs no such room, as cutting milliseconds only makes a
        // time earlier.
        EXPECT_GE(e.time, from.addMSecs(-from.time().msec())) << "entry " << i;
        EXPECT_LE(e.time, to) << "entry " << i;
    }
}

} // namespace

TEST_F(CalibrationHistoryScreenTest, EachSendAddsItsSourceAndThePrintersValuesBeforeAndAfter) {
    // These must agree with the lines written below and lie inside the bands around the defaults,
    // for example 119 in 110 to 130 and 49 in 44 to 52, or the load from the results file would be
    // refused instead of sent.
    const Five fromResults = {119, 1440, 2222, 311, 49};
    writeResults(
        QStringLiteral("Cut Line to Leading Edge = 119\r\nLeading Edge to Print Line = 1440\r\n"
                       "Print Line to Diecut = 2222\r\nDiecut to Tape Out = 311\r\nRocker Steps = 49\r\n"));
    withStandIn(kEngineState);
    const Five typed = {121, 1449, 2250, 280, 52};
    const QDateTime from = QDateTime::currentDateTime();
    run([&](Dialog& d) {
        // The first read counts as a load from the printer while the fields keep its values.
        EXPECT_EQ(press(d, kApply), QStringList{text(kSent)});
        enter(d, texts(typed));
        EXPECT_EQ(press(d, kApply), QStringList{text(kSent)});
        // Choosing a source changes nothing by itself; the load button then fills the fields,
        // checks them and sends, so no press of the apply button follows.
        EXPECT_TRUE(ScreenHarness::press(d, kDefaultsSource));
        EXPECT_EQ(press(d, kLoad), QStringList{text(kSent)});
        EXPECT_TRUE(ScreenHarness::press(d, kResultsSource));
        EXPECT_EQ(press(d, kLoad), QStringList{text(kSent)});
        // A loaded value changed by hand makes the record typed.
        ScreenHarness::paste(d, kFirstField + 4, QStringLiteral("50"));
        EXPECT_EQ(press(d, kApply), QStringList{text(kSent)});
        EXPECT_TRUE(ScreenHarness::press(d, kPrinterSource));
        EXPECT_EQ(press(d, kLoad), QStringList{text(kSent)});
    });
    const QDateTime to = QDateTime::currentDateTime();
    Five changed = fromResults;
    changed[4] = 50;
    expectEntries(ReadCalibrationHistory(),
                  {{Source::Printer, kEngineFive, kEngineFive},
                   {Source::Typed, kEngineFive, typed},
                   {Source::Defaults, typed, kDefaults},
                   {Source::ResultsFile, kDefaults, fromResults},
                   {Source::Typed, fromResults, changed},
                   {Source::Printer, changed, changed}},
                  from, to);
    EXPECT_EQ(requests("SetPEBDimensions").size(), 6) << "one entry per record sent";
}

TEST_F(CalibrationHistoryScreenTest, NothingIsAddedWithoutASend) {
    writeHistory(historyFile(kEarlier));
    withStandIn(kEngineState);
    run([&](Dialog& d) {
        // 99 is below 110, the lower end of 120 plus or minus 10; the other four values are in
        // their bands, so a single message precedes the refusal.
        enter(d, {"99", "1462", "2203", "305", "47"});
        EXPECT_EQ(press(d, kApply), (QStringList{text(1106), text(kNotSent)}));
        EXPECT_TRUE(ScreenHarness::press(d, kResultsSource));
        EXPECT_EQ(press(d, kLoad).size(), 1) << "the results file is missing: its error alone";
        // Loading from the history fills the fields and sends nothing.
        openHistory(d, [&](Dialog& h) { load(h, 0); });
        // Row 0 is the newest entry, the last one in the file, and it is the after values that are
        // loaded.
        EXPECT_EQ(shown(d), texts(kEarlier[2].after));
        // Leaving the history without a choice leaves the fields.
        enter(d, {"1", "2", "3", "4", "5"});
        openHistory(d, [](Dialog&) {});
        EXPECT_EQ(shown(d), (QStringList{"1", "2", "3", "4", "5"}));
    });
    // Two boxes from the refused apply and one from the missing results file; neither visit to the
    // history brought up any.
    EXPECT_EQ(boxTexts().size(), 3);
    EXPECT_TRUE(requests("SetPEBDimensions").isEmpty());
    // Compared byte for byte, so rewriting the file with the same entries in another form would
    // fail too.
    EXPECT_EQ(device.readFile(kHistoryFile), historyFile(kEarlier));
}

TEST_F(CalibrationHistoryScreenTest, TheListIsNewestFirstAndTheLoadedEntryGoesOutThroughTheCheck) {
    writeHistory(historyFile(kEarlier));
    withStandIn(kEngineState);
    run([&](Dialog& d) {
        openHistory(d, [&](Dialog& h) {
            EXPECT_EQ(listed(h), (QStringList{CCalibrationHistoryDlg::EntryText(kEarlier[2]),
                                              CCalibrationHistoryDlg::EntryText(kEarlier[1]),
                                              CCalibrationHistoryDlg::EntryText(kEarlier[0])}));
            // Spelled out by hand for earlier(3), so a mistake in EntryText cannot hide behind the
            // comparison above, which uses EntryText on both sides. The time appears as 09:30, the
            // entry's own clock time at its offset, and each row holds two lines.
            EXPECT_EQ(listed(h)[0],
                      QStringLiteral("2024-04-04 09:30   Typed\n123 1453 2213 303 51   (before: 118 "
                                     "1443 2203 293 48)"));
            EXPECT_FALSE(h.control(kLoadButton).isEnabled()) << "nothing chosen yet";
            auto* list = qobject_cast<QListWidget*>(h.control(kEntryList).widget());
            ASSERT_TRUE(list);
            EXPECT_TRUE(QScroller::hasScroller(list->viewport())) << "a finger drags the list";
            load(h, 1);
        });
        EXPECT_EQ(shown(d), texts(kEarlier[1].after));
        EXPECT_TRUE(harness.boxes().isEmpty());
        EXPECT_TRUE(requests("SetPEBDimensions").isEmpty()) << "loading alone sends nothing";
        EXPECT_EQ(press(d, kApply), QStringList{text(kSent)});
    });
    EXPECT_EQ(engineGeometry(), record(kEarlier[1].after)) << "words 6 to 12 as read";
    const QList<CalibrationHistoryEntry> after = ReadCalibrationHistory();
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after.mid(0, 3), kEarlier);
    EXPECT_EQ(after[3].source, Source::History);
    // The before values are what the printer held, not what the chosen entry had as its own
    // before.
    EXPECT_EQ(after[3].before, kEngineFive);
    EXPECT_EQ(after[3].after, kEarlier[1].after);
}

TEST_F(CalibrationHistoryScreenTest, ARolledBackEntryOutOfTodaysToleranceIsRefusedWithTheUsualMessages) {
    CalibrationHistoryEntry old = earlier(1);
    // Against today's bands 99 is below 110 and 60 is above 52. The message number is 1106 plus
    // the field's index, so fields 0 and 4 give 1106 and 1110; the three values between them pass.
    old.after = {99, 1451, 2211, 301, 60}; // within an earlier tolerance, not today's
    writeHistory(historyFile({old}));
    withStandIn(kEngineState);
    run([&](Dialog& d) {
        openHistory(d, [&](Dialog& h) { load(h, 0); });
        EXPECT_EQ(shown(d), texts(old.after));
        EXPECT_EQ(press(d, kApply), (QStringList{text(1106), text(1110), text(kNotSent)}));
        // Changed by hand into the band, it goes out, typed.
        ScreenHarness::paste(d, kFirstField, QStringLiteral("121"));
        ScreenHarness::paste(d, kFirstField + 4, QStringLiteral("49"));
        EXPECT_EQ(press(d, kApply), QStringList{text(kSent)});
    });
    EXPECT_EQ(requests("SetPEBDimensions").size(), 1);
    const QList<CalibrationHistoryEntry> after = ReadCalibrationHistory();
    // The old entry and the one send: the refused attempt left no entry.
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[1].source, Source::Typed);
    EXPECT_EQ(after[1].after, (Five{121, 1451, 2211, 301, 49}));
}

TEST_F(CalibrationHistoryScreenTest, ADamagedHistoryNeverStopsTheCalibrationScreen) {
    // Bytes computed from their index, the same on each run, so a failure can be repeated.
    QByteArray garbage(70000, '\0');
    for (qsizetype i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) >> 3);
    QByteArray torn = historyFile(kEarlier);
    // Nine bytes of UTF-16 are the CR LF, two more characters and half of a third, so the file
    // ends in the middle of a code unit. The third entry is lost and the two before it must still
    // be read.
    torn.chop(9);
    // In each case the count after the send is the listed count plus one: unreadable lines are
    // passed over, the readable ones survive the rewriting, and the new entry is added. The three
    // bad lines of the first case fail in different ways: plain words, nothing at all, and a line
    // with three values where five belong.
    const struct {
        const char* name;
        QByteArray bytes;
        int listed; // entries listed before the send
        int after;  // entries read after the send
    } cases[] = {
        {"bad lines among good ones",
         historyFile(kEarlier, QStringLiteral("no entry\r\n\r\n2024-04-01T09:30:00+01:00;typed;1,2,3\r\n")),
         3, 4},
        {"a torn last line", torn, 2, 3},
        {"another encoding", FormatCalibrationHistoryLine(kEarlier[0]).toUtf8() + "\r\n", 0, 1},
        {"noise", garbage, 0, 1},
        {"far over the size the reader takes",
         historyFile(kEarlier, QString(300000, u'#') + QStringLiteral("\r\n")), 3, 4},
    };
    withStandIn(kEngineState);
    for (const auto& c : cases) {
        writeHistory(c.bytes);
        run([&](Dialog& d) {
            openHistory(d, [&](Dialog& h) { EXPECT_EQ(h.control(kEntryList).count(), c.listed) << c.name; });
            enter(d, texts(kDefaults));
            EXPECT_EQ(press(d, kApply), QStringList{text(kSent)}) << c.name;
        });
        const QList<CalibrationHistoryEntry> after = ReadCalibrationHistory();
        EXPECT_EQ(after.size(), c.after) << c.name;
        // The count above is checked without stopping the test, so an empty list can get this far;
        // comparing zeros with the defaults then reports a failure where last() on an empty list
        // would be invalid.
        EXPECT_EQ(after.isEmpty() ? Five{} : after.last().after, kDefaults) << c.name;
    }
    EXPECT_EQ(requests("SetPEBDimensions").size(), qsizetype(std::size(cases)));

    // A history that cannot be written at all: the screen says and sends what it always does.
    QFile::remove(device.host(kHistoryFile));
    // A folder takes the file's name, so opening it for writing fails. The file has to go first,
    // since a folder cannot be made where a file of that name exists.
    device.makeDir(kHistoryFile);
    run([&](Dialog& d) {
        openHistory(d, [&](Dialog& h) { EXPECT_EQ(h.control(kEntryList).count(), 0); });
        enter(d, texts(kDefaults));
        EXPECT_EQ(press(d, kApply), QStringList{text(kSent)});
    });
    EXPECT_EQ(requests("SetPEBDimensions").size(), qsizetype(std::size(cases)) + 1);
}

TEST_F(CalibrationHistoryScreenTest, AnEmptyHistorySaysSoAndOffersNothingToLoad) {
    withoutDriver();
    run([&](Dialog& d) {
        openHistory(d, [&](Dialog& h) {
            EXPECT_EQ(h.control(kEntryList).count(), 0);
            EXPECT_EQ(h.control(kPrompt).text(), text(kNoEntries));
            // With no row to choose the load button stays disabled. The screen is therefore still
            // open here, and openHistory leaves it by the back button.
            EXPECT_FALSE(ScreenHarness::press(h, kLoadButton));
        });
        EXPECT_EQ(shown(d), (QStringList{"0", "0", "0", "0", "0"}));
    });
}

TEST_F(CalibrationHistoryScreenTest, PastTheBoundTheOldestEntryGoesAtTheNextSend) {
    QList<CalibrationHistoryEntry> full;
    for (int n = 0; n < kCalibrationHistoryLimit; ++n) {
        CalibrationHistoryEntry e = earlier(1);
        // The entries differ by one second each and in nothing else; without that the check below
        // could not tell full[1] from full[0].
        e.time = e.time.addSecs(n);
        full << e;
    }
    writeHistory(historyFile(full));
    withStandIn(kEngineState);
    run([&](Dialog& d) {
        openHistory(d,
                    [&](Dialog& h) { EXPECT_EQ(h.control(kEntryList).count(), kCalibrationHistoryLimit); });
        EXPECT_EQ(press(d, kApply), QStringList{text(kSent)});
    });
    const QList<CalibrationHistoryEntry> after = ReadCalibrationHistory();
    ASSERT_EQ(after.size(), kCalibrationHistoryLimit);
    // full[0] has gone and full[1] is now the oldest, so the count stays at the limit with the new
    // entry at the end.
    EXPECT_EQ(after.first(), full[1]);
    EXPECT_EQ(after.last().source, Source::Printer);
    EXPECT_FALSE(QFile::exists(device.host(QStringLiteral("store/Calibration_History.tmp"))));
}
