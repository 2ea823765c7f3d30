#pragma once
// What the query windows share: the title strip, the flat buttons, the list
// grids, the four boxes of a query period and the selected row of a grid.
#include "data/period.h"
#include "data/rowset.h"
#include "ui/grid.h"
#include "ui/handlers.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class DateField;
class QLabel;
class QLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QTableView;
class QWidget;
class RowSetModel;

namespace QueryKit {

// The money-green title strip (tag 99: the skin leaves its colour).
QLabel *TitleStrip(const QString &text, const QString &name);
// A flat button that never fires on Enter.
QPushButton *SpeedButton(const QString &caption, const QString &name);
// A read-only, whole-row, striped list grid over its own model.
QTableView *ListGrid(const QString &name, RowSetModel *model);
using ::LayOutGrid;
// The row of the grid's current index; -1 when the grid shows no row.
int SelectedRow(const QTableView *grid);
// The guarded handlers of every window (ui/handlers.h).
using ::OnClick;
using ::OnEnter;

// The wait cursor while a query runs.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The start and end date and time boxes of a query period.
struct PeriodBoxes {
    DateField *fromDate = nullptr;
    QLineEdit *fromTime = nullptr;
    DateField *toDate = nullptr;
    QLineEdit *toTime = nullptr;

    // creates the four boxes with their objectNames
    void create(const QString &fromDateName, const QString &fromTimeName, const QString &toDateName,
                const QString &toTimeName);
    // today from "00:00:00" to "23:59:59"
    void setToday();
    // the typed period; a refusal is shown with the focus on its box, and
    // nothing comes back
    std::optional<QueryPeriod> read() const;
    // Reads the rows of the typed period into `rows` (a RowSet or KeyedRows)
    // under the wait cursor; a refused period empties them, so nothing is
    // shown until the next good query. The period read, or nothing when it
    // was refused.
    template <class Rows, class Reader>
    std::optional<QueryPeriod> readRows(Rows &rows, const Reader &reader) const
    {
        const std::optional<QueryPeriod> p = read();
        if (!p) {
            rows = Rows();
            return std::nullopt;
        }
        WaitCursor wait;
        rows = reader(*p);
        return p;
    }
    // the four boxes' texts as a report prints them
    QString fromText() const;
    QString toText() const;
    // Enter in any of the four boxes runs f
    void onEnter(QObject *context, const std::function<void()> &f);
};

}   // namespace QueryKit
