/*
 * Gives the list grids their look and column widths. SetupGrid installs a delegate that paints row
 * fill, text and cell lines itself. LayOutGrid then sizes the columns from the wanted widths, the
 * header captions and, for chosen columns, the values, so the model must be set before it. For
 * keyed models only the first page is measured, and scrolling widens the columns as further rows
 * appear.
 */
#include "ui/grid.h"
#include "data/rowsetmodel.h"
#include "ui/handlers.h"

#include <QFont>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>

GridDelegate::GridDelegate(GridColours colours, QObject *parent) : QStyledItemDelegate(parent), m_colours(colours) {}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const bool selected = opt.state & QStyle::State_Selected;
    QColor fill = Qt::white;
    if (selected)
        fill = m_colours.selectedFill;
    else if (m_colours.striped)
        fill = (index.row() % 2) ? m_colours.oddRow : m_colours.evenRow;
    painter->fillRect(opt.rect, fill);
    // The selection is already painted by the fill; left set, this state would make the style draw
    // its own highlight over it.
    opt.state &= ~QStyle::State_Selected;
    opt.backgroundBrush = Qt::NoBrush;
    opt.palette.setColor(QPalette::Text, selected ? m_colours.selectedText : QColor(Qt::black));
    QStyledItemDelegate::paint(painter, opt, index);
    // Last, so that neither fill nor text covers the lines.
    DrawCellLines(painter, opt.rect, m_colours.line);
}

void DrawCellLines(QPainter *painter, const QRect &cell, const QColor &colour)
{
    // The view uses the same painter for the other cells, so the pen must be put back.
    painter->save();
    painter->setPen(colour);
    // Only the bottom and right edges: the neighbours supply the other two. A 100 by 22 cell at
    // the origin gets its lines at y 21 and x 99, inside the cell.
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->restore();
}

void SetupGrid(QTableView *grid, bool striped, const QColor &selectedText)
{
    GridColours c;
    c.striped = striped;
    c.selectedText = selectedText;
    // A view does not own its delegate, so the grid is made its parent.
    grid->setItemDelegate(new GridDelegate(c, grid));
    // The delegate draws the lines; the view's own would double them.
    grid->setShowGrid(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The column widths are fixed in pixels for a 9-point face: the grid keeps
    // that size, shows each value on one line and cuts a text wider than its
    // column at the edge rather than losing its last characters to "…".
    QFont f = grid->font();
    f.setPointSize(9);
    grid->setFont(f);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    grid->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    grid->verticalHeader()->setDefaultSectionSize(22);
}

void SetColumnWidths(QTableView *grid, const QList<int> &widths)
{
    for (int i = 0; i < widths.size(); ++i)
        grid->setColumnWidth(i, widths[i]);
}

void SetColumnWidthsShowing(QTableView *grid, const QList<int> &widths, const QList<int> &wholeValues, int measuredRows)
{
    QHeaderView *header = grid->horizontalHeader();
    for (int i = 0; i < widths.size(); ++i) {
        int w = widths[i];
        // A width of 0 is kept as it is, not widened. Otherwise the largest need wins: for a
        // wanted 60, a caption needing 72 and a longest value needing 95, the column gets 95, or
        // 72 if it is not in wholeValues.
        if (w > 0) {
            w = std::max(w, header->sectionSizeHint(i));
            if (wholeValues.contains(i) && grid->model()) {
                const int rows = grid->model()->rowCount();
                // A negative measuredRows means all rows.
                w = std::max(w, ValuesWidth(grid, i, 0, measuredRows < 0 ? rows : std::min(rows, measuredRows)));
            }
        }
        grid->setColumnWidth(i, w);
    }
}

// The width the widest value needs in rows firstRow up to, but not including, endRow; 0 without a
// model or rows. With a style margin of 2, the extra is 2 * 3 + 2 = 8 pixels.
int ValuesWidth(const QTableView *grid, int column, int firstRow, int endRow)
{
    // the item view's text margins on both sides and the cell line
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 2;
    const QAbstractItemModel *m = grid->model();
    int w = 0;
    for (int r = firstRow; m && r < endRow; ++r)
        w = std::max(w, grid->fontMetrics().horizontalAdvance(m->index(r, column).data().toString()) + margins);
    return w;
}

void LayOutGrid(QTableView *grid, const QList<int> &widths, const QList<int> &wholeValues)
{
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // A negative width marks a hidden column. {80, -1, 120} is sized as {80, 0, 120}, so column 1
    // is not measured, and is hidden below.
    QList<int> shown;
    for (int w : widths)
        shown << std::max(w, 0);
    const auto *model = qobject_cast<const RowSetModel *>(grid->model());
    const bool keyed = model && model->isKeyed();
    SetColumnWidthsShowing(grid, shown, wholeValues, keyed ? KeyedRows::kPageRows : -1);
    for (int i = 0; i < widths.size(); ++i)
        grid->setColumnHidden(i, widths[i] < 0);
    if (keyed)   // the rows further down are read as they come into view: their values widen the column then
        WidenAsRowsComeIntoView(grid, wholeValues);
}

void WidenAsRowsComeIntoView(QTableView *grid, const QList<int> &wholeValues)
{
    // The property marks a grid already connected, so laying it out again adds no second
    // connection; the columns given first stay in force.
    if (wholeValues.isEmpty() || grid->property("varnelWidensShownRows").toBool())
        return;
    grid->setProperty("varnelWidensShownRows", true);
    OnSignal(grid->verticalScrollBar(), &QScrollBar::valueChanged, grid, [grid, wholeValues] {
        const int first = grid->rowAt(0);
        if (first < 0)
            return;
        // Negative when the rows end above the bottom of the view: five 22-pixel rows in a
        // 300-pixel view give -1, and the last row, 4, is used.
        int last = grid->rowAt(grid->viewport()->height() - 1);
        if (last < 0)
            last = grid->model()->rowCount() - 1;
        // Columns only grow here, so scrolling back never narrows them.
        for (int c : wholeValues)
            if (!grid->isColumnHidden(c))
                grid->setColumnWidth(c, std::max(grid->columnWidth(c), ValuesWidth(grid, c, first, last + 1)));
    });
}

int CurrentRow(const QTableView *grid)
{
    // Returns -1 for no current row, no model, or an index past the model's present end; callers
    // must test for it before using the row.
    const QModelIndex i = grid->currentIndex();
    if (!i.isValid() || !grid->model() || i.row() >= grid->model()->rowCount())
        return -1;
    return i.row();
}
