// Damaged files never replace good ones: a damaged backup is not restored,
// a damaged database is not copied over a backup.
#include "damagedfiles.h"
#include "data/apppaths.h"
#include "data/integrity.h"
#include "fixture.h"
#include "maintenance/autobackup.h"
#include "maintenance/backup.h"

#include <QDir>
#include <QFileInfo>

// Starts each test with a database of several hundred member rows, so that cutting or overwriting
// part of the file hits real content while the first page stays intact.
class DamageTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        FillWithMembers(db());
    }
    // a good backup of the filled database, then a damaged copy of it
    QString damagedBackup(Damage d)
    {
        const QString folder = DefaultBackupFolder();
        // EXPECT and not ASSERT, because gtest allows ASSERT only in functions that return void.
        const MaintenanceResult b = BackupDatabase(DM(), folder);
        EXPECT_TRUE(b.ok) << b.reason.toStdString();
        const QString spoilt = dir() + QStringLiteral("/spoilt.kvk");
        // QFile::copy refuses to overwrite, and the tests call this once for each kind of damage.
        QFile::remove(spoilt);
        EXPECT_TRUE(QFile::copy(QDir(folder).filePath(QStringLiteral("sport.kvk")), spoilt));
        Spoil(spoilt, d);
        return spoilt;
    }
    QByteArray databaseBytes()
    {
        // The file is read with the connection closed, so the bytes are those of a database at
        // rest. The caller gets the connection back open.
        DM().close();
        const QByteArray b = FileBytes(AppPaths::databaseFile());
        DM().reopen();
        return b;
    }
};

TEST_F(DamageTest, TheCheckTellsDamagedFromForeignFromGood)
{
    DM().close();
    const QString db = AppPaths::databaseFile();
    EXPECT_EQ(CheckDatabaseFile(db, kKey).outcome, FileCheck::Good);
    // A wrong key and a folder both count as unreadable, not as damaged: nothing in them could be
    // recognised as our database.
    EXPECT_EQ(CheckDatabaseFile(db, QByteArrayLiteral("other-key")).outcome, FileCheck::Unreadable);
    EXPECT_EQ(CheckDatabaseFile(dir(), kKey).outcome, FileCheck::Unreadable);
    // Both kinds of damage leave the first page alone, so the key still fits and the fault shows
    // only further into the file. That is what separates Damaged from Unreadable.
    for (Damage d : {Damage::TruncatedEnd, Damage::MiddlePages}) {
        const QString copy = dir() + QStringLiteral("/copy.kvd");
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(db, copy));
        Spoil(copy, d);
        const FileCheck c = CheckDatabaseFile(copy, kKey);
        EXPECT_EQ(c.outcome, FileCheck::Damaged) << DamageName(d) << ": " << c.detail.toStdString();
        EXPECT_FALSE(c.detail.isEmpty());
    }
    DM().reopen();
}

TEST_F(DamageTest, ADamagedBackupIsRefusedAndTheDatabaseStaysByteForByte)
{
    for (Damage d : {Damage::TruncatedEnd, Damage::MiddlePages}) {
        SCOPED_TRACE(DamageName(d));
        const QString spoilt = damagedBackup(d);
        // This row is added after the backup was made, so the backup lacks it. A count of 1 after
        // the refusal shows that the backup was not swapped in and the reminders were not emptied.
        db().exec(QStringLiteral("insert into [即时提醒] values (1,'2026-12-21 09:00:00','A1 到时')"));
        const QByteArray before = databaseBytes();

        const MaintenanceResult r = RestoreDatabase(DM(), spoilt);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.reason.startsWith(kRestoreDamaged)) << r.reason.toStdString();
        EXPECT_TRUE(DB().isOpen());
        EXPECT_EQ(count(QStringLiteral("即时提醒")), 1);   // nothing of a restore ran
        EXPECT_EQ(databaseBytes(), before);
        EXPECT_FALSE(QFileInfo::exists(AppPaths::restoreFile()));
        // Without this the next round would start with a reminder already there and its count of 1
        // would no longer hold.
        db().exec(QStringLiteral("delete from [即时提醒]"));
    }
}

