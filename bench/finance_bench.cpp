// The daily report and the business statement over a year of takings: 150
// checkout bills a day with three lines each, 200 goods items, and two
// income/expense entries a day, written with plain SQL in one transaction.
// Times the monthly roll-up of the whole year (every state), the daily list
// of one month, and the business statement of the year, each next to one SQL
// aggregate over the same rows (the floor any roll-up pays to read them).
// Prints the median of several runs of each. Then the roll-up and the
// statement of a day, a month, a year and the whole span, each by turns with
// its aggregate, and their peak memory over the span beside the aggregates'.
//
//   finance_bench             a year of takings, 2026
//   finance_bench --years N   N years of takings, the last one 2026
#include "data/clock.h"
#include "data/thalvexdm.h"
#include "finance/businessstatement.h"
#include "finance/dailyrevenue.h"

#include "benchkit.h"
#include "floors.h"
#include "hall.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {
constexpr int kRuns = 11;
int kDays = 365;   // --years N: N years of takings, the last one 2026
constexpr int kBillsPerDay = 150;
constexpr int kLinesPerBill = 3;
constexpr int kItems = 200;
using Bench::Sql;

Bench::Figures measure(const std::function<void()> &work)
{
    return Bench::Measure(kRuns, [&](int) { work(); });
}

