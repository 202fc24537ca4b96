// The long list: rows come from the screen's own data and are read only where the view shows them; a
// worker appends them in batches through its screen; the list jumps to either end, scrolls by dragging,
// and survives data that shrinks under it.
#include "platform/ui/LongList.h"

#include "platform/core/Event.h"
#include "platform/core/WorkerThread.h"
#include "platform/ui/Dialog.h"
#include "support/ScreenHarness.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>
#include <QTableView>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using platform::ui::Dialog;
using platform::ui::LongList;

namespace {

// A list in a view of its own, over data of `held` rows "row <n>" that records every row it is asked for.
class LongListView : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(400, 300);
        list.attach(view);
        view.show();
        settle();
    }

    // The row is noted before it is checked against `held`, so reads past the end of the data are
    // recorded too: with 100 rows held, row 120 is noted and reads empty.
    QString rowText(int row) {
        asked.push_back(row);
        return row < held ? QStringLiteral("row %1").arg(row) : QString();
    }
    // Lets the view lay itself out and paint what it shows.
    void settle() {
        // Events come first so that pending layout is done; grab() then paints at once, so `asked`
        // is filled by the time this returns.
        QApplication::processEvents();
        view.grab();
    }
    // rowAt gives -1 where no row lies. The row at the bottom edge may be cut off, so lastShown()
    // alone does not prove that it shows whole.
    int firstShown() const { return view.rowAt(0); }
    int lastShown() const { return view.rowAt(view.viewport()->height() - 1); }
    // Every row asked for since the last clear lies between `first` and `last`.
    bool askedOnlyFor(int first, int last) const {
        // True as well when nothing was asked for, so a test that expects reads has to check for
        // them separately.
        return std::all_of(asked.begin(), asked.end(), [&](int row) { return row >= first && row <= last; });
    }

    // Members are built in this order and destroyed in reverse: a widget needs the application to
    // exist first, and the list goes before the view it is attached to.
    ScreenHarness harness; // the application
    int held = 0;
    std::vector<int> asked;
    QTableView view;
    LongList list{[this](int row) { return rowText(row); }};
};

