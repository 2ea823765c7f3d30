#pragma once
// Grid drawing of the whole program: centred titles, fixed column widths, an
// orange line on each cell's bottom and right edge, the selected cell green
// with red text, and in list grids odd rows shaded.
#include <QColor>
#include <QStyledItemDelegate>

class QTableView;

struct GridColours {
    QColor line{255, 150, 50};
    QColor selectedFill{50, 255, 50};
    QColor selectedText{255, 50, 50};
    QColor oddRow{211, 232, 207};
    QColor evenRow{255, 255, 255};
    bool striped = false;
};

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(GridColours colours, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    const GridColours &colours() const { return m_colours; }

private:
    GridColours m_colours;
};

// The orange line on a cell's bottom and right edge.
void DrawCellLines(QPainter *painter, const QRect &cell, const QColor &colour = QColor(255, 150, 50));

// Sets up a grid: delegate, centred titles, whole-row reading, no editing.
void SetupGrid(QTableView *grid, bool striped, const QColor &selectedText = QColor(255, 50, 50));
// Fixed widths of the first columns after each reload.
void SetColumnWidths(QTableView *grid, const QList<int> &widths);
// The row of the grid's current index; -1 when it stands on no row.
int CurrentRow(const QTableView *grid);
// The same widths, widened where a column's title would be cut, and for the
// columns in wholeValues also where a value would be (numbers that tell rows
// apart). A width of 0 hides the column as before. The values of every row
// are measured, or of the first measuredRows rows when it is not negative.
void SetColumnWidthsShowing(QTableView *grid, const QList<int> &widths, const QList<int> &wholeValues = {},
                            int measuredRows = -1);
// Centred titles and the widths in column order; -1 hides a column. A title
// is never cut, nor a value of the columns in wholeValues (numbers and times
// that tell rows apart). Over keyed rows the values of the first page are
// measured, and those of the rows shown as the grid scrolls.
void LayOutGrid(QTableView *grid, const QList<int> &widths, const QList<int> &wholeValues = {});
// For a grid over rows read as they are shown: the columns in wholeValues
// widen, as the grid scrolls, to the values of the rows that come into view.
// Set up once per grid; later calls do nothing.
void WidenAsRowsComeIntoView(QTableView *grid, const QList<int> &wholeValues);
// The width that shows the widest value of rows firstRow .. endRow-1 of a
// column whole.
int ValuesWidth(const QTableView *grid, int column, int firstRow, int endRow);
