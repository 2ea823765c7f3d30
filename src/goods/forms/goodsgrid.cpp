/*
 * Builds and fills the list grids of the goods windows. A window creates a grid with GoodsGrid,
 * keeps the model it hands back, and passes both to FillGoodsGrid whenever the rows change.
 */
#include "goods/forms/goodsgrid.h"
#include "data/rowsetmodel.h"
#include "ui/grid.h"
#include "ui/skin.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

QTableView *GoodsGrid(const QString &name, RowSetModel **model, QWidget *owner)
{
    auto *grid = new QTableView;
    grid->setObjectName(name);
    SetupGrid(grid, false);
    *model = new RowSetModel(owner);
    // The model belongs to the owner, while the grid has no parent until a layout takes it.
    grid->setModel(*model);
    return grid;
}

void FillGoodsGrid(QTableView *grid, RowSetModel *model, const RowSet &rows, const QList<int> &widths,
                   const QList<int> &wholeValues)
{
    model->setRows(rows);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Comes after setRows, because widening a column depends on the values shown.
    SetColumnWidthsShowing(grid, widths, wholeValues);
    if (!rows.isEmpty())
        grid->setCurrentIndex(model->index(0, 0));
}

QGroupBox *BlueTitledBox(const QString &name, const QString &title, QTableView *grid)
{
    auto *box = new QGroupBox(title);
    box->setObjectName(name);
    box->setProperty("tag", 99);
    SetOwnStyleSheet(box, QStringLiteral("QGroupBox { color: blue; }"));
    auto *l = new QVBoxLayout(box);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(grid);
    return box;
}
