// A query grid over keyed rows reads the cells of the rows it shows: laying
// it out reads its first page, scrolling the pages it comes to, and a value
// that must stay whole widens its column when its row comes into view.
#include "data/keyedrows.h"
#include "data/rowsetmodel.h"
#include "finance/forms/querykit.h"
#include "fixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
}

class KeyedGridTest : public DbTest {};

TEST_F(KeyedGridTest, TheGridReadsThePagesItShowsAndKeepsTheirNumbersWhole)
{
    db().exec(S("create temp table [样本] ([帐单号] TEXT, [金额] INTEGER)"));
    constexpr int n = 3 * KeyedRows::kPageRows;
    const int wide = 2 * KeyedRows::kPageRows + 100;
    {
        Transaction tx(db());
        for (int i = 0; i < n; ++i)
            db().exec(S("insert into [样本] values (:no,:je)"),
                      {{S("no"), i == wide ? S("ZD20261221-0000000000001-补") : QString::number(i)},
                       {S("je"), qint64(i) * 100}});
        tx.commit();
    }
    auto *model = new RowSetModel;
    model->setMoneyColumns({S("金额")});
    QTableView *grid = QueryKit::ListGrid(S("DBGrid1"), model);
    model->setParent(grid);
    grid->resize(300, 400);
    grid->show();
    model->setKeyedRows(KeyedRows(db(), S("[样本]"), S("*"), S("order by rowid"), {}));
    QueryKit::LayOutGrid(grid, {40, 60}, {0});
    QApplication::processEvents();
    const int wideText = grid->fontMetrics().horizontalAdvance(S("ZD20261221-0000000000001-补"));
    EXPECT_LT(grid->columnWidth(0), wideText);   // not measured: its row was not read
    EXPECT_EQ(model->data(model->index(1, 1), Qt::DisplayRole).toString(), S("0.01"));

    // rows of the second page changed after the layout show as changed: it read them only now
    db().exec(S("update [样本] set [金额]=7 where rowid=:r"), {{S("r"), KeyedRows::kPageRows + 11}});
    grid->scrollTo(model->index(KeyedRows::kPageRows + 10, 0));
    QApplication::processEvents();
    EXPECT_EQ(model->data(model->index(KeyedRows::kPageRows + 10, 1), Qt::DisplayRole).toString(), S("0.00"));

    // the wide number comes into view: its column widens to show it whole, and stays so
    grid->scrollTo(model->index(wide, 0));
    QApplication::processEvents();
    EXPECT_GT(grid->columnWidth(0), wideText);
    grid->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    EXPECT_GT(grid->columnWidth(0), wideText);
    delete grid;
}
