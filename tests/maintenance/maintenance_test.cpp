/*
 * Exercises backup, restore, clearing and compaction on a real keyed database and checks the
 * contents, the file's bytes and its permissions afterwards. The usual path is to seed rows,
 * record a dump, row counts or bytes, run the job and compare. Bytes and sizes of the database are
 * read between DM().close() and DM().reopen(), so the live connection has let go of the file. The
 * failure tests expect the same database as before, with the connection usable again.
 */
#include "data/apppaths.h"
#include "data/dbbuilder.h"
#include "data/errors.h"
#include "dbdump.h"
#include "fixture.h"
#include "maintenance/backup.h"
#include "maintenance/clearing.h"
#include "maintenance/compaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

unsigned mode(const QString &path)
{
    struct stat st {};
    // Gives 0 when the file cannot be examined, so a missing file fails a comparison with 0600.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

QString dump(Database &db, const QStringList &skip = {}) { return DumpDatabase(db, skip); }
}

class MaintenanceTest : public DbTest {
protected:
    // No court starts as 可供 and no partner as 闲, so finding only these states after a clearing
    // proves that the rows were updated.
    void seedMasterData()
    {
        db().execScript(QStringLiteral(
            "insert into [包间信息] ([场地编号],[名称],[状态]) values ('A1','标准','占用'),('A2','标准','停用'),('A3','标准','预订');"
            "insert into [技师] ([编号],[姓名],[当前状态],[当前服务对象]) values ('01','甲','忙','A1'),('02','乙','停工','');"
            "insert into [会员信息] ([会员编号],[会员姓名],[储值卡余额]) values ('M1','张三',1230000);"
            "insert into [交班信息] ([交班时间],[交班员工]) values ('2026-12-20 10:00:00','超级用户');"));
    }
    void seedBusinessData()
    {
        // The list comes from the program itself, so a table added to it is seeded and checked
        // without a change here. One row of default values is enough to tell emptied from
        // untouched.
        for (const QString &t : ClearedTables())
            db().exec(QStringLiteral("insert into [%1] default values").arg(t));
        db().exec(QStringLiteral("insert into [即时提醒] values (1,'2026-12-21 09:00:00','提醒')"));
    }
};

TEST_F(MaintenanceTest, TwoBackupsToOneFolderLeaveOneCopyEqualToTheDatabase)
{
    const QString folder = DefaultBackupFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(BackupDatabase(DM(), folder).ok);
    // The database now differs from the first copy, so the equality below shows that the second
    // backup really replaced it.
    db().exec(QStringLiteral("insert into [会员信息] ([会员编号]) values ('M9')"));
    const MaintenanceResult r = BackupDatabase(DM(), folder);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("sport.kvk")});
    DM().close();
    EXPECT_EQ(bytes(QDir(folder).filePath(QStringLiteral("sport.kvk"))), bytes(AppPaths::databaseFile()));
    DM().reopen();
    EXPECT_EQ(count(QStringLiteral("会员信息")), 1);   // connection open again
}

