// The daily report and the business statement over a year of takings: 150
// checkout bills a day with three lines each, 200 goods items, and two
// income/expense entries a day, written with plain SQL in one transaction.
// Times the monthly roll-up of the whole year (every state), the daily list
// of one month, and the business statement of the year, each next to one SQL
// aggregate over the same rows (the floor any roll-up pays to read them).
// Prints the median of several runs of each.
#include "data/thalvexdm.h"
#include "finance/businessstatement.h"
#include "finance/dailyrevenue.h"

#include "benchkit.h"
#include "floors.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {
constexpr int kRuns = 11;
constexpr int kDays = 365;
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
    // bills from 2026-01-01, spread over the day; one in ten on account, one in fifty free
    db.execScript(Sql(
        QStringLiteral(
            "with recursive n(i) as (select 0 union all select i+1 from n where i<{LAST}) "
            "insert into [结帐单] ([帐单号],[场地号],[消费金额],[优惠金额],[实收金额],[现金],[储值卡],[收款时间],[进场时间],"
            "[收款人],[结帐状态]) select printf('ZD%08d',i),'A'||(i%20),(i%50+10)*10000,(i%5)*10000,(i%50+10-i%5)*10000,"
            "(i%50+10-i%5)*10000-(i%3)*10000,(i%3)*10000,"
            "datetime('2026-01-01','+'||(i/{PERDAY})||' days','+'||((i%{PERDAY})*570)||' seconds'),"
            "datetime('2026-01-01','+'||(i/{PERDAY})||' days','+'||((i%{PERDAY})*570)||' seconds'),'收银员',"
            "case when i%50=0 then '免费' when i%10=0 then '挂帐' else '已结帐' end from n"),
        {{"LAST", kDays * kBillsPerDay - 1}, {"PERDAY", kBillsPerDay}}));
    db.execScript(Sql(
        QStringLiteral(
            "with recursive n(i) as (select 0 union all select i+1 from n where i<{LAST}) "
            "insert into [结帐清单] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[消费数量],[应收金额],[入帐时间],[记帐人]) "
            "select printf('ZD%08d',i/{LINES}),'A1',printf('G%03d',i%{ITEMS}+1),'商品',50000,(i%4)+0.5,50000,"
            "datetime('2026-01-01','+'||(i/{PERDAY})||' days','+'||((i%{PERDAY})*190)||' seconds'),'收银员' from n"),
        {{"LAST", kDays * kBillsPerDay * kLinesPerBill - 1},
         {"LINES", kLinesPerBill},
         {"ITEMS", kItems},
         {"PERDAY", kBillsPerDay * kLinesPerBill}}));
    db.execScript(
        QStringLiteral("insert into [收入项目] ([类型名称],[附加说明]) values ('场租',''),('培训','');"
                       "insert into [费用项目] ([类型名称],[附加说明]) values ('房租',''),('水电',''),('工资','');"));
    db.execScript(Sql(
        QStringLiteral(
            "with recursive n(i) as (select 0 union all select i+1 from n where i<{LAST}) "
            "insert into [费用收入] ([日期],[项目名称],[项目类型],[金额],[经办人],[操作员],[备注]) "
            "select date('2026-01-01','+'||(i/2)||' days'), case i%2 when 0 then '场租' else '房租' end,"
            "case i%2 when 0 then '收入' else '费用' end, case i%2 when 0 then 3000000 else -1500000 end,'张三','超级用户','' from n"),
        {{"LAST", kDays * 2 - 1}}));
    tx.commit();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Database &db = DB();
    build(db, dir.filePath(QStringLiteral("finance.kvd")));
    std::printf("%lld bills, %lld bill lines, %lld goods items, %lld income/expense entries\n",
                Bench::Count(db, "结帐单"), Bench::Count(db, "结帐清单"), Bench::Count(db, "商品信息"),
                Bench::Count(db, "费用收入"));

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
    return 0;
}
