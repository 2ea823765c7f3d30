// The three roll-ups into work tables refill them in one unit of work: a
// failure part way leaves the rows of the last roll-up as they were, and the
// window that asked shows an empty grid.
#include "finance/businessstatement.h"
#include "finance/dailyrevenue.h"
#include "finance/forms/tcwzhglform.h"
#include "finance/forms/tyybbform.h"
#include "financefixture.h"

#include "ui/datefield.h"
#include "ui/formregistry.h"

#include <QPushButton>

using namespace TestFinance;

namespace {
class RollUpsTest : public DbTest {};

TEST_F(RollUpsTest, AFailedRollUpKeepsTheLastOneAndTheWindowShowsNothing)
{
    income(db(), "2026-12-21", "场租", "100");
    income(db(), "2026-12-21", "培训", "50");
    rechargeAt(db(), S("M1"), "2026-12-20 10:00:00", "10");
    rechargeAt(db(), S("M1"), "2026-12-21 10:00:00", "20");
    const DayRange range = OneDay(QDate(2026, 12, 21));
    const QueryPeriod days = DaysFromTyped(S("2026-12-20"), S("2026-12-21"));
    struct Case {
        const char *table;
        qint64 rows;
        std::function<void()> rollUp;
        std::function<void()> fromWindow;
        std::function<int()> shown;
    };
    auto *finance = Forms::get<TcwzhglForm>();
    auto *daily = Forms::get<TyybbForm>();
    finance->PrepareFinanceWindow();
    daily->PrepareReports();
    daily->DateEdit3->setDate(QDate(2026, 12, 20));
    const Case cases[] = {
        {"费用收入汇总", 2, [&] { BuildFinanceSummary(db(), range, SummaryKind::All); },
         [&] { finance->BitBtn5->click(); }, [&] { return finance->summaryRows().size(); }},
        {"月营业报表", 2, [&] { BuildDailyRevenue(db(), days, BillStates::All); },
         [&] { daily->SpeedButton4->click(); }, [&] { return daily->dayRows().size(); }},
        {"经营情况", 8, [&] { BuildBusinessStatement(db(), range); }, [&] { finance->SpeedButton7->click(); },
         [&] { return finance->statementRows().size(); }},
    };
    // the last roll-up of each (opening the windows rebuilt or emptied them)
    BuildFinanceSummary(db(), range, SummaryKind::All);
    BuildDailyRevenue(db(), days, BillStates::All);
    BuildBusinessStatement(db(), range);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        ASSERT_EQ(count(S(c.table)), c.rows);
        // the second row inserted fails
        db().exec(S("create temp trigger fail before insert on [%1] when (select count(*) from [%1]) >= 1 "
                    "begin select raise(abort, 'injected'); end")
                      .arg(S(c.table)));
        EXPECT_THROW(c.rollUp(), DbError);
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(count(S(c.table)), c.rows);
        prompts.clear();
        c.fromWindow();
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.last().contains(S("injected"))) << prompts.last().toStdString();
        EXPECT_EQ(c.shown(), 0);
        EXPECT_EQ(count(S(c.table)), c.rows);
        db().exec(S("drop trigger temp.fail"));
    }
}
}
