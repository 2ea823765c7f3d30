#pragma once
// Small pieces the settings pages and their dialogs share: numeric fields,
// and grids over a RowSet.
#include "ui/grid.h"

#include <QList>
#include <QString>

class QLineEdit;
class QTableView;
class QWidget;
class RowSet;
class RowSetModel;

enum class NumericKind {
    Digits,
    Decimal
};

// Only digits (and "." for Decimal) can be typed or pasted; Backspace passes.
// A non-null emptyText is put into the field when it loses the focus empty.
void MakeNumericField(QLineEdit *field, NumericKind kind, const QString &emptyText = QString());

// Fills the grid, formats it (titles centred, widths) and makes the first row current.
void FillGrid(QTableView *grid, RowSetModel *model, const RowSet &rows, const QList<int> &widths);
