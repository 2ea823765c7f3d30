// The business queries over a year of bills: about 100 000 checkout bills of
// four lines each and one partner service a bill in the commission ledger,
// written with plain SQL in one transaction. Times the bill query, the
// collections query and the commission roll-up over the whole year and over
// one day, each beside one SQL aggregate over the same rows (the floor of
// reading them at all). Prints the median of several runs of each.
#include "data/period.h"
#include "data/thalvexdm.h"
#include "finance/billquery.h"
#include "finance/collections.h"
#include "finance/commissions.h"
#include "finance/guestconsumption.h"

#include "benchkit.h"
#include "floors.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {
constexpr int kRuns = 7;
constexpr int kPerDay = 274;   // 100 010 bills in 365 days
// Together with the start date in build, 365 days fill 2026 exactly, so the year period below
// covers every bill; more days would put bills outside the range being timed.
constexpr int kDays = 365;
// An even count ties the parity of a bill's number to that of its partner's, which the ledger
// insert in build depends on.
constexpr int kPartners = 40;

Bench::Figures measure(const std::function<void(int)> &work) { return Bench::Measure(kRuns, work); }

void build(Database &db, const QString &file)
{
    Bench::CreateAndOpen(db, file);
    Transaction tx(db);
    // The recursion stops at kDays * kPerDay - 1 = 100009, so n yields 0 to 100009, one number for
    // each bill.
    const QString n = QStringLiteral("with recursive n(i) as (select 0 union all select i+1 from n where i<%1) ")
                          .arg(kDays * kPerDay - 1);
    // bill i paid on day i / kPerDay of 2026, between 09:00 and 23:59
    const QString time =
        QStringLiteral("datetime('2026-01-01', '+'||(i/%1)||' days', '+'||(32400+(i%%1)*190)||' seconds')")
            .arg(kPerDay);
    // The values go in by name because the statements are full of SQL modulo such as i%7 and i%30,
    // which QString::arg would take for place markers.
    auto run = [&](const QString &sql) { db.execScript(n + Bench::Sql(sql, {{"T", time}, {"P", kPartners}})); };
    // Cashiers rotate by i%3, so 小张 holds 33337 of the bills; every fifth is paid by 储值卡 and every
    // twentieth is 挂帐.
    run(QStringLiteral("insert into [结帐单] ([帐单号],[场地号],[押金],[消费金额],[优惠金额],[实收金额],[收款方式],"
                       "[现金],[收款时间],[进场时间],[收款人],[结帐状态],[当前状态],[会员编号],[会员姓名]) "
                       "select printf('ZD%08d',i), 'A'||(i%30), 0, 600000+i%7*100, 0, 600000+i%7*100, "
                       "case i%5 when 0 then '储值卡' else '现金' end, 600000, {T}, {T}, "
                       "case i%3 when 0 then '小张' when 1 then '小李' else '超级用户' end, "
                       "case i%20 when 0 then '挂帐' else '已结帐' end, '已离场', '*', '*' from n"));
    // The cross join with k gives each bill the lines G1 to G4, 400040 in all. Four times 150000
    // is the bill's base amount of 600000; the small i%7*100 variation is on the bill only.
    run(QStringLiteral(
        "insert into [结帐清单] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],"
        "[消费数量],[应收金额],[入帐时间],[消费结束时间],[记帐人],[陪练]) "
        "select printf('ZD%08d',i), 'A'||(i%30), 'G'||k, '项目'||k, 150000, 1, 1, 150000, {T}, {T}, "
        "'超级用户', '*' from n, (select 1 as k union all select 2 union all select 3 union all select 4)"));
    // With 40 partners, even ones such as P02 only ever get rate 0.15 with 提成类别 2, and odd ones
    // rate 5 with 1. An odd kPartners would mix both kinds within each partner.
    run(QStringLiteral("insert into [员工提成] ([陪练编号],[陪练姓名],[服务项目],[提成比例],[数量],[消费金额],"
                       "[打折比例],[提成类型],[提成类别],[场地号],[帐单号],[服务时间],[标记编号]) "
                       "select printf('P%02d',i%{P}), '陪练'||(i%{P}), '陪打', case i%2 when 0 then 0.15 else 5 end, "
                       "1+i%3, 100500, 1, '轮单', 2-i%2, 'A'||(i%30), printf('ZD%08d',i), {T}, i from n"));
    tx.commit();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Database &db = DB();
    build(db, dir.filePath(QStringLiteral("queries.kvd")));
    std::printf("%lld bills, %lld bill lines, %lld commission ledger rows\n", Bench::Count(db, "结帐单"),
                Bench::Count(db, "结帐清单"), Bench::Count(db, "员工提成"));

    const QueryPeriod year = QueryPeriodFromTexts(QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31"));
    // June 30 is day 180 counted from zero, so this period holds bills 49320 to 49593, 274 in all.
    const QueryPeriod day = QueryDayPeriod(QDate(2026, 6, 30));

    const Bench::Table table{58, 9, 2};
    std::printf("bill query\n");
    table.row("a year of bills read (结帐单查询)", measure([&](int) { Queries::BillQueryRows(db, year); }));
    table.row("the same bills summed by one SQL aggregate", measure([&](int) { Bench::Floors::BillSums(db, year); }));
    // Among the bill numbers 120 contain 0123, for example ZD00000123, ZD00001230 and ZD00012300.
    table.row("a year of bills narrowed by a keyword",
              measure([&](int) { Queries::BillQueryRows(db, year, QStringLiteral("0123")); }));
    table.row("one day of bills read (the window's opening)", measure([&](int) { Queries::BillQueryRows(db, day); }));
    table.row("a year of bills for one cashier (收银明细查询)",
              measure([&](int) { Queries::CollectionRows(db, year, QStringLiteral("小张"), QString()); }));
    // This floor fetches whole rows in time order instead of summing them, since the query above
    // also returns a list. Both bounds are inclusive, and rowid would settle the order of bills
    // paid in the same second.
    table.row("the same bills by one plain SELECT", measure([&](int) {
                  db.query(QStringLiteral("select * from [结帐单] where [收款时间]>=:f and [收款时间]<=:t "
                                          "and [收款人]=:c collate binary order by [收款时间], rowid"),
                           {{QStringLiteral("f"), year.from},
                            {QStringLiteral("t"), year.to},
                            {QStringLiteral("c"), QStringLiteral("小张")}});
              }));
    table.row("one day of settled lines (宾客消费明细)", measure([&](int) { Queries::DepartedLines(db, day); }));

    std::printf("commission roll-up\n");
    table.row("a year of the ledger rolled up per partner (陪练提成查询)",
              measure([&](int) { Queries::BuildCommissionSummary(db, year); }));
    table.row("the same rows summed per partner by one SQL aggregate",
              measure([&](int) { Bench::Floors::CommissionAggregate(db, year); }));
    // The number is padded to two digits to match printf('P%02d') in build, so run 3 asks for P03,
    // and the modulo keeps it among existing partners. Each has about 2500 ledger rows.
    table.row("one partner's year of details", measure([&](int run) {
                  Queries::BuildCommissionDetail(db, year,
                                                 QStringLiteral("P%1").arg(run % kPartners, 2, 10, QLatin1Char('0')));
              }));
    table.row("one day rolled up per partner (the window's opening)",
              measure([&](int) { Queries::BuildCommissionSummary(db, day); }));
    return 0;
}