void build(Database &db, const QString &file)
{
    Bench::CreateAndOpen(db, file);
    Transaction tx(db);
    db.execScript(Sql(
        QStringLiteral(
            "with recursive n(i) as (select 1 union all select i+1 from n where i<{ITEMS}) "
            "insert into [商品信息] ([项目编码],[项目类别],[项目名称],[单位],[单位成本],[计费方式],[预设单价],[销售总数]) "
            "select printf('G%03d',i),'饮料','商品'||i,'瓶',(i%7+1)*3333,'按预设单价',(i%9+2)*10000,i*13.5 from n"),
        {{"ITEMS", kItems}}));
    // bills from the first day of the span, spread over the day; one in ten on account, one in fifty free
    db.execScript(Sql(
        QStringLiteral(
            "with recursive n(i) as (select 0 union all select i+1 from n where i<{LAST}) "
            "insert into [结帐单] ([帐单号],[场地号],[消费金额],[优惠金额],[实收金额],[现金],[储值卡],[收款时间],[进场时间],"
            "[收款人],[结帐状态]) select printf('ZD%08d',i),'A'||(i%20),(i%50+10)*10000,(i%5)*10000,(i%50+10-i%5)*10000,"
            "(i%50+10-i%5)*10000-(i%3)*10000,(i%3)*10000,"
            "datetime('2027-01-01','-{DAYS} days','+'||(i/{PERDAY})||' days','+'||((i%{PERDAY})*570)||' seconds'),"
            "datetime('2027-01-01','-{DAYS} days','+'||(i/{PERDAY})||' days','+'||((i%{PERDAY})*570)||' seconds'),"
            "'收银员',case when i%50=0 then '免费' when i%10=0 then '挂帐' else '已结帐' end from n"),
        {{"LAST", kDays * kBillsPerDay - 1}, {"PERDAY", kBillsPerDay}, {"DAYS", kDays}}));
    db.execScript(Sql(
        QStringLiteral(
            "with recursive n(i) as (select 0 union all select i+1 from n where i<{LAST}) "
            "insert into [结帐清单] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[消费数量],[应收金额],[入帐时间],[记帐人]) "
            "select printf('ZD%08d',i/{LINES}),'A1',printf('G%03d',i%{ITEMS}+1),'商品',50000,(i%4)+0.5,50000,"
            "datetime('2027-01-01','-{DAYS} days','+'||(i/{PERDAY})||' days','+'||((i%{PERDAY})*190)||' seconds'),"
            "'收银员' from n"),
        {{"LAST", kDays * kBillsPerDay * kLinesPerBill - 1},
         {"LINES", kLinesPerBill},
         {"ITEMS", kItems},
         {"PERDAY", kBillsPerDay * kLinesPerBill},
         {"DAYS", kDays}}));
    db.execScript(
        QStringLiteral("insert into [收入项目] ([类型名称],[附加说明]) values ('场租',''),('培训','');"
                       "insert into [费用项目] ([类型名称],[附加说明]) values ('房租',''),('水电',''),('工资','');"));
    db.execScript(Sql(
        QStringLiteral(
            "with recursive n(i) as (select 0 union all select i+1 from n where i<{LAST}) "
            "insert into [费用收入] ([日期],[项目名称],[项目类型],[金额],[经办人],[操作员],[备注]) "
            "select date('2027-01-01','-{DAYS} days','+'||(i/2)||' days'), case i%2 when 0 then '场租' else '房租' end,"
            "case i%2 when 0 then '收入' else '费用' end, case i%2 when 0 then 3000000 else -1500000 end,'张三','超级用户','' from n"),
        {{"LAST", kDays * 2 - 1}, {"DAYS", kDays}}));
    tx.commit();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    kDays = 365 * Bench::YearsOption(argc, argv, 1);
    QTemporaryDir dir;
    Database &db = DB();
    build(db, dir.filePath(QStringLiteral("finance.kvd")));
    std::printf("%lld bills, %lld bill lines, %lld goods items, %lld income/expense entries over %d days\n",
                Bench::Count(db, "结帐单"), Bench::Count(db, "结帐清单"), Bench::Count(db, "商品信息"),
                Bench::Count(db, "费用收入"), kDays);

    const Bench::Table table{56, 8, 2};
    const QueryPeriod year = DaysFromTyped(QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31"));
    table.row("monthly roll-up of the year, every state (BuildDailyRevenue)",
              measure([&] { BuildDailyRevenue(db, year, BillStates::All); }));
    table.row("  one SQL aggregate per day over the same bills",
              measure([&] { Bench::Floors::DailyRevenueAggregate(db, year); }));
    const QueryPeriod month = DaysFromTyped(QStringLiteral("2026-06-01"), QStringLiteral("2026-06-30"));
    table.row("daily list of one month (PaidBills)", measure([&] { PaidBills(db, month); }));

    const DayRange range{QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31")};
    table.row("business statement of the year (BuildBusinessStatement)",
              measure([&] { BuildBusinessStatement(db, range); }));
    table.row("  one SQL aggregate over the same bills, lines and entries",
              measure([&] { Bench::Floors::StatementAggregate(db, range.from, range.to); }));
    // one day: the all-time column reads what it always reads, the range almost nothing
    const DayRange oneDay{QStringLiteral("2026-06-30"), QStringLiteral("2026-06-30")};
    table.row("business statement of one day", measure([&] { BuildBusinessStatement(db, oneDay); }));
    // where the day's statement spends its time: the two columns' reads apart
    table.row("  its all-time amounts (AllTimeAmounts)", measure([&] { AllTimeAmounts(db); }));
    table.row("  its one day's amounts (RangeAmounts)", measure([&] { RangeAmounts(db, oneDay); }));
    table.row("  the all-time column's aggregate alone", measure([&] { Bench::Floors::AllTimeAggregate(db); }));

    // each report over a day, a month, a year and the span, by turns with its floor
    const QDate last(2026, 12, 31);
    struct Range {
        const char *name;
        int runs;
        DayRange days;
    };
    const Range ranges[] = {
        {"one day", 21, {QStringLiteral("2026-06-30"), QStringLiteral("2026-06-30")}},
        {"one month", 11, {QStringLiteral("2026-06-01"), QStringLiteral("2026-06-30")}},
        {"the year 2026", 5, range},
        {"the whole span", 3, {fmtDate(last.addDays(1 - kDays)), fmtDate(last)}},
    };
    // what every rebuild of a work table pays however few its rows: a synced commit
    table.row("a unit of work writing one work-table row", measure([&] {
                  Transaction tx(db);
                  db.exec(QStringLiteral("delete from [月营业报表]"));
                  db.exec(QStringLiteral("insert into [月营业报表] ([结算日期]) values ('2026-06-30')"));
                  tx.commit();
              }));
    for (const Range &r : ranges) {
        std::printf("%s\n", r.name);
        const QueryPeriod p = DaysFromTyped(r.days.from, r.days.to);
        table.byTurns(
            "  monthly roll-up, every state (BuildDailyRevenue)", "    one SQL aggregate per day", r.runs,
            [&](int) { BuildDailyRevenue(db, p, BillStates::All); },
            [&](int) { Bench::Floors::DailyRevenueAggregate(db, p); });
        table.byTurns(
            "  business statement (BuildBusinessStatement)", "    one SQL aggregate of both columns", r.runs,
            [&](int) { BuildBusinessStatement(db, r.days); },
            [&](int) { Bench::Floors::StatementAggregate(db, r.days.from, r.days.to); });
    }
    // the peak memory above the resident set before each, the floors first
    const Range &span = ranges[3];
    const QueryPeriod spanPeriod = DaysFromTyped(span.days.from, span.days.to);
    const double dailyFloorMb = Bench::PeakGrowthMb([&] { Bench::Floors::DailyRevenueAggregate(db, spanPeriod); });
    const double dailyMb = Bench::PeakGrowthMb([&] { BuildDailyRevenue(db, spanPeriod, BillStates::All); });
    const double statementFloorMb =
        Bench::PeakGrowthMb([&] { Bench::Floors::StatementAggregate(db, span.days.from, span.days.to); });
    const double statementMb = Bench::PeakGrowthMb([&] { BuildBusinessStatement(db, span.days); });
    std::printf("peak memory growth over %d days: SQL aggregate per day %.1f MB, monthly roll-up %.1f MB; "
                "SQL aggregate of the statement %.1f MB, business statement %.1f MB\n",
                kDays, dailyFloorMb, dailyMb, statementFloorMb, statementMb);
    return 0;
}
