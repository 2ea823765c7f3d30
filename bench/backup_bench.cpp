// The backups against their floor in the same run: the exit's automatic
// backup and the manual backup (数据备份) of a database with a year or five
// of checkout bills, each beside a plain synced copy plus one quick check of
// the file (the least a checked copy costs). Also the integrity check and the
// quick check alone. Prints the size, the medians and the ratios.
#include "data/apppaths.h"
#include "data/integrity.h"
#include "data/thalvexdm.h"
#include "maintenance/autobackup.h"
#include "maintenance/backup.h"
#include "maintenance/backupcopy.h"
#include "maintenance/durablefile.h"

#include "benchkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {
const QByteArray kKey = QByteArrayLiteral("benchkey0001");

void fill(Database &db, int bills, int lines)
{
    Transaction tx(db);
    for (int i = 0; i < bills; ++i) {
        const QString bill = QStringLiteral("ZD%1").arg(i, 10, 10, QLatin1Char('0'));
        const QString when = QStringLiteral("2022-%1-%2 10:00:00")
                                 .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        db.exec(QStringLiteral(
                    "insert into [结帐单] ([帐单号],[场地号],[消费金额],[实收金额],[收款时间],[进场时间],[收款人],"
                    "[结帐状态],[会员编号]) values (:b,'A01',300000,300000,:t,:t,'超级用户','已结帐','*')"),
                {{QStringLiteral("b"), bill}, {QStringLiteral("t"), when}});
        for (int l = 0; l < lines; ++l)
            db.exec(
                QStringLiteral(
                    "insert into [结帐清单] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[消费数量],"
                    "[应收金额],[入帐时间],[记帐人]) values (:b,'A01','001','场租费',150000,1,150000,:t,'超级用户')"),
                {{QStringLiteral("b"), bill}, {QStringLiteral("t"), when}});
    }
    tx.commit();
}

double medianMs(int runs, const std::function<void()> &f)
{
    return Bench::Measure(runs, [&](int) { f(); }).median;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // bills and lines a bill; the last is about the bills and lines of five years
    const QList<QPair<int, int>> sizes = {{0, 2}, {110000, 2}, {550000, 2}, {550000, 4}};
    for (const auto &[bills, lines] : sizes) {
        QTemporaryDir dir;
        AppPaths::setProgramDir(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        const QString db = AppPaths::databaseFile();
        {
            Database d;
            Bench::CreateAndOpen(d, db, kKey);
            fill(d, bills, lines);
        }
        const int runs = bills > 200000 ? 3 : 5;
        const QString floorCopy = dir.filePath(QStringLiteral("floor.kvk"));
        const double integrity = medianMs(runs, [&] { CheckDatabaseFile(db, kKey); });
        const double floor = medianMs(runs, [&] {
            WriteSyncedCopy(db, floorCopy);
            CheckDatabaseFile(floorCopy, kKey);
        });
        const double exitBackup = medianMs(runs, [&] {
            RunAutoBackup(db, kKey, dir.filePath(QStringLiteral("vrbak")), QDate(2026, 12, 21),
                          [](const QString &) { return QDateTime(); });
        });
        DM().connect(db, kKey);
        const double manual = medianMs(runs, [&] { BackupDatabase(DM(), dir.filePath(QStringLiteral("backup"))); });
        DM().close();
        std::printf(
            "bills %7d lines %8d  file %7.1f MB  quick check %7.1f ms  floor (synced copy + quick check) %7.1f ms\n"
            "  exit backup %7.1f ms (ratio %.2f)  manual backup %7.1f ms (ratio %.2f)\n",
            bills, bills * lines, QFileInfo(db).size() / 1048576.0, integrity, floor, exitBackup, exitBackup / floor,
            manual, manual / floor);
        std::fflush(stdout);
    }
    return 0;
}
