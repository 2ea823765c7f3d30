#include "finance/forms/querykit.h"
#include "data/clock.h"
#include "data/rowsetmodel.h"
#include "ui/application.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/grid.h"
#include "ui/refusals.h"
#include "ui/skin.h"
#include "ui/titlestrip.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

namespace QueryKit {

QLabel *TitleStrip(const QString &text, const QString &name) { return ::TitleStrip(text, name); }

QPushButton *SpeedButton(const QString &caption, const QString &name) { return FlatButton(caption, name); }

QTableView *ListGrid(const QString &name, RowSetModel *model)
{
    QTableView *g = NamedGrid(name);
    g->setModel(model);
    return g;
}

void LayOutGrid(QTableView *grid, const QList<int> &widths, const QList<int> &wholeValues)
{
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    QList<int> shown;
    for (int w : widths)
        shown << std::max(w, 0);
    const auto *model = qobject_cast<const RowSetModel *>(grid->model());
    const bool keyed = model && model->isKeyed();
    SetColumnWidthsShowing(grid, shown, wholeValues, keyed ? KeyedRows::kPageRows : -1);
    for (int i = 0; i < widths.size(); ++i)
        grid->setColumnHidden(i, widths[i] < 0);
    if (keyed && !wholeValues.isEmpty() && !grid->property("varnelWidensShownRows").toBool()) {
        // the rows further down are read as they come into view: their values widen the column then
        grid->setProperty("varnelWidensShownRows", true);
        OnSignal(grid->verticalScrollBar(), &QScrollBar::valueChanged, grid, [grid, wholeValues] {
            const int first = grid->rowAt(0);
            if (first < 0)
                return;
            int last = grid->rowAt(grid->viewport()->height() - 1);
            if (last < 0)
                last = grid->model()->rowCount() - 1;
            for (int c : wholeValues)
                if (!grid->isColumnHidden(c))
                    grid->setColumnWidth(c, std::max(grid->columnWidth(c), ValuesWidth(grid, c, first, last + 1)));
        });
    }
}

int SelectedRow(const QTableView *grid) { return CurrentRow(grid); }

void PeriodBoxes::create(const QString &fromDateName, const QString &fromTimeName, const QString &toDateName,
                         const QString &toTimeName)
{
    fromDate = new DateField;
    fromDate->setObjectName(fromDateName);
    fromTime = MakeTimeField(fromTimeName);
    toDate = new DateField;
    toDate->setObjectName(toDateName);
    toTime = MakeTimeField(toTimeName);
}

void PeriodBoxes::setToday()
{
    fromDate->setDate(Clock::today());
    toDate->setDate(Clock::today());
    fromTime->setText(QStringLiteral("00:00:00"));
    toTime->setText(QStringLiteral("23:59:59"));
}

std::optional<QueryPeriod> PeriodBoxes::read() const
{
    try {
        return QueryPeriodFromTyped(fromDate->text(), fromTime->text(), toDate->text(), toTime->text());
    } catch (const Refusal &r) {
        ShowRefusal(r,
                    {{PeriodFromDateField, fromDate->lineEdit()},
                     {PeriodFromTimeField, fromTime},
                     {PeriodToDateField, toDate->lineEdit()},
                     {PeriodToTimeField, toTime}});
        return std::nullopt;
    }
}

QString PeriodBoxes::fromText() const { return fromDate->text() + QLatin1Char(' ') + fromTime->text(); }

QString PeriodBoxes::toText() const { return toDate->text() + QLatin1Char(' ') + toTime->text(); }

void PeriodBoxes::onEnter(QObject *context, const std::function<void()> &f)
{
    for (QLineEdit *e : {fromDate->lineEdit(), fromTime, toDate->lineEdit(), toTime})
        OnEnter(e, context, f);
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}   // namespace QueryKit
