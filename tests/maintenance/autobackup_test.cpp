/*
 * Runs RunAutoBackup in temporary folders and checks what it copies, what it purges and what it
 * reports. Each test builds a small keyed database and passes in the current date, so neither the
 * name of the day's file nor the age limit depends on the clock. Where ages matter, the test also
 * passes a function that gives a file's creation time. The purge hangs on the copy: old backups
 * must go after a copy that worked and stay after one that failed.
 */
#include "data/database.h"
#include "maintenance/autobackup.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}
const QByteArray kKey = QByteArrayLiteral("autobackupkey");
// a small keyed database holding one text, so that copies can be told apart
void writeDatabase(const QString &path, const QString &text)
{
    // The old file goes first, because create table would fail on a table t left by an earlier
    // call for the same path.
    QFile::remove(path);
    writeFile(path, {});
    Database db;
    db.open(path, kKey);
    db.exec(QStringLiteral("create table t (x)"));
    db.exec(QStringLiteral("insert into t values (:x)"), {{QStringLiteral("x"), text}});
}
QByteArray readFile(const QString &path)
{
    QFile f(path);
    // An unreadable file gives empty bytes, so comparing a missing backup with a filled database
    // fails as it should.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

TEST(AutoBackup, PurgesFrom31DaysOnAndKeepsTheRest)
{
    QTemporaryDir tmp;
    const QString db = tmp.filePath(QStringLiteral("sport.kvd"));
    writeDatabase(db, QStringLiteral("database bytes"));
    const QString folder = tmp.filePath(QStringLiteral("vrbak"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QDate today(2026, 12, 21);

    QHash<QString, QDateTime> created;
    auto add = [&](const QString &name, int daysAgo) {
        writeFile(folder + QLatin1Char('/') + name, "old");
        // late in the evening UTC: only the calendar date counts
        created.insert(folder + QLatin1Char('/') + name, QDateTime(today.addDays(-daysAgo), QTime(23, 59, 0), Qt::UTC));
    };
    add(QStringLiteral("zvk261121.kvk"), 30);
    // Made on 20 November at 23:59, this file is only 30 days and one minute old when 21 December
    // begins. Counting elapsed days would keep it; counting dates gives 31 and purges it.
    add(QStringLiteral("zvk261120.kvk"), 31);
    add(QStringLiteral("sport.kvk"), 45);   // a manual backup follows the same rule
    add(QStringLiteral("notes.txt"), 90);   // not a backup
    add(QStringLiteral("unknown.kvk"), 0);
    created.remove(folder + QStringLiteral("/unknown.kvk"));   // creation time not readable: kept
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("x.kvk")));
    created.insert(folder + QStringLiteral("/x.kvk"), QDateTime(today.addDays(-100), QTime(0, 0), Qt::UTC));

    // A path that is not in the hash gives a null date, which is how unknown.kvk gets its
    // unreadable creation time.
    auto times = [&](const QString &p) { return created.value(p); };
    const AutoBackupResult r = RunAutoBackup(db, kKey, folder, today, times);
    EXPECT_TRUE(r.copied);
    // The two are zvk261120.kvk and sport.kvk. The folder x.kvk has a matching name and is 100
    // days old, but only files count.
    EXPECT_EQ(r.purged, 2);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/zvk261121.kvk")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/zvk261120.kvk")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/sport.kvk")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/notes.txt")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/unknown.kvk")));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/x.kvk")).isDir());
    EXPECT_EQ(readFile(folder + QStringLiteral("/zvk261221.kvk")), readFile(db));
}

TEST(AutoBackup, SecondExitOfTheDayOverwritesThatDaysFile)
{
    QTemporaryDir tmp;
    const QString db = tmp.filePath(QStringLiteral("sport.kvd"));
    const QString folder = tmp.filePath(QStringLiteral("vrbak"));   // created when missing
    const QDate today(2026, 12, 21);
    writeDatabase(db, QStringLiteral("first"));
    EXPECT_TRUE(RunAutoBackup(db, kKey, folder, today).copied);
    writeDatabase(db, QStringLiteral("second, longer"));
    const QByteArray second = readFile(db);
    EXPECT_TRUE(RunAutoBackup(db, kKey, folder, today).copied);
    EXPECT_EQ(readFile(folder + QStringLiteral("/zvk261221.kvk")), second);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

TEST(AutoBackup, NoFolderNoCopyNoPurgeAndAFailedCopyPurgesNothing)
{
    QTemporaryDir tmp;
    const QString db = tmp.filePath(QStringLiteral("sport.kvd"));
    writeDatabase(db, QStringLiteral("x"));
    // only the last level is created: a missing parent means no backup at all
    const AutoBackupResult none =
        RunAutoBackup(db, kKey, tmp.filePath(QStringLiteral("no/such/vrbak")), QDate(2026, 12, 21));
    EXPECT_FALSE(none.folderReady);
    EXPECT_FALSE(none.copied);

    const QString folder = tmp.filePath(QStringLiteral("vrbak"));
    QDir().mkdir(folder);
    writeFile(folder + QStringLiteral("/zvk250101.kvk"), "old");
    // The time function dates every file to 2020, so the old backup is well past the limit and
    // only the failed copy can keep it from being purged.
    const AutoBackupResult failed =
        RunAutoBackup(tmp.filePath(QStringLiteral("missing.kvd")), kKey, folder, QDate(2026, 12, 21),
                      [](const QString &) { return QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC); });
    EXPECT_FALSE(failed.copied);
    EXPECT_EQ(failed.purged, 0);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/zvk250101.kvk")));
}