TEST_F(LongListView, BatchesAppearInOrderOneInsertionEachAndThePositionStays) {
    QList<std::pair<int, int>> insertions;
    QObject::connect(view.model(), &QAbstractItemModel::rowsInserted, &view,
                     [&](const QModelIndex&, int first, int last) {
                         insertions.append({first, last});
                     });
    for (int batch : {1000, 1, 2500}) {
        // The data grows before the list is told, because the view may read the new rows as soon
        // as they are announced.
        held += batch;
        EXPECT_EQ(list.appendRows(batch), batch);
        settle();
    }
    EXPECT_EQ(list.appendRows(0), 0);
    EXPECT_EQ(list.appendRows(-5), 0);
    // Each batch starts where the last one ended: 1000 rows fill 0 to 999, one row is 1000, and
    // 2500 more run from 1001 to 3500. The calls with 0 and -5 left no entry.
    EXPECT_EQ(insertions, (QList<std::pair<int, int>>{{0, 999}, {1000, 1000}, {1001, 3500}}));
    EXPECT_EQ(list.rowCount(), 3501);
    EXPECT_EQ(view.model()->rowCount(), 3501);
    EXPECT_EQ(view.model()->index(0, 0).data().toString(), "row 0");
    EXPECT_EQ(view.model()->index(3500, 0).data().toString(), "row 3500");

    // Scrolled into the middle, with a current row: a further batch moves neither.
    view.setCurrentIndex(view.model()->index(2000, 0));
    view.scrollTo(view.model()->index(1500, 0), QAbstractItemView::PositionAtTop);
    settle();
    const int top = firstShown();
    const int scrolled = view.verticalScrollBar()->value();
    const int range = view.verticalScrollBar()->maximum();
    EXPECT_EQ(top, 1500);
    held += 5000;
    list.appendRows(5000);
    settle();
    EXPECT_EQ(firstShown(), top);
    EXPECT_EQ(view.verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(view.currentIndex().row(), 2000);
    EXPECT_GT(view.verticalScrollBar()->maximum(), range);
}

TEST_F(LongListView, TheViewReadsOnlyTheRowsItShows) {
    held = 1'000'000;
    list.appendRows(held);
    settle();
    const int shown = lastShown() - firstShown() + 1;
    ASSERT_EQ(firstShown(), 0);
    // Also keeps the bound below meaningful: were the rows to end above the bottom edge,
    // lastShown() would be -1 and the count 0.
    ASSERT_GT(shown, 1);
    ASSERT_FALSE(asked.empty());
    EXPECT_TRUE(askedOnlyFor(0, lastShown()));
    // If ten rows show, fewer than 200 reads are allowed, against a million rows in the list.
    EXPECT_LT(asked.size(), 20u * shown) << "a few paints of the rows shown, no more";

    // Cleared before the jump and not after it, so rows read by the jump itself count too.
    asked.clear();
    list.scrollToEnd();
    settle();
    EXPECT_EQ(lastShown(), held - 1);
    EXPECT_FALSE(asked.empty());
    EXPECT_TRUE(askedOnlyFor(firstShown(), held - 1));

    // Typing on the list does not search through every row.
    asked.clear();
    view.setFocus();
    // An item view searches its model for typed text by default. No row starts with "x", so such a
    // search would have to go through the whole million before giving up.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&view, &key);
    settle();
    EXPECT_TRUE(askedOnlyFor(firstShown(), held - 1)) << "typing read " << asked.size() << " rows";
}

TEST_F(LongListView, JumpsReachEitherEndAndStopAKineticScroll) {
    held = 10000;
    list.appendRows(held);
    list.scrollToEnd();
    settle();
    EXPECT_EQ(lastShown(), held - 1);
    // bottom() is the last pixel inside the rectangle, hence the comparison with the height less
    // one.
    EXPECT_LE(view.visualRect(view.model()->index(held - 1, 0)).bottom(), view.viewport()->height() - 1)
        << "the last row shows whole";

    QScroller* scroller = QScroller::scroller(view.viewport());
    // The long duration keeps the scroll running until the jump arrives. Waiting for the Scrolling
    // state proves that the Inactive seen later is the jump's doing.
    scroller->scrollTo(QPointF(0, 40000), 5000);
    ASSERT_TRUE(ScreenHarness::pumpUntil([&] { return scroller->state() == QScroller::Scrolling; }));
    list.scrollToStart();
    // Checked before events are handled again: a scroller still running would carry the view away
    // from the top in the next settle().
    EXPECT_EQ(scroller->state(), QScroller::Inactive);
    settle();
    EXPECT_EQ(firstShown(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

TEST_F(LongListView, RowsAreOneLineHighAndDraggingScrollsThem) {
    held = 2000;
    list.appendRows(held);
    settle();
    EXPECT_GE(view.rowHeight(0), view.fontMetrics().height());
    EXPECT_EQ(view.rowHeight(held - 1), view.rowHeight(0));
    // The total covers the rows in between, which the two checks above do not look at.
    EXPECT_EQ(view.verticalHeader()->length(), held * view.rowHeight(0));

    // A finger (or the left button) drags the rows up.
    QWidget* area = view.viewport();
    // `buttons` is the state after the event, so the press and the moves carry the left button and
    // the release carries none.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, area->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(area, &event);
    };
    send(QEvent::MouseButtonPress, {100, 280}, Qt::LeftButton);
    // The pointer climbs from 280 to 20 in 26 moves of 10 pixels, spread over time so that the
    // scroller sees a drag and not one leap. The bound of 100 below leaves room for the stretch it
    // uses up before it takes the movement for a drag.
    for (int y = 270; y >= 20; y -= 10) {
        platform::sleepMs(5);
        send(QEvent::MouseMove, {100, y}, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(QScroller::scroller(area)->state(), QScroller::Dragging);
    EXPECT_GT(view.verticalScrollBar()->value(), 100);
    EXPECT_GT(firstShown(), 0);
    send(QEvent::MouseButtonRelease, {100, 20}, Qt::NoButton);
    list.scrollToStart(); // rather than wait for the fling to come to rest
}

TEST_F(LongListView, DataThatShrinksUnderTheListReadsEmptyAndNothingFails) {
    held = 10000;
    list.appendRows(held);
    list.scrollToEnd();
    settle();

    // The data was cut short and the list not yet told: the rows shown read empty.
    held = 100;
    asked.clear();
    view.viewport()->update();
    settle();
    EXPECT_FALSE(asked.empty());
    // The lower bound equals `held`, so each row read lay past the end of the data and got the
    // empty answer.
    EXPECT_TRUE(askedOnlyFor(100, 9999));
    EXPECT_EQ(view.model()->index(9999, 0).data().toString(), "");

    // Told, the list ends at the data's end and the view stays inside it.
    asked.clear();
    list.setRowCount(held);
    settle();
    EXPECT_EQ(list.rowCount(), 100);
    EXPECT_LE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    // The view stood near row 9999 and has to be moved back until row 99 ends at its bottom edge.
    EXPECT_EQ(lastShown(), 99);
    EXPECT_TRUE(askedOnlyFor(0, 99));

    // A negative count is taken as zero, and the second pass repeats the call on a list that is
    // already empty.
    for (int count : {-3, 0}) {
        list.setRowCount(count);
        asked.clear();
        settle();
        EXPECT_EQ(list.rowCount(), 0);
        EXPECT_TRUE(asked.empty());
    }
    held = 50;
    list.setRowCount(50);
    settle();
    EXPECT_EQ(view.model()->index(49, 0).data().toString(), "row 49");
}

TEST_F(LongListView, TheRowsStopWhereTheirHeightWouldNotFitAndOutliveTheirView) {
    LongList tall([](int) { return QStringLiteral("tall"); });
    // No row height is known before a view is attached, so all 5000 rows are taken; attaching then
    // cuts them down.
    EXPECT_EQ(tall.appendRows(5000), 5000);
    auto* tallView = new QTableView;
    tallView->verticalHeader()->setDefaultSectionSize(1'000'000);
    tall.attach(*tallView);
    const int most = tall.maxRows();
    // Half of the largest int is 1073741823, and rows of 1000000 pixels fit into that 1073 times.
    // Further rows are refused and larger counts are cut to this number.
    EXPECT_EQ(most, std::numeric_limits<int>::max() / 2 / 1'000'000);
    EXPECT_EQ(tall.rowCount(), most);
    EXPECT_EQ(tall.appendRows(10), 0);
    tall.setRowCount(std::numeric_limits<int>::max());
    EXPECT_EQ(tall.rowCount(), most);

    // Without its view the list keeps its rows; the jumps do nothing.
    delete tallView;
    tall.scrollToEnd();
    tall.scrollToStart();
    // The limit came from the view's row height and has gone with the view, so the list grows to
    // 1083.
    EXPECT_EQ(tall.appendRows(10), 10);
    EXPECT_EQ(tall.rowCount(), most + 10);
}

std::vector<QString> numberedLines(int first, int count) {
    std::vector<QString> batch;
    for (int i = first; i < first + count; ++i)
        batch.push_back(QStringLiteral("line %1").arg(i));
    return batch;
}

// The screen over template 910: its own data (the lines), the long list over it, the jump buttons, and a
// worker that reads in batches.
class LongListDlg final : public Dialog {
public:
    static constexpr unsigned IDD = 910;
    enum : int { List = 30, Start = 31, End = 32, SmallList = 33 };

    LongListDlg() : Dialog(IDD, s_class) {}

    std::vector<QString> lines;
    LongList list{[this](int row) { return row < static_cast<int>(lines.size()) ? lines[row] : QString(); }};
    unsigned (LongListDlg::*reader)() = nullptr;
    bool bound = false;
    platform::Event readOn{platform::Event::Reset::Manual}; // lets the reader go on after its first batch
    std::atomic<bool> readerDone = false;

    // From the worker: the whole batch joins the lines and the list on the UI thread.
    void handOver(std::vector<QString> batch) {
        // The batch moves into the posted function, so the worker shares nothing with the UI
        // thread and `lines` needs no lock. The lines grow before the list is told, since the view
        // may read the new rows at once.
        post([this, batch = std::move(batch)] {
            lines.insert(lines.end(), batch.begin(), batch.end());
            list.appendRows(static_cast<int>(batch.size()));
        });
    }

    // The readers: two batches with a pause between them, or one batch before the close and one after.
    unsigned ReadInTwoBatches() {
        handOver(numberedLines(0, 3000));
        readOn.wait(10000);
        handOver(numberedLines(3000, 2000));
        readerDone = true;
        return 0;
    }
    unsigned ReadAfterTheClose() {
        handOver(numberedLines(0, 10));
        readOn.wait(10000); // set once the screen has closed
        handOver(numberedLines(10, 10));
        readerDone = true;
        return 0;
    }

protected:
    bool initDialog() override {
        Dialog::initDialog();
        // Bound after the base set-up and before the worker starts, so no batch can reach the list
        // ahead of its view.
        bound = bindLongList(List, list);
        if (reader)
            startWorker(reader);
        return true;
    }

private:
    void OnStart() { list.scrollToStart(); }
    void OnEnd() { list.scrollToEnd(); }

    static inline const platform::ui::DialogClass s_class = {
        "LongListDlg",
        {
            platform::ui::on(platform::ui::Notification::Clicked, Start, &LongListDlg::OnStart),
            platform::ui::on(platform::ui::Notification::Clicked, End, &LongListDlg::OnEnd),
        },
    };
};

// A Qt message handler is a plain function and cannot carry a capture, so it finds the running
// test's list through this pointer. It must be set for as long as recordWarning is installed.
QStringList* gWarnings = nullptr;

void recordWarning(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(u"long list"))
        gWarnings->append(message);
}

class LongListScreen : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.useLanguage(ScreenHarness::testLibraryFolder(), "TST_")); }
    ScreenHarness harness;
};

TEST_F(LongListScreen, AWorkerFillsTheListInBatchesWhileItReads) {
    LongListDlg dlg;
    dlg.reader = &LongListDlg::ReadInTwoBatches;
    harness.whenOpened(LongListDlg::IDD, [&](Dialog& d) {
        EXPECT_TRUE(dlg.bound);
        const platform::ui::Control list = d.control(LongListDlg::List);
        ASSERT_TRUE(ScreenHarness::pumpUntil([&] { return list.count() == 3000; }));
        EXPECT_FALSE(dlg.readerDone) << "the first batch shows while the worker still reads";
        EXPECT_EQ(list.itemText(2999), "line 2999");
        dlg.readOn.set();
        ASSERT_TRUE(d.waitForWorkers(10000));
        ASSERT_EQ(list.count(), 5000);
        EXPECT_EQ(list.itemText(0), "line 0");
        EXPECT_EQ(list.itemText(3000), "line 3000");
        EXPECT_EQ(list.itemText(4999), "line 4999");

        auto* view = qobject_cast<QTableView*>(list.widget());
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(ScreenHarness::press(d, LongListDlg::End));
        EXPECT_EQ(view->rowAt(view->viewport()->height() - 1), 4999);
        EXPECT_TRUE(ScreenHarness::press(d, LongListDlg::Start));
        EXPECT_EQ(view->rowAt(0), 0);
        d.endDialog(platform::ui::kIdCancel);
    });
    EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
}

TEST_F(LongListScreen, ABatchHandedOverAfterTheCloseIsDropped) {
    LongListDlg dlg;
    dlg.reader = &LongListDlg::ReadAfterTheClose;
    std::atomic<bool> closing = false;
    harness.whenOpened(LongListDlg::IDD, [&](Dialog& d) {
        ASSERT_TRUE(ScreenHarness::pumpUntil([&] { return dlg.list.rowCount() == 10; }));
        closing = true;
        d.endDialog(platform::ui::kIdCancel);
    });
    std::thread releaser([&] {
        while (!closing || dlg.isOpen())
            platform::sleepMs(1);
        dlg.readOn.set();
    });
    EXPECT_EQ(dlg.runModal(), platform::ui::kIdCancel);
    releaser.join();
    EXPECT_TRUE(dlg.readerDone);
    QApplication::processEvents();
    EXPECT_EQ(dlg.lines.size(), 10u);
    EXPECT_EQ(dlg.list.rowCount(), 10);
    dlg.list.scrollToEnd(); // its view has gone with the screen
}

TEST_F(LongListScreen, AControlOfAnotherKindIsNamedAndNotBound) {
    LongListDlg dlg;
    QStringList warnings;
    gWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    harness.whenOpened(LongListDlg::IDD, [&](Dialog& d) {
        LongList other([](int) { return QString(); });
        EXPECT_FALSE(d.bindLongList(LongListDlg::SmallList, other));
        EXPECT_FALSE(d.bindLongList(4711, other));
        EXPECT_EQ(d.control(LongListDlg::SmallList).count(), 0);
        d.endDialog(platform::ui::kIdCancel);
    });
    dlg.runModal();
    // The handler goes first and the pointer after it, because recordWarning uses the pointer
    // unchecked. Both must be undone before the local list ends.
    qInstallMessageHandler(previous);
    gWarnings = nullptr;
    EXPECT_TRUE(dlg.bound);
    ASSERT_EQ(warnings.size(), 2) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings[0].contains("template 910") && warnings[0].contains("control 33") &&
                warnings[0].contains("QListWidget"))
        << warnings[0].toStdString();
    EXPECT_TRUE(warnings[1].contains("control 4711") && warnings[1].contains("missing"))
        << warnings[1].toStdString();
}

} // namespace
