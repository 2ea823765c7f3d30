/*
 * Builds the widgets shared by the query windows and turns four typed boxes into a QueryPeriod. On
 * a PeriodBoxes, create has to run before the other methods, because its pointers are null until
 * then. A refused period ends in read as a message and an empty result, so the windows have no
 * Refusal to catch for it.
 */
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
#include <QTableView>

namespace QueryKit {

// The leading :: picks the global function; without it this one would call itself without end.
QLabel *TitleStrip(const QString &text, const QString &name) { return ::TitleStrip(text, name); }

QPushButton *SpeedButton(const QString &caption, const QString &name) { return FlatButton(caption, name); }

// The view does not take ownership of the model, so the caller must give it an owner that outlives
// its use here.
QTableView *ListGrid(const QString &name, RowSetModel *model)
{
    QTableView *g = NamedGrid(name);
    g->setModel(model);
    return g;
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
        // Only a Refusal is handled here; any other exception goes on to the caller.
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

// Joins the texts as they stand in the boxes now, unchecked, so they can differ from the period
// last read.
QString PeriodBoxes::fromText() const { return fromDate->text() + QLatin1Char(' ') + fromTime->text(); }

QString PeriodBoxes::toText() const { return toDate->text() + QLatin1Char(' ') + toTime->text(); }

void PeriodBoxes::onEnter(QObject *context, const std::function<void()> &f)
{
    for (QLineEdit *e : {fromDate->lineEdit(), fromTime, toDate->lineEdit(), toTime})
        OnEnter(e, context, f);
}

// Qt stacks override cursors, so each one set needs its own restore; leaving that to the
// destructor covers early returns and exceptions too.
WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}   // namespace QueryKit
