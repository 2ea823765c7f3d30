#pragma once
// The list grids of the goods windows: filled from a RowSet with fixed
// widths, read-only, whole-row selection, no row shading.
#include "data/rowset.h"
#include "ui/grid.h"

#include <QList>
#include <QString>

class QGroupBox;
class QTableView;
class QWidget;
class RowSetModel;

// A grid with its objectName and a model of its own.
QTableView *GoodsGrid(const QString &name, RowSetModel **model, QWidget *owner);
// Fills the grid, centres its titles, sets the widths (widened where a title,
// or a value of the wholeValues columns, would be cut) and makes the first row current.
void FillGoodsGrid(QTableView *grid, RowSetModel *model, const RowSet &rows, const QList<int> &widths,
                   const QList<int> &wholeValues = {});
// A group box tagged 99 with its title in blue around one grid.
QGroupBox *BlueTitledBox(const QString &name, const QString &title, QTableView *grid);
