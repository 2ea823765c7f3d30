// The checks a backup adds: the integrity check of the database before it is
// copied and of the copy before it replaces the previous backup, against the
// plain synced copy, for a database with a year or five of checkout bills.
// Prints the size and the median of several runs of each step.
#include "data/integrity.h"
#include "data/thalvexdm.h"
#include "maintenance/backupcopy.h"
#include "maintenance/durablefile.h"

#include "benchkit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {
const QByteArray kKey = QByteArrayLiteral("benchkey0001");

void fill(Database &db, int bills)
{
    Transaction tx(db);
    for (int i = 0; i < bills; ++i) {
        const QString bill = QStringLiteral("ZD%1").arg(i, 10, 10, QLatin1Char('0'));
        const QString when = QStringLiteral("2022-%1-%2 10:00:00").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        db.exec(QStringLiteral("insert into [结帐单] ([帐单号],[场地号],[消费金额],[实收金额],[收款时间],[进场时间],[收款人],"
                               "[结帐状态],[会员编号]) values (:b,'A01',300000,300000,:t,:t,'超级用户','已结帐','*')"),
                {{QStringLiteral("b"), bill}, {QStringLiteral("t"), when}});
        for (int l = 0; l < 2; ++l)
            db.exec(QStringLiteral("insert into [结帐清单] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[消费数量],"
                                   "[应收金额],[入帐时间],[记帐人]) values (:b,'A01','001','场租费',150000,1,150000,:t,'超级用户')"),
                    {{QStringLiteral("b"), bill}, {QStringLiteral("t"), when}});
    }
    tx.commit();
}

double medianMs(const std::function<void()> &f)
{
    return Bench::Measure(5, [&](int) { f(); }).median;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (int bills : {0, 110000, 550000}) {
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("sport.kvd"));
        {
            Database d;
            Bench::CreateAndOpen(d, db, kKey);
            fill(d, bills);
        }
        const QString target = dir.filePath(QStringLiteral("sport.kvk"));
        const double check = medianMs([&] { CheckDatabaseFile(db, kKey); });
        const double copy = medianMs([&] { CopyFileReplacing(db, target); });
        const double checked = medianMs([&] { WriteBackupCopy(db, kKey, target); });
        std::printf("bills %7d  file %7.1f MB  integrity check %8.1f ms  synced copy %7.1f ms  checked backup %8.1f ms\n",
                    bills, QFileInfo(db).size() / 1048576.0, check, copy, checked);
        std::fflush(stdout);
    }
    return 0;
}
