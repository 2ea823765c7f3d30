/*
 * Checks that RowSetModel shows named columns as money or check marks, and that a misspelt name is
 * an error. Names may be set before or after the rows, so the check has to run in both orders; it
 * waits until the rows have columns to compare with.
 */
#include "data/rowsetmodel.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// One bill with raw amount 123400, which is 12.34, and the flag 1 for settled.
RowSet bills()
{
    RowSet r;
    r.columns = {QStringLiteral("单号"), QStringLiteral("金额"), QStringLiteral("结清")};
    r.rows = {{QStringLiteral("ZD1"), qint64(123400), qint64(1)}};
    return r;
}
}

TEST(RowSetModel, AMisspeltMoneyOrCheckColumnIsAnErrorOnceTheRowsHaveColumns)
{
    // The faults are close misses: a space inside the name, a similar character, a longer name.
    // The third row has a correct money column, so the check columns must be tested on their own.
    const struct {
        QStringList money, checks;
        bool fault;
    } cases[] = {
        {{QStringLiteral("金额")}, {QStringLiteral("结清")}, false},
        {{QStringLiteral("金 额")}, {}, true},
        {{QStringLiteral("金额")}, {QStringLiteral("结请")}, true},
        {{}, {QStringLiteral("是否结清")}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.money.join(',').toStdString() + " / " + c.checks.join(',').toStdString());
        // named before any rows: nothing to check yet
        RowSetModel before;
        EXPECT_NO_THROW(before.setMoneyColumns(c.money));
        EXPECT_NO_THROW(before.setBoolColumns(c.checks));
        // An empty RowSet has no columns, so even a wrong name passes here; the error comes with
        // the first real rows.
        EXPECT_NO_THROW(before.setRows(RowSet()));
        if (c.fault)
            EXPECT_THROW(before.setRows(bills()), std::logic_error);
        else
            EXPECT_NO_THROW(before.setRows(bills()));
        // named after the rows
        RowSetModel after;
        after.setRows(bills());
        // Both setters sit in one lambda because either may be the one that throws, depending on
        // the row.
        const auto name = [&] {
            after.setMoneyColumns(c.money);
            after.setBoolColumns(c.checks);
        };
        if (c.fault)
            EXPECT_THROW(name(), std::logic_error);
        else
            EXPECT_NO_THROW(name());
    }
}

TEST(RowSetModel, NamedColumnsAreShownAsMoneyAndCheckMarks)
{
    RowSetModel m;
    m.setMoneyColumns({QStringLiteral("金额")});
    m.setBoolColumns({QStringLiteral("结清")});
    m.setRows(bills());
    EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("12.34"));
    EXPECT_EQ(m.data(m.index(0, 2), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(m.data(m.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("ZD1"));
}