TEST_F(DamageTest, ADamagedDatabaseLeavesTheDaysGoodAutomaticBackupAndPurgesNothing)
{
    const QString folder = dir() + QStringLiteral("/vrbak");
    const QDate today(2026, 12, 21);
    const QString old = folder + QStringLiteral("/zvk251101.kvk");
    // Every file counts as made on 1 November 2025, 415 days before the test's date. Any purge
    // that ran would therefore remove backups, and a purged count of 0 means that none did.
    auto longAgo = [](const QString &) { return QDateTime(QDate(2025, 11, 1), QTime(0, 0), Qt::UTC); };
    // RunAutoBackup gets a path and not the connection, so the database is closed for the whole
    // test.
    DM().close();
    const AutoBackupResult first =
        RunAutoBackup(AppPaths::databaseFile(), kKey, folder, today, [](const QString &) { return QDateTime(); });
    ASSERT_TRUE(first.copied);
    const QByteArray good = FileBytes(first.target);
    ASSERT_TRUE(QFile::copy(first.target, old));

    for (Damage d : {Damage::TruncatedEnd, Damage::MiddlePages}) {
        SCOPED_TRACE(DamageName(d));
        const QString database = AppPaths::databaseFile();
        // The sound database is kept aside and put back at the end of the round, so that the
        // second kind of damage does not land on top of the first.
        const QString keep = dir() + QStringLiteral("/keep.kvd");
        QFile::remove(keep);
        ASSERT_TRUE(QFile::copy(database, keep));
        Spoil(database, d);
        const QByteArray damaged = FileBytes(database);

        const AutoBackupResult r = RunAutoBackup(database, kKey, folder, today, longAgo);
        EXPECT_TRUE(r.damaged());
        EXPECT_FALSE(r.copied);
        EXPECT_EQ(r.purged, 0);
        EXPECT_TRUE(QFileInfo::exists(old));
        EXPECT_EQ(FileBytes(first.target), good);
        // The damaged bytes go to a file of their own beside the day's backup. The name is the
        // same in both rounds, so the second round also shows that an earlier damaged copy is
        // replaced.
        EXPECT_EQ(r.copy.damagedCopy, DamagedCopyName(first.target));
        EXPECT_EQ(FileBytes(r.copy.damagedCopy), damaged);
        const QString told = DamagedDatabaseMessage(r.copy, r.target);
        EXPECT_TRUE(told.contains(QStringLiteral("已损坏"))
                    && told.contains(QDir::toNativeSeparators(r.copy.damagedCopy)))
            << told.toStdString();

        // QFile::rename does not replace an existing file, so the damaged one has to go first.
        QFile::remove(database);
        ASSERT_TRUE(QFile::rename(keep, database));
    }
    DM().reopen();
}

TEST_F(DamageTest, AManualBackupOfADamagedDatabaseKeepsTheOldSportKvk)
{
    const QString folder = DefaultBackupFolder();
    ASSERT_TRUE(BackupDatabase(DM(), folder).ok);
    const QString target = QDir(folder).filePath(QStringLiteral("sport.kvk"));
    const QByteArray good = FileBytes(target);
    // The pages are overwritten with the connection closed, so that no open connection works on
    // the file while it changes underneath.
    DM().close();
    DamageMiddlePages(AppPaths::databaseFile());
    DM().reopen();   // the first page is intact: it opens

    const MaintenanceResult r = BackupDatabase(DM(), folder);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.reason.startsWith(QStringLiteral("数据库文件已损坏"))) << r.reason.toStdString();
    EXPECT_EQ(FileBytes(target), good);
    EXPECT_TRUE(QFileInfo::exists(DamagedCopyName(target)));
    EXPECT_TRUE(DB().isOpen());
}
