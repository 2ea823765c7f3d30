// The document query over five years of stock documents: 20 documents a day
// with 5 lines each (36 500 headers, 182 500 lines). Times the window's
// opening reads (today's headers, today's lines and the first header's
// lines), a month of headers narrowed by a part of the number, a month of
// lines narrowed by an item name, and one payment. History is written with
// plain SQL in one transaction. Prints the median of several runs of each.
//
//   documentquery_bench                    with the indexes
//   documentquery_bench --without-indexes  the same work on a file without them
#include "data/clock.h"
#include "data/dbbuilder.h"
#include "goods/documentpayment.h"
#include "goods/documentquery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {
// An odd count, so that measure's ms[size / 2] is the true middle sample: index 15 of 31, with 15
// on either side.
constexpr int kRuns = 31;
// 1825 days, tied to the start date written out in build: 2021-12-23 plus 1824 days is 2026-12-21,
// the day main fixes the clock to and reads as today. Change one and the others must follow.
constexpr int kDays = 5 * 365;
constexpr int kPerDay = 20;
constexpr int kLines = 5;
const QByteArray kKey = QByteArrayLiteral("b3nchm4rk0k3");

struct Figures {
    double median, min, max;
};

// Runs work kRuns times on the same database without resetting it, so whatever one run writes is
// there for the next. Sorting puts the fastest time first and the slowest last.
Figures measure(const std::function<void(int)> &work)
{
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        work(run);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

void print(const char *what, const Figures &f)
{
    std::printf("  %-48s median %8.2f ms  (min %.2f, max %.2f)\n", what, f.median, f.min, f.max);
}

// Fills the file with rows computed from a counter, so each build yields the same documents and
// main can name dates and numbers outright.
void build(Database &db, const QString &file, bool withoutIndexes)
{
    CreateDatabase(file, kKey, QStringLiteral("bench"));
    db.open(file, kKey);
    if (withoutIndexes) {
        // The escape makes the underscore literal; bare, it would match any character. SQLite's
        // own automatic indexes do not match and stay. Dropping comes before the inserts, so the
        // load does not maintain these indexes either.
        const RowSet names = db.query(
            QStringLiteral("select name from sqlite_master where type='index' and name like 'ix!_%' escape '!'"));
        for (int i = 0; i < names.size(); ++i)
            db.execScript(QStringLiteral("drop index [%1]").arg(names.text(i, QStringLiteral("name"))));
    }
    Transaction tx(db);
    // document j: day j / 20 from 2021-12-23 to 2026-12-21, number j % 20 + 1 of its day, half paid
    auto n = [](int v) { return QString::number(v); };
    // SQL text for the date of document j. SQLite divides integers without a remainder, so
    // 36499/20 gives 1824, the last day. The brackets around j matter because it may itself be an
    // expression such as i/5.
    auto day = [&](const QString &j) {
        return QStringLiteral("date('2021-12-23', '+'||((") + j + QStringLiteral(")/") + n(kPerDay)
            + QStringLiteral(")||' days')");
    };
    // SQL text for a document's number: JH, the date without dashes, then a four-digit place
    // within the day. Document 36480 is day 1824, place 0 + 1, which gives JH202612210001, the
    // number that the payment in main relies on.
    auto number = [&](const QString &j) {
        return QStringLiteral("'JH'||replace(") + day(j) + QStringLiteral(",'-','')||printf('%04d', (") + j
            + QStringLiteral(")%") + n(kPerDay) + QStringLiteral("+1)");
    };
    db.execScript(
        QStringLiteral("with recursive n(i) as (select 0 union all select i+1 from n where i<") + n(kDays * kPerDay - 1)
        + QStringLiteral(") insert into [单据汇总] ([日期],[单号],[类型],[单位名称],[经手员工],[应付帐款],[已付帐款],"
                         "[应收帐款],[已收帐款],[记录人],[登记时间],[备注]) select ")
        + day(QStringLiteral("i")) + QStringLiteral(", ") + number(QStringLiteral("i"))
        + QStringLiteral(", '进货', '普通供货商', '张三', 1000000, 500000, 0, 0, '超级用户', ")
        + day(QStringLiteral("i")) + QStringLiteral("||' 10:00:00', ';进货仓库:主仓库' from n"));
    const QString j = QStringLiteral("i/") + n(kLines);
    db.execScript(
        QStringLiteral("with recursive n(i) as (select 0 union all select i+1 from n where i<")
        + n(kDays * kPerDay * kLines - 1)
        + QStringLiteral(") insert into [单据明细] ([货单编号],[单据类型],[项目编码],[项目名称],[单位],[单价],[数量],"
                         "[金额],[时间],[单位名称]) select ")
        + number(j) + QStringLiteral(", '进货', printf('%03d', i%50), '商品'||(i%50), '瓶', 20000, 10, 200000, ")
        + day(j) + QStringLiteral("||' 10:00:00', '普通供货商' from n"));
    tx.commit();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool withoutIndexes = argc > 1 && std::strcmp(argv[1], "--without-indexes") == 0;
    Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(18, 0, 0)));
    // Declared before db, so it is destroyed after it: the directory is removed only once db is
    // gone.
    QTemporaryDir dir;
    Database db;
    QElapsedTimer t;
    t.start();
    build(db, dir.filePath(QStringLiteral("bench.kvd")), withoutIndexes);
    std::printf("document query, %d headers and %d lines%s (built in %.1f s)\n", kDays * kPerDay,
                kDays * kPerDay * kLines, withoutIndexes ? ", without indexes" : "", t.elapsed() / 1000.0);

    // The first header's number feeds the second read, so the day must have documents; the
    // generated data gives it 20 headers and 100 lines.
    print("opening: today's headers, lines and first pane", measure([&](int) {
              const RowSet h =
                  DocumentQuery::ReadHeaders(db, {QStringLiteral("2026-12-21"), QStringLiteral("2026-12-21")});
              DocumentQuery::ReadLinesOf(db, h.text(0, QStringLiteral("单号")));
              DocumentQuery::ReadLines(db, QueryDayPeriod(QDate(2026, 12, 21)));
          }));
    // The period covers 30 days, or 600 headers. The text 1201 occurs only in the numbers of 1
    // December, 20 of them. The filter gets the rows already read, not the database.
    print("a month of headers, narrowed by a number part", measure([&](int) {
              const RowSet h =
                  DocumentQuery::ReadHeaders(db, {QStringLiteral("2026-11-22"), QStringLiteral("2026-12-21")});
              DocumentQuery::FilterHeaders(h, DocumentQuery::kAllKinds, QStringLiteral("1201"));
          }));
    // 3000 lines are read. The text occurs in 商品4 and in 商品40 to 商品49, 11 of the 50 names, hence
    // in 660 lines.
    print("a month of lines, narrowed by an item name", measure([&](int) {
              const RowSet l = DocumentQuery::ReadLines(
                  db, QueryPeriodFromTexts(QStringLiteral("2026-11-22"), QStringLiteral("2026-12-21")));
              DocumentQuery::FilterLines(l, DocumentQuery::kAllKinds, QStringLiteral("商品4"));
          }));
    // Each run adds a further 1 yuan settlement to the same document. It comes last so that the
    // reads above are timed before any payment is added.
    print("one payment", measure([&](int) {
              AddSettlement(db, QStringLiteral("JH202612210001"), Settlement::Payment, Money::fromYuan(1));
          }));
    return 0;
}
