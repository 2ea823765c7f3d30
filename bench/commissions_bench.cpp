// The commission query over years of the commission ledger: 274 partner
// services a day shared by 40 partners (every other row a rate on a unit
// price of 10.05, whose products end in half cents, the others a fixed
// amount per unit), written with plain SQL in one transaction. Times the
// roll-up per partner (陪练提成汇总) and one partner's details (陪练提成明细)
// for a day, a month, a year and the whole span, each by turns with its
// floor: one SQL query over the same rows (the aggregate per partner; the
// partner's rows selected in the order shown), and for the details also the
// same rows copied into the work table by bare SQL. Prints the median of several
// runs of each, and the peak memory of each over the whole span beside its
// floor's.
//
//   commissions_bench             five years of services, ending with 2026
//   commissions_bench --years N   N years
#include "data/clock.h"
#include "data/period.h"
#include "data/thalvexdm.h"
#include "finance/commissions.h"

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
constexpr int kPerDay = 274;
constexpr int kPartners = 40;
int kDays = 5 * 365;

void build(Database &db, const QString &file)
{
    Bench::CreateAndOpen(db, file);
    Transaction tx(db);
    // service i on day i / kPerDay of the span, between 09:00 and 23:59
    db.execScript(Bench::Sql(
        QStringLiteral("with recursive n(i) as (select 0 union all select i+1 from n where i<{LAST}) "
                       "insert into [员工提成] ([陪练编号],[陪练姓名],[服务项目],[提成比例],[数量],[消费金额],"
                       "[打折比例],[提成类型],[提成类别],[场地号],[帐单号],[服务时间],[标记编号]) "
                       "select printf('P%02d',i%{P}), '陪练'||(i%{P}), '陪打', case i%2 when 0 then 0.15 else 5 end, "
                       "1+i%3, 100500, case i%4 when 0 then 0.85 else 1 end, '轮单', 2-i%2, 'A'||(i%30), "
                       "printf('ZD%08d',i), datetime('2027-01-01', '-{DAYS} days', '+'||(i/{PERDAY})||' days', "
                       "'+'||(32400+(i%{PERDAY})*190)||' seconds'), i from n"),
        {{"LAST", kDays * kPerDay - 1}, {"P", kPartners}, {"DAYS", kDays}, {"PERDAY", kPerDay}}));
    tx.commit();
}

QString partnerNo(int run) { return QStringLiteral("P%1").arg(run % kPartners, 2, 10, QLatin1Char('0')); }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    kDays = 365 * Bench::YearsOption(argc, argv, 5);
    QTemporaryDir dir;
    Database &db = DB();
    build(db, dir.filePath(QStringLiteral("commissions.kvd")));
    std::printf("%lld commission ledger rows over %d days up to 2026-12-31, %d partners\n",
                Bench::Count(db, "员工提成"), kDays, kPartners);

    const auto params = [](const QueryPeriod &p) {
        return Params{{QStringLiteral("f"), p.from}, {QStringLiteral("t"), p.to}};
    };
    const QString aggregate =
        QStringLiteral("select [陪练编号], sum(case [提成类别] when 1 then [数量]*[提成比例] else "
                       "[消费金额]*[数量]*[打折比例]*[提成比例]/10000.0 end) from [员工提成] "
                       "where [服务时间]>=:f and [服务时间]<=:t group by [陪练编号]");
    const QString partnerRows = QStringLiteral(
        "select [服务时间],[服务项目],[提成类别],[消费金额],[数量],[打折比例],[提成比例] from [员工提成] "
        "where [陪练编号]=:p and [服务时间]>=:f and [服务时间]<=:t order by [服务时间], rowid");
    const auto partnerParams = [&](const QueryPeriod &p, int run) {
        Params q = params(p);
        q.insert(QStringLiteral("p"), partnerNo(run));
        return q;
    };

    struct Range {
        const char *name;
        int runs;
        std::function<QueryPeriod(int)> period;
    };
    const QDate last(2026, 12, 31);
    const std::vector<Range> ranges{
        {"one day", 31, [&](int run) { return QueryDayPeriod(QDate(2026, 12, 20).addDays(-run)); }},
        {"one month", 11,
         [&](int run) {
             const QDate first(2026, 12 - run % 12, 1);
             return QueryPeriodFromTexts(fmtDate(first), fmtDate(first.addMonths(1).addDays(-1)));
         }},
        {"the year 2026", 5, [&](int) { return QueryPeriodFromTexts(QStringLiteral("2026-01-01"), fmtDate(last)); }},
        {"the whole span", 3,
         [&](int) { return QueryPeriodFromTexts(fmtDate(last.addDays(1 - kDays)), fmtDate(last)); }},
    };

    const Bench::Table table{58, 9, 2};
    // what every rebuild of a work table pays however few its rows: a synced commit
    table.row("a unit of work writing one work-table row", Bench::Measure(21, [&](int) {
                  Transaction tx(db);
                  db.exec(QStringLiteral("delete from [员工提成汇总]"));
                  db.exec(QStringLiteral("insert into [员工提成汇总] ([陪练编号]) values ('P00')"));
                  tx.commit();
              }));
    for (const Range &r : ranges) {
        std::printf("%s\n", r.name);
        table.byTurns(
            "  rolled up per partner (BuildCommissionSummary)", "  one SQL aggregate per partner", r.runs,
            [&](int run) { Queries::BuildCommissionSummary(db, r.period(run)); },
            [&](int run) { db.query(aggregate, params(r.period(run))); });
        table.byTurns(
            "  one partner's details (BuildCommissionDetail)", "  one SELECT of the partner's rows", r.runs,
            [&](int run) { Queries::BuildCommissionDetail(db, r.period(run), partnerNo(run)); },
            [&](int run) { db.query(partnerRows, partnerParams(r.period(run), run)); });
        // a floor that writes too: the same rows copied into the work table by
        // bare SQL in one unit of work (no exact sums), its keys read back as the list holds them
        table.byTurns(
            "  one partner's details (BuildCommissionDetail)", "  the rows copied by one INSERT … SELECT, read back",
            r.runs, [&](int run) { Queries::BuildCommissionDetail(db, r.period(run), partnerNo(run)); },
            [&](int run) { Bench::Floors::CommissionDetailCopy(db, r.period(run), partnerNo(run)); });
    }
    // the peak memory above the resident set before each, the floors first
    const QueryPeriod span = ranges.back().period(0);
    const double aggregateMb = Bench::PeakGrowthMb([&] { db.query(aggregate, params(span)); });
    const double summaryMb = Bench::PeakGrowthMb([&] { Queries::BuildCommissionSummary(db, span); });
    const double selectMb = Bench::PeakGrowthMb([&] { db.query(partnerRows, partnerParams(span, 0)); });
    const double detailMb = Bench::PeakGrowthMb([&] { Queries::BuildCommissionDetail(db, span, partnerNo(0)); });
    std::printf("peak memory growth over %d days: SQL aggregate %.1f MB, roll-up %.1f MB; "
                "SELECT of one partner %.1f MB, details %.1f MB\n",
                kDays, aggregateMb, summaryMb, selectMb, detailMb);
    return 0;
}
