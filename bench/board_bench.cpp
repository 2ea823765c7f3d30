// Start-up re-pricing of 200 occupied courts, each with a time-billed court
// fee, and one rebuild of a board of 200 courts. Prints the median of several
// runs of each.
#include "board/forms/tmainform.h"
#include "board/repricing.h"
#include "data/clock.h"
#include "data/dbbuilder.h"
#include "data/thalvexdm.h"
#include "ui/application.h"

#include "benchkit.h"

#include <QTemporaryDir>
#include <cstdio>

namespace {
// Also the number of lines each re-pricing run must report, since every court gets exactly one fee
// line; a second line per court would break that check.
constexpr int kCourts = 200;
constexpr int kRuns = 15;

// Writes rates, court types, courts, open bills and fee lines in one transaction, so 200 courts do
// not cost a commit per insert.
void fill(Database &db)
{
    Transaction tx(db);
    db.exec(QStringLiteral("insert into [包间计费类型] values ('标准','',10,1,'按时间片',1,3000000,0,0,1,1)"));
    // The three bands join at 8 and 18 and run from 0 to 24, leaving no hour of the day without a
    // band.
    db.exec(QStringLiteral("insert into [计费时间段] values ('标准',0,8,1,200000),('标准',8,18,1,300000),"
                           "('标准',18,24,2,1000000)"));
    for (int t = 0; t < 4; ++t)
        db.exec(QStringLiteral("insert into [包间类型] values (:n,'标准','','','',null)"),
                {{QStringLiteral("n"), QStringLiteral("场地类型%1").arg(t)}});
    // The court number and bill number tie the three rows of a court together: i = 5 gives court
    // 006, bill KD202612210006 and 场地类型1.
    for (int i = 0; i < kCourts; ++i) {
        const QString court = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        const QString bill = QStringLiteral("KD20261221%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        // Entry times are 97 seconds apart, from 08:00:00 to 13:21:43 for the last court, all
        // earlier than the first re-pricing time.
        const QString start = fmtDateTime(QDateTime(QDate(2026, 12, 21), QTime(8, 0)).addSecs(i * 97));
        db.exec(QStringLiteral("insert into [包间信息] ([场地编号],[名称],[状态],[所在区域]) values (:c,:t,'占用','')"),
                {{QStringLiteral("c"), court}, {QStringLiteral("t"), QStringLiteral("场地类型%1").arg(i % 4)}});
        db.exec(QStringLiteral("insert into [顾客开单] ([会员编号],[场地号],[押金金额],[消费金额],[帐单号],[进场时间],"
                               "[当前状态],[结帐单号],[计费方式],[开单员工],[备注]) values "
                               "('普通宾客',:c,0,0,:b,:t,'正在消费','*','标准','超级用户','')"),
                {{QStringLiteral("c"), court}, {QStringLiteral("b"), bill}, {QStringLiteral("t"), start}});
        db.exec(QStringLiteral("insert into [顾客消费] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],"
                               "[消费数量],[消费金额],[消费时间],[陪练],[记帐人],[计费方式]) values "
                               "(:b,:c,'abc123','场租费',0,1,1,0,:t,'*','超级用户','标准')"),
                {{QStringLiteral("c"), court}, {QStringLiteral("b"), bill}, {QStringLiteral("t"), start}});
    }
    tx.commit();
}

// The run count comes from kRuns, not from the figures, so whatever is printed here must be
// measured with kRuns.
void print(const char *what, const Bench::Figures &f)
{
    std::printf("%s: median %.1f ms (min %.1f, max %.1f) over %d runs\n", what, f.median, f.min, f.max, kRuns);
}
}

int main(int argc, char **argv)
{
    // Qt picks its platform when the application object is constructed, so this has to come first;
    // a platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VarnelApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.kvd"));
    CreateDatabase(file, Bench::kKey, QStringLiteral("bench"));
    DM().connect(file, Bench::kKey);
    fill(DB());

    QDateTime now(QDate(2026, 12, 21), QTime(20, 0));
    // -1 means no run missed, because 0 is itself a possible count; only the first miss is kept.
    int wrong = -1;   // the number of lines re-priced by a run that missed some
    const Bench::Figures reprice = Bench::Measure(kRuns, [&](int) {
        now = now.addSecs(60);   // every line changes, as on a minute tick
        const RepriceResult r = RepriceOpenBills(DB(), now);
        if (r.repriced != kCourts && wrong < 0)
            wrong = r.repriced;
    });
    // Checked before printing, so a run that skipped lines ends with exit code 1 and no timings.
    if (wrong >= 0) {
        std::fprintf(stderr, "re-priced %d lines, expected %d\n", wrong, kCourts);
        return 1;
    }
    // Constructed outside the measured call, so only the rebuild is timed.
    TmainForm board;
    const Bench::Figures rebuild = Bench::Measure(kRuns, [&](int) { board.RebuildCourtBoard(); });
    print(qPrintable(QStringLiteral("re-pricing of %1 time-billed lines").arg(kCourts)), reprice);
    print(qPrintable(QStringLiteral("rebuild of a board of %1 courts").arg(kCourts)), rebuild);
    DM().close();
    return 0;
}
