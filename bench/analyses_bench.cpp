// The cost analysis and the goods sales statistics over a year of bill lines:
// 200 goods items, 300 lines a day (every tenth one the court fee, whose code
// is in no catalogue; one in twenty a return with a negative quantity, one in
// fifty a gift). Times each roll-up (read, sums in exact code, refill of its
// work table in one transaction) for a day, a month and the whole year,
// beside one SQL aggregate over the same lines (GROUP BY, REAL sums, no
// rounding, no work table) as the floor. Lines are written with plain SQL in
// one transaction. Prints the median of several runs of each.
//
// The peak memory of each roll-up over the widest range is printed beside
// that of its aggregate.
//
//   analyses_bench                    with the indexes
//   analyses_bench --without-indexes  the same work on a file without them
//   analyses_bench --years 5          five years of lines, ending with 2026,
//                                     and the whole span timed too
#include "data/clock.h"
#include "data/thalvexdm.h"
#include "finance/goodssales.h"
#include "goods/costanalysis.h"

#include "benchkit.h"
#include "floors.h"
#include "hall.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int kItems = 200;
constexpr int kPerDay = 300;
int kDays = 365;   // --years N: N years of lines, the last one 2026
using Bench::Measure;

void build(Database &db, const QString &file, bool withoutIndexes)
{
    Bench::CreateAndOpen(db, file);
    if (withoutIndexes)
        Bench::DropIndexes(db);
    Transaction tx(db);
    // SQL built by replacing named tokens: "%" is SQL's remainder here
    const auto script = [](const QString &sql) {
        return Bench::Sql(sql,
                          {{"ITEMS", kItems}, {"PERDAY", kPerDay}, {"LAST", kDays * kPerDay - 1}, {"DAYS", kDays}});
    };
    db.execScript(script(QStringLiteral(
        "with recursive n(i) as (select 1 union all select i+1 from n where i<{ITEMS}) "
        "insert into [商品信息] ([项目编码],[项目类别],[项目名称],[单位],[单位成本],[计费方式],[预设单价],"
        "[进货标记],[报警库存],[当前库存],[销售总数]) select printf('G%03d',i), "
        "case i%4 when 0 then '饮料' when 1 then '器材' when 2 then '食品' else '服务' end, "
        "'商品'||i, '个', 1000*(i%37+1)+7, '预设单价', 20000*(i%23+1), i%4<>3, 5, 100, 0 from n")));
    // line i: day i/300 of 2026, seconds through the day; a court fee, return or gift by its number
    db.execScript(script(QStringLiteral(
        "with recursive n(i) as (select 0 union all select i+1 from n where i<{LAST}) "
        "insert into [结帐清单] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],[消费数量],[应收金额],"
        "[入帐时间],[消费结束时间],[记帐人],[陪练]) select 'ZD'||(i/4), 'A'||(i%20), "
        "case when i%10=0 then 'abc123' else printf('G%03d', i%{ITEMS}+1) end, "
        "case when i%10=0 then '场租费' when i%20=1 then '商品'||(i%{ITEMS}+1)||'(退)' "
        "when i%50=3 then '商品'||(i%{ITEMS}+1)||'(赠)' else '商品'||(i%{ITEMS}+1) end, "
        "20000*(i%23+1), case i%5 when 0 then 0.8 else 1 end, "
        "case when i%20=1 then -1 when i%7=0 then 2.5 else 1+(i%3) end, "
        "case when i%50=3 then 0 when i%20=1 then -20000*(i%23+1) else 15000*(i%29+1)+5 end, "
        "datetime('2027-01-01', '-{DAYS} days', '+'||(i/{PERDAY})||' days', '+'||(28800+(i%{PERDAY})*180)||' seconds'), "
        "null, '收银员', '' from n")));
    tx.commit();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool withoutIndexes = Bench::WithoutIndexes(argc, argv);
    kDays = 365 * Bench::YearsOption(argc, argv, 1);
    QTemporaryDir dir;
    Database &db = DB();
    build(db, dir.filePath(QStringLiteral("analyses.kvd")), withoutIndexes);
    std::printf("%d goods items; %lld bill lines over %d days up to 2026-12-31\n", kItems, Bench::Count(db, "结帐清单"),
                kDays);

    const auto day = [](int run) { return QueryDayPeriod(QDate(2026, 12, 20).addDays(-run)); };
    const auto month = [](int run) {
        const QDate first(2026, 12 - run % 12, 1);
        return QueryPeriodFromTexts(fmtDate(first), fmtDate(first.addMonths(1).addDays(-1)));
    };
    const Bench::Table table{58, 9, 2};
    const QueryPeriod year = QueryPeriodFromTexts(QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31"));
    const QueryPeriod span =
        QueryPeriodFromTexts(fmtDate(QDate(2027, 1, 1).addDays(-kDays)), QStringLiteral("2026-12-31"));
    using Bench::Floors::CostAggregate;
    using Bench::Floors::SalesAggregate;

    std::printf("cost analysis (%lld rows for the year)\n", (long long)RunCostAnalysis(db, year).size());
    table.row("one day: roll-up into 成本分析", Measure(31, [&](int r) { RunCostAnalysis(db, day(r)); }));
    table.row("one day: one SQL aggregate", Measure(31, [&](int r) { CostAggregate(db, day(r)); }));
    table.row("one month: roll-up into 成本分析", Measure(11, [&](int r) { RunCostAnalysis(db, month(r)); }));
    table.row("one month: one SQL aggregate", Measure(11, [&](int r) { CostAggregate(db, month(r)); }));
    table.row("the year: roll-up into 成本分析", Measure(5, [&](int) { RunCostAnalysis(db, year); }));
    table.row("the year: one SQL aggregate", Measure(5, [&](int) { CostAggregate(db, year); }));

    std::printf("goods sales statistics (%lld rows shown for the year)\n",
                (long long)RunGoodsSalesSummary(db, year, {}).size());
    table.row("one day: roll-up into 商品消费汇总", Measure(31, [&](int r) { RunGoodsSalesSummary(db, day(r), {}); }));
    table.row("one day: one SQL aggregate", Measure(31, [&](int r) { SalesAggregate(db, day(r)); }));
    table.row("one month: roll-up into 商品消费汇总",
              Measure(11, [&](int r) { RunGoodsSalesSummary(db, month(r), {}); }));
    table.row("one month: one SQL aggregate", Measure(11, [&](int r) { SalesAggregate(db, month(r)); }));
    table.row("the year: roll-up into 商品消费汇总", Measure(5, [&](int) { RunGoodsSalesSummary(db, year, {}); }));
    table.row("the year: one SQL aggregate", Measure(5, [&](int) { SalesAggregate(db, year); }));
    if (kDays > 365) {
        std::printf("the whole span (%d days)\n", kDays);
        table.row("the span: roll-up into 成本分析", Measure(3, [&](int) { RunCostAnalysis(db, span); }));
        table.row("the span: one SQL aggregate (cost)", Measure(3, [&](int) { CostAggregate(db, span); }));
        table.row("the span: roll-up into 商品消费汇总", Measure(3, [&](int) { RunGoodsSalesSummary(db, span, {}); }));
        table.row("the span: one SQL aggregate (sales)", Measure(3, [&](int) { SalesAggregate(db, span); }));
    }
    // the peak memory above the resident set before each, the floors first
    const QueryPeriod &widest = kDays > 365 ? span : year;
    const double costFloorMb = Bench::PeakGrowthMb([&] { CostAggregate(db, widest); });
    const double costMb = Bench::PeakGrowthMb([&] { RunCostAnalysis(db, widest); });
    const double salesFloorMb = Bench::PeakGrowthMb([&] { SalesAggregate(db, widest); });
    const double salesMb = Bench::PeakGrowthMb([&] { RunGoodsSalesSummary(db, widest, {}); });
    std::printf("peak memory growth over %d days: SQL aggregate (cost) %.1f MB, cost analysis %.1f MB; "
                "SQL aggregate (sales) %.1f MB, goods sales %.1f MB\n",
                kDays, costFloorMb, costMb, salesFloorMb, salesMb);
    table.row("the year: the line list, narrowed by \"(退)\"",
              Measure(5, [&](int) { GoodsSalesLines(db, year, QStringLiteral("(退)")); }));
    return 0;
}