TEST_F(MaintenanceTest, BackupCreatesAMissingFolderAndReportsOneThatCannotBeMade)
{
    const QString nested = dir() + QStringLiteral("/nowhere/deeper");
    const MaintenanceResult made = BackupDatabase(DM(), nested);
    ASSERT_TRUE(made.ok) << made.reason.toStdString();
    EXPECT_TRUE(QFileInfo::exists(nested + QStringLiteral("/sport.kvk")));

    // below a plain file no folder can be made
    QFile plain(dir() + QStringLiteral("/plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const MaintenanceResult r = BackupDatabase(DM(), plain.fileName() + QStringLiteral("/backup"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.reason.startsWith(QStringLiteral("备份失败：无法创建备份文件夹"))) << r.reason.toStdString();
    EXPECT_TRUE(DB().isOpen());
}

TEST_F(MaintenanceTest, RestoreOfAGoodBackupReplacesTheDatabaseAndEmptiesReminders)
{
    seedMasterData();
    const QString folder = DefaultBackupFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(BackupDatabase(DM(), folder).ok);
    // Both changes come after the backup. Three courts and no reminder afterwards can only come
    // from the restored contents.
    db().exec(QStringLiteral("delete from [包间信息]"));
    db().exec(QStringLiteral("insert into [即时提醒] values (1,'t','x')"));
    // The two leading blanks belong to the test: a path typed or pasted with spaces around it must
    // still be found.
    const MaintenanceResult r =
        RestoreDatabase(DM(), QStringLiteral("  ") + QDir(folder).filePath(QStringLiteral("sport.kvk")));
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(count(QStringLiteral("包间信息")), 3);
    EXPECT_EQ(count(QStringLiteral("即时提醒")), 0);
    EXPECT_FALSE(QFileInfo::exists(AppPaths::databaseFile() + QStringLiteral(".restore")));
}

TEST_F(MaintenanceTest, RestoreOfAForeignFileLeavesTheRunningDatabaseIntact)
{
    seedMasterData();
    // not a database, a folder, a database with another key, a database without our tables
    const QString junk = dir() + QStringLiteral("/junk.kvk");
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    const QString otherKey = dir() + QStringLiteral("/otherkey.kvk");
    // A complete database in itself, so only its key sets it apart from one of ours.
    CreateDatabase(otherKey, QByteArrayLiteral("another-key-1"), QStringLiteral("pw"));
    const QString empty = dir() + QStringLiteral("/empty.kvk");
    {
        Database e;
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        // The right key opens this file without trouble, so only a look at its tables can tell
        // that it is not ours.
        e.open(empty, kKey);
        e.exec(QStringLiteral("create table t (x)"));
    }
    for (const QString &file : {junk, DefaultBackupFolder(), otherKey, empty}) {
        // The bytes are taken anew in each round, and again after the refusal, both times with the
        // connection closed.
        DM().close();
        const QByteArray before = bytes(AppPaths::databaseFile());
        DM().reopen();
        const MaintenanceResult r = RestoreDatabase(DM(), file);
        EXPECT_FALSE(r.ok) << file.toStdString();
        EXPECT_FALSE(r.reason.isEmpty());
        EXPECT_EQ(count(QStringLiteral("包间信息")), 3);
        DM().close();
        EXPECT_EQ(bytes(AppPaths::databaseFile()), before) << file.toStdString();
        DM().reopen();
    }
}

TEST_F(MaintenanceTest, ClearingEmptiesBusinessTablesFreesCourtsAndPartnersAndKeepsMasterData)
{
    seedMasterData();
    seedBusinessData();
    // These tables are expected to change, so both dumps leave them out. What remains in the dump
    // is the data that a clearing must not touch.
    QStringList changing = ClearedTables();
    changing << QStringLiteral("包间信息") << QStringLiteral("技师") << QStringLiteral("即时提醒");
    const QString masterBefore = dump(db(), changing);

    ClearBusinessData(db());
    for (const QString &t : ClearedTables())
        EXPECT_EQ(count(t), 0) << t.toStdString();
    EXPECT_EQ(count(QStringLiteral("即时提醒")), 0);
    EXPECT_EQ(one(QStringLiteral("select count(*) from [包间信息] where [状态]<>'可供'")).toLongLong(), 0);
    // Without this count, deleting the courts instead of freeing them would also give 0 in the
    // check above.
    EXPECT_EQ(count(QStringLiteral("包间信息")), 3);
    EXPECT_EQ(
        one(QStringLiteral("select count(*) from [技师] where [当前状态]<>'闲' or [当前服务对象]<>''")).toLongLong(),
        0);
    EXPECT_EQ(dump(db(), changing), masterBefore);

    const QString after = dump(db());
    ClearBusinessData(db());   // again at once: the same result
    EXPECT_EQ(dump(db()), after);
}

TEST_F(MaintenanceTest, AFailureInTheMiddleOfTheClearingChangesNothing)
{
    seedMasterData();
    seedBusinessData();
    const QString before = dump(db());
    // SQLite fires the trigger for each deleted row, so the table must hold a row for the clearing
    // to fail. raise(abort) takes back only the failing statement; equal dumps therefore need a
    // transaction around the whole clearing. The trigger itself is not a table and does not show
    // in the dump.
    db().exec(
        QStringLiteral("create trigger fail_clear before delete on [开房提醒] begin select raise(abort, 'boom'); end"));
    EXPECT_THROW(ClearBusinessData(db()), DbError);
    EXPECT_EQ(dump(db()), before);
}

TEST_F(MaintenanceTest, CompactionKeepsKeyAndRowsAndDoesNotGrow)
{
    seedMasterData();
    seedBusinessData();
    db().exec(QStringLiteral("create table [scratch] (x)"));
    // 300 rows of 500 characters make about 150,000 bytes. Dropping the table leaves their pages
    // unused in the file, which gives the compaction something to release.
    for (int i = 0; i < 300; ++i)
        db().exec(QStringLiteral("insert into [scratch] values (:x)"),
                  {{QStringLiteral("x"), QString(500, QLatin1Char('z'))}});
    db().exec(QStringLiteral("drop table [scratch]"));
    // Counted after the drop, so that scratch is not expected in the compacted file.
    const QMap<QString, qint64> before = TableRowCounts(db());
    DM().close();
    const qint64 sizeBefore = QFileInfo(AppPaths::databaseFile()).size();
    DM().reopen();

    const MaintenanceResult r = CompactDataFile(DM());
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(count(QStringLiteral("即时提醒")), 0);
    // One difference is allowed: the seeded reminder is gone, and every other table keeps its
    // number of rows.
    QMap<QString, qint64> want = before;
    want[QStringLiteral("即时提醒")] = 0;
    EXPECT_EQ(TableRowCounts(db()), want);
    DM().close();
    EXPECT_LT(QFileInfo(AppPaths::databaseFile()).size(), sizeBefore);
    EXPECT_FALSE(QFileInfo::exists(AppPaths::compactFile()));
    // A connection of its own, opened while the program's is closed, shows that the file on disk
    // can be read with the old key and does not rest on what the running connection holds.
    Database again;
    again.open(AppPaths::databaseFile(), kKey);   // the same key
    EXPECT_EQ(TableRowCounts(again), want);
    again.close();
    DM().reopen();
}

TEST_F(MaintenanceTest, AFailedCompactionLeavesTheDatabaseByteForByte)
{
    // a leftover output that cannot be deleted
    ASSERT_TRUE(QDir().mkpath(AppPaths::compactFile() + QStringLiteral("/blocker")));
    DM().close();
    const QByteArray before = bytes(AppPaths::databaseFile());
    DM().reopen();
    const MaintenanceResult r = CompactDataFile(DM());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(DB().isOpen());
    EXPECT_EQ(count(QStringLiteral("操作人员")), 1);
    DM().close();
    EXPECT_EQ(bytes(AppPaths::databaseFile()), before);
    DM().reopen();

    // a plain leftover file is deleted first
    ASSERT_TRUE(QDir(AppPaths::compactFile()).removeRecursively());
    QFile left(AppPaths::compactFile());
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("old");
    left.close();
    EXPECT_TRUE(CompactDataFile(DM()).ok);
}

TEST_F(MaintenanceTest, FilesThatTakeTheDatabasesPlaceAreTheOwnersAloneAndLeftoversGo)
{
    // a database file of a looser mode, and what a killed compaction and restore left
    ASSERT_TRUE(QFile::setPermissions(AppPaths::databaseFile(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther));
    // The second leftover belongs to a restore, yet the compaction has to clear it too.
    for (const QString &f : {AppPaths::compactFile() + QStringLiteral("-journal"), AppPaths::restoreFile()}) {
        QFile left(f);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write(QByteArray(4096, 'x'));
    }
    const MaintenanceResult compacted = CompactDataFile(DM());
    ASSERT_TRUE(compacted.ok) << compacted.reason.toStdString();
    EXPECT_EQ(mode(AppPaths::databaseFile()), 0600u);
    EXPECT_FALSE(QFileInfo::exists(AppPaths::compactFile() + QStringLiteral("-journal")));
    EXPECT_FALSE(QFileInfo::exists(AppPaths::restoreFile()));

    const QString folder = DefaultBackupFolder();
    ASSERT_TRUE(BackupDatabase(DM(), folder).ok);
    const QString backup = QDir(folder).filePath(QStringLiteral("sport.kvk"));
    EXPECT_EQ(mode(backup), 0600u);
    // Backup and database are both loosened to 0604. The restored file can then inherit 0600
    // neither from its source nor from the file it replaces; the restore has to set it.
    ASSERT_TRUE(
        QFile::setPermissions(backup, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(AppPaths::databaseFile(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    ASSERT_TRUE(RestoreDatabase(DM(), backup).ok);
    EXPECT_EQ(mode(AppPaths::databaseFile()), 0600u);
}
