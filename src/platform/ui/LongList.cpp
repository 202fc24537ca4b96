// The long list: a one-column model that holds only a row count and reads a row's text from the
// screen's data when the view paints that row, shown in a table view set up as a touch list.
#include "platform/ui/LongList.h"

#include <QAbstractListModel>
#include <QHeaderView>
#include <QScroller>
#include <QTableView>
#include <algorithm>
#include <limits>

namespace platform::ui {
namespace {

// Space above and below the line of text in a row.
constexpr int kRowPadding = 6;

} // namespace

class LongList::Model final : public QAbstractListModel {
public:
    explicit Model(RowText rowText) : m_rowText(std::move(rowText)) {}

    int count() const { return m_count; }

    void resize(int count) {
        if (count > m_count) {
            beginInsertRows({}, m_count, count - 1);
            m_count = count;
            endInsertRows();
        } else if (count < m_count) {
            beginRemoveRows({}, count, m_count - 1);
            m_count = count;
            endRemoveRows();
        }
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_count; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_count)
            return {};
        return m_rowText(index.row());
    }

    // Typing on a focused view searches the rows for the typed text, which would read every row.
    QModelIndexList match(const QModelIndex&, int, const QVariant&, int, Qt::MatchFlags) const override {
        return {};
    }

private:
    RowText m_rowText;
    int m_count = 0;
};

LongList::LongList(RowText rowText) : m_model(std::make_unique<Model>(std::move(rowText))) {}

LongList::~LongList() = default;

void LongList::attach(QTableView& view) {
    m_view = &view;
    view.setModel(m_model.get());
    view.setShowGrid(false);
    view.setWordWrap(false);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView* columns = view.horizontalHeader();
    columns->hide();
    columns->setStretchLastSection(true);
    QHeaderView* rows = view.verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    view.ensurePolished(); // the style sheet's font decides the line height
    rows->setDefaultSectionSize(
        std::max(rows->defaultSectionSize(), view.fontMetrics().height() + 2 * kRowPadding));
    // A finger's touch reaches the viewport as a left-button press, so one gesture serves touch and mouse.
    QScroller::grabGesture(view.viewport(), QScroller::LeftMouseButtonGesture);
    if (m_model->count() > maxRows())
        m_model->resize(maxRows());
}

int LongList::appendRows(int count) {
    const int room = std::max(0, maxRows() - m_model->count());
    const int taken = std::clamp(count, 0, room);
    m_model->resize(m_model->count() + taken);
    return taken;
}

void LongList::setRowCount(int count) {
    m_model->resize(std::clamp(count, 0, maxRows()));
}

int LongList::rowCount() const {
    return m_model->count();
}

int LongList::maxRows() const {
    // Half the int range leaves room for the view's own sums of row positions.
    const int rowHeight = m_view ? std::max(1, m_view->verticalHeader()->defaultSectionSize()) : 1;
    return std::numeric_limits<int>::max() / 2 / rowHeight;
}

void LongList::stopScrolling() {
    if (QScroller::hasScroller(m_view->viewport()))
        QScroller::scroller(m_view->viewport())->stop();
}

void LongList::scrollToStart() {
    if (!m_view)
        return;
    stopScrolling();
    m_view->scrollToTop();
}

void LongList::scrollToEnd() {
    if (!m_view)
        return;
    stopScrolling();
    m_view->scrollToBottom();
}

} // namespace platform::ui
