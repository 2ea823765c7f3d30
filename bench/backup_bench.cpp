// The backups against their floor in the same run: the exit's automatic
// backup and the manual backup (数据备份) of a database with a year or five
// of checkout bills, and of the file of a hall that has run five years (its
// bills, lines, members, stock documents and commission ledger), each beside
// a plain synced copy plus one quick check of the file (the least a checked
// copy costs). Also the quick check alone. Prints the size, the medians and
// the ratios.
//
//   backup_bench            0, 110 000 and 550 000 bills, then the five-year hall
//   backup_bench --years N  only the hall, of N years
#include "data/apppaths.h"
#include "data/integrity.h"
#include "data/thalvexdm.h"
#include "maintenance/autobackup.h"
#include "maintenance/backup.h"
#include "maintenance/backupcopy.h"
#include "maintenance/durablefile.h"

#include "benchkit.h"
#include "hall.h"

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

// Times the backups of the database file of the program folder in dir against
// their floor and prints one row of figures.
void measureBackups(const QTemporaryDir &dir, const QString &db, const char *what)
{
    const int runs = QFileInfo(db).size() > 200 * 1048576LL ? 3 : 5;
    const QString floorCopy = dir.filePath(QStringLiteral("floor.kvk"));
    const double integrity = medianMs(runs, [&] { CheckDatabaseFile(db, kKey); });
    const double floor = medianMs(runs, [&] {
        WriteSyncedCopy(db, floorCopy);
        CheckDatabaseFile(floorCopy, kKey);
    });
    QFile::remove(floorCopy);
    const double exitBackup = medianMs(runs, [&] {
        RunAutoBackup(db, kKey, dir.filePath(QStringLiteral("vrbak")), QDate(2026, 12, 21),
                      [](const QString &) { return QDateTime(); });
    });
    DM().connect(db, kKey);
    const double manual = medianMs(runs, [&] { BackupDatabase(DM(), dir.filePath(QStringLiteral("backup"))); });
    DM().close();
    std::printf("%s  file %7.1f MB  quick check %7.1f ms  floor (synced copy + quick check) %7.1f ms\n"
                "  exit backup %7.1f ms (ratio %.2f)  manual backup %7.1f ms (ratio %.2f)\n",
                what, QFileInfo(db).size() / 1048576.0, integrity, floor, exitBackup, exitBackup / floor, manual,
                manual / floor);
    std::fflush(stdout);
}

// A program folder in dir with an empty database file from the schema, opened in d.
QString newProgramFolder(const QTemporaryDir &dir, Database &d)
{
    AppPaths::setProgramDir(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    const QString db = AppPaths::databaseFile();
    Bench::CreateAndOpen(d, db, kKey);
    return db;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool hallOnly = Bench::YearsOption(argc, argv, 0) > 0;
    if (!hallOnly) {
        // bills and lines a bill
        const QList<QPair<int, int>> sizes = {{0, 2}, {110000, 2}, {550000, 2}};
        for (const auto &[bills, lines] : sizes) {
            QTemporaryDir dir;
            QString db;
            {
                Database d;
                db = newProgramFolder(dir, d);
                fill(d, bills, lines);
            }
            measureBackups(dir, db,
                           qPrintable(QStringLiteral("bills %1 lines %2").arg(bills, 7).arg(bills * lines, 8)));
        }
    }
    // the hall of five years (or --years N): bills, lines, members, documents, ledger
    const int years = Bench::YearsOption(argc, argv, 5);
    QTemporaryDir dir;
    QString db;
    {
        Database d;
        db = newProgramFolder(dir, d);
        const double ms = Bench::TimeMs([&] { Bench::BuildHall(d, years); });
        std::printf("a hall of %d years: %lld bills, %lld lines, %lld members, %lld documents (written in %.1f s)\n",
                    years, Bench::Count(d, "结帐单"), Bench::Count(d, "结帐清单"), Bench::Count(d, "会员信息"),
                    Bench::Count(d, "单据汇总"), ms / 1000);
    }
    measureBackups(dir, db, qPrintable(QStringLiteral("a hall of %1 years").arg(years)));
    return 0;
}
