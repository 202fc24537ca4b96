// A list control for very long lists (the error log, a million lines and more): a view over the screen's
// own data. The screen keeps its rows (an index of line offsets into one buffer, say) and gives the list
// the text of a row on demand; the list keeps only the number of rows, and its view asks for the rows it
// shows, never for the others. There is no widget item per row.
//
// The template gives a plain QTableView at the control's ID (a QListWidget stays the ordinary small
// list): on an insertion it updates little more than one position per row, where a QListView lays out
// every row again, which takes seconds over a million rows filled in batches.
//
// Filling from a worker: the worker collects a batch of rows and hands the whole batch to the UI thread
// through its screen (Dialog::post, which drops it once the screen has closed).
// On the UI thread the screen moves the batch into its data and calls appendRows() once for it, so the
// rows appear while the worker still reads. Batches of some ten thousand rows keep the cost low.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QTableView;

namespace platform::ui {

class LongList {
public:
    // The text of row `row`, asked on the UI thread and only for rows 0 to rowCount() - 1. Data that no
    // longer holds the row (a file cut short under it) answers with an empty text; it must not fail.
    using RowText = std::function<QString(int row)>;

    explicit LongList(RowText rowText);
    ~LongList();
    LongList(const LongList&) = delete;
    LongList& operator=(const LongList&) = delete;

    // Shows the rows in `view`, a plain QTableView (Dialog::bindLongList does this at each opening): one
    // column as wide as the view, no headers or grid, every row one line high (at least the height the
    // template gives), scrolling by pixels, kinetic dragging with a finger or the left mouse button.
    // Rows beyond maxRows() for this view are dropped. The rows stay when the view goes away.
    void attach(QTableView& view);

    // UI thread. The data now holds `count` more rows at its end: one insertion for all of them; the
    // view's scroll position and current row stay as they are. Returns how many were taken: fewer than
    // `count` only at maxRows(), none for a count below 1.
    int appendRows(int count);
    // UI thread. The data now holds `count` rows in all (clamped to 0 .. maxRows()): rows beyond it are
    // removed (the data was cut short or refilled), rows up to it appended as by appendRows(). 0 empties
    // the list, as a screen does before it fills the list again.
    void setRowCount(int count);
    int rowCount() const;
    // The most rows the list holds: the height of all rows in pixels stays well inside an int.
    int maxRows() const;

    // Stop a kinetic scroll in progress and show the first row at the top, or the last row at the
    // bottom (UI thread; nothing without a view).
    void scrollToStart();
    void scrollToEnd();

private:
    class Model;
    void stopScrolling();

    std::unique_ptr<Model> m_model;
    QPointer<QTableView> m_view;
};

} // namespace platform::ui
