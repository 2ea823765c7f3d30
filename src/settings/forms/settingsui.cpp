/*
 * Gives number fields their validators and puts a RowSet into a grid.
 */
#include "settings/forms/settingsui.h"
#include "data/rowsetmodel.h"
#include "ui/emptydefault.h"
#include "ui/grid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableView>

void MakeNumericField(QLineEdit *field, NumericKind kind, const QString &emptyText)
{
    // The pattern limits characters, not the form of a number: "1..5" and an empty field pass too,
    // so parsing is left to the caller.
    const QString pattern = kind == NumericKind::Digits ? QStringLiteral("[0-9]*") : QStringLiteral("[0-9.]*");
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
    if (!emptyText.isNull())
        ShowTextWhenLeftEmpty(field, emptyText);
}

void FillGrid(QTableView *grid, RowSetModel *model, const RowSet &rows, const QList<int> &widths)
{
    model->setRows(rows);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidths(grid, widths);
    // Without rows there is no cell to make current.
    if (!rows.isEmpty())
        grid->setCurrentIndex(model->index(0, 0));
}
