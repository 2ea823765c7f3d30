// The three lists of checkout bills over five years of bills (300 a day,
// every column filled): the collections by cashier (按收银员查询收款), the
// bill query (结帐单查询) and the daily list (日营业报表). Each is read over a
// day, a month, a year and the five years, unfiltered and narrowed the way
// its window narrows it, beside one SQL count over the same rows as the
// floor. Bills are written with plain SQL in one transaction. Prints the
// median of several runs of each, then the peak memory of each five-year read
// beside its count's (each measured on a freshly opened connection, so both
// start with an empty page cache).
//
//   billlists_bench            five years of bills
//   billlists_bench --years N  N years, ending with 2026
#include "data/clock.h"
#include "data/thalvexdm.h"
#include "finance/billquery.h"
#include "finance/collections.h"
#include "finance/dailyrevenue.h"

#include "benchkit.h"
#include "hall.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {
constexpr int kPerDay = 300;
int kYears = 5;
using Bench::Measure;

void build(Database &db, const QString &file, int days)
{
    Bench::CreateAndOpen(db, file);
    Transaction tx(db);
    // bill i: day i/300 of the span, every 4.8 minutes from 00:00:00; a cashier
    // of three, a means of five, one in ten on account, one in fifty free,
    // one in a hundred cancelled, one in three a member's
    db.execScript(Bench::Sql(
        QStringLiteral(
            "with recursive n(i) as (select 0 union all select i+1 from n where i<{LAST}) "
            "insert into [结帐单] ([帐单号],[场地号],[押金],[消费金额],[优惠金额],[实收金额],[签单/抹零],[签单人],"
            "[收款方式],[现金],[储值卡],[代金券],[信用卡],[计次卡],[收款时间],[进场时间],[收款人],[结帐状态],"
            "[当前状态],[信用卡号],[会员编号],[会员姓名],[结帐备注]) "
            "select printf('ZD%08d',i), 'A'||(i%20), (i%4)*100000, (i%50+10)*10000, (i%5)*10000,"
            "(i%50+10-i%5)*10000, (i%7)*100, case when i%10=0 then '张经理' else '' end,"
            "case i%5 when 0 then '现金' when 1 then '储值卡' when 2 then '信用卡' when 3 then '代金券' else '联合' end,"
            "(i%50+10-i%5)*10000-(i%3)*10000, (i%3)*10000, (i%2)*5000, (i%4)*2500, 0,"
            "datetime('2027-01-01','-{DAYS} days','+'||(i/{PERDAY})||' days','+'||((i%{PERDAY})*288)||' seconds'),"
            "datetime('2027-01-01','-{DAYS} days','+'||(i/{PERDAY})||' days','+'||((i%{PERDAY})*288)||' seconds',"
            "'-1 hours'),"
            "case i%3 when 0 then '小张' when 1 then '小李' else '超级用户' end,"
            "case when i%100=0 then '退单' when i%50=0 then '免费' when i%10=0 then '挂帐' else '已结帐' end,"
            "'离开', case when i%5=2 then '6222000012345678' else '' end,"
            "case when i%3=0 then printf('M%05d',i%10000) else '' end,"
            "case when i%3=0 then '会员'||(i%10000)||'(储值卡)' else '*' end,"
            "case when i%10=0 then '月结客户' else '' end from n"),
        {{"LAST", days * kPerDay - 1}, {"PERDAY", kPerDay}, {"DAYS", days}}));
    tx.commit();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    kYears = Bench::YearsOption(argc, argv, 5);
    const int days = int(QDate(2027, 1, 1).toJulianDay() - QDate(2027 - kYears, 1, 1).toJulianDay());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("billlists.kvd"));
    Database &db = DB();
    build(db, file, days);
    std::printf("%lld checkout bills over %d days up to 2026-12-31\n", Bench::Count(db, "结帐单"), days);

    const auto day = [](int run) { return QueryDayPeriod(QDate(2026, 12, 20).addDays(-run)); };
    const auto month = [](int run) {
        const QDate first(2026, 12 - run % 12, 1);
        return QueryPeriodFromTexts(fmtDate(first), fmtDate(first.addMonths(1).addDays(-1)));
    };
    const QueryPeriod year = QueryPeriodFromTexts(QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31"));
    const QueryPeriod span = QueryPeriodFromTexts(fmtDate(QDate(2027 - kYears, 1, 1)), QStringLiteral("2026-12-31"));

    // the floor: one count over the same rows, with the same narrowing
    const auto count = [&](const QueryPeriod &p, const QString &narrowing = {}) {
        return db
            .scalar(QStringLiteral("select count(*) from [结帐单] where [收款时间]>=:f and [收款时间]<=:t") + narrowing,
                    {{QStringLiteral("f"), p.from}, {QStringLiteral("t"), p.to}})
            .toLongLong();
    };
    const QString byCashier =
        QStringLiteral(" and [收款人]='小张' collate binary and [收款方式]='现金' collate binary");
    const QString byKeyword = QStringLiteral(" and ([帐单号] like '%0123%' or [场地号] like '%0123%' or "
                                             "[会员姓名] like '%0123%')");
    const QString onAccount = QStringLiteral(" and [结帐状态]='挂帐' collate binary");
    const QString settled = QStringLiteral(" and [结帐状态]='已结帐'");

    // the lists as their windows read them
    const auto collections = [&](const QueryPeriod &p) { return Queries::CollectionRows(db, p).size(); };
    const auto collectionsNarrowed = [&](const QueryPeriod &p) {
        return Queries::CollectionRows(db, p, QStringLiteral("小张"), QStringLiteral("现金")).size();
    };
    const auto billQuery = [&](const QueryPeriod &p) { return Queries::BillQueryRows(db, p).size(); };
    const auto billQueryKeyword = [&](const QueryPeriod &p) {
        return Queries::BillQueryRows(db, p, QStringLiteral("0123")).size();
    };
    const auto billQueryState = [&](const QueryPeriod &p) {
        return Queries::BillQueryRowsOfState(db, p, QStringLiteral("挂帐")).size();
    };
    const auto daily = [&](const QueryPeriod &p) { return PaidBills(db, p).size(); };
    const auto dailySettled = [&](const QueryPeriod &p) { return PaidBills(db, p, BillStates::Settled).size(); };

    const Bench::Table table{60, 9, 2};
    struct Range {
        const char *name;
        int runs;
        std::function<QueryPeriod(int)> period;
    };
    const Range ranges[] = {{"one day", 31, day},
                            {"one month", 11, month},
                            {"one year", 5, [&](int) { return year; }},
                            {"five years", 3, [&](int) { return span; }}};
    const struct {
        const char *name;
        std::function<qint64(const QueryPeriod &)> read;
        QString narrowing;
    } lists[] = {
        {"collections (CollectionRows)", collections, QString()},
        {"collections, 小张 and 现金", collectionsNarrowed, byCashier},
        {"bill query (BillQueryRows)", billQuery, QString()},
        {"bill query, keyword \"0123\"", billQueryKeyword, byKeyword},
        {"bill query, state 挂帐", billQueryState, onAccount},
        {"daily list (PaidBills)", daily, QString()},
        {"daily list, 已结帐单", dailySettled, settled},
    };
    for (const auto &list : lists) {
        std::printf("%s: %lld bills of the five years\n", list.name, (long long)list.read(span));
        for (const Range &r : ranges) {
            const QByteArray what = QByteArray(r.name) + ": the list";
            const QByteArray floor = QByteArray(r.name) + ": one count";
            const Bench::Figures f = Measure(r.runs, [&](int run) { count(r.period(run), list.narrowing); });
            const Bench::Figures l = Measure(r.runs, [&](int run) { list.read(r.period(run)); });
            table.row(what.constData(), l);
            table.row(floor.constData(), f);
            std::printf("  %-60s %.2f\n", "ratio", l.median / f.median);
        }
    }

    // what a grid reads as it shows a list: one page of cells, each run another page
    std::printf("one page of cells (%d rows) of a five-year list, read as the grid comes to it\n",
                KeyedRows::kPageRows);
    const auto page = [&](const char *what, const KeyedRows &rows) {
        table.row(what, Measure(9, [&](int run) { rows.value(run * KeyedRows::kPageRows, 0); }));
    };
    page("collections", Queries::CollectionRows(db, span));
    page("bill query", Queries::BillQueryRows(db, span));
    page("daily list", PaidBills(db, span));

    // printing builds the whole list's cells from the keys
    std::printf("every row's cells at once, as printing reads them, one year\n");
    table.row("collections: the keys read, then every row",
              Measure(3, [&](int) { const RowSet all = Queries::CollectionRows(db, year); }));
    table.row("collections: one SELECT of the same rows", Measure(3, [&](int) {
                  db.query(QStringLiteral("select * from [结帐单] where [收款时间]>=:f and [收款时间]<=:t "
                                          "order by [收款时间], rowid"),
                           {{QStringLiteral("f"), year.from}, {QStringLiteral("t"), year.to}});
              }));

    std::printf("peak memory growth over the five years, each on a fresh connection\n");
    const auto fresh = [&] {
        db.close();
        db.open(file, Bench::kKey);
    };
    for (const auto &list : lists) {
        fresh();
        const double floorMb = Bench::PeakGrowthMb([&] { count(span, list.narrowing); });
        fresh();
        const double listMb = Bench::PeakGrowthMb([&] { list.read(span); });
        std::printf("  %-44s list %7.1f MB, count %6.1f MB, ratio %.2f\n", list.name, listMb, floorMb,
                    floorMb > 0 ? listMb / floorMb : 0.0);
    }
    return 0;
}
