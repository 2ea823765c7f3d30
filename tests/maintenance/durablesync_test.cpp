// The syncs that make a maintenance job survive a power cut: a new folder is
// synced into its parent, and the data folder is synced with the connection
// closed before a restored or compacted file replaces the database.
#include "damagedfiles.h"
#include "data/apppaths.h"
#include "fixture.h"
#include "maintenance/autobackup.h"
#include "maintenance/backup.h"
#include "maintenance/compaction.h"
#include "maintenance/durablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The log is searched by exact string, so expected paths are made absolute and freed of doubled or
// trailing separators first.
QString clean(const QString &p) { return QDir::cleanPath(QFileInfo(p).absoluteFilePath()); }

// every sync, and whether the database was open at the time
struct SyncLog {
    // The two lists run in parallel: dbOpen[i] is the state of the connection at the moment
    // paths[i] was synced.
    QStringList paths;
    QList<bool> dbOpen;
    SyncLog()
    {
        // The observer holds a pointer to this object, so the destructor has to remove it before
        // the lists are gone. Only one log should live at a time, since the end of one clears the
        // observer for both.
        SetSyncObserver([this](const QString &p) {
            paths << p;
            dbOpen << DM().mainADOC.isOpen();
        });
    }
    ~SyncLog() { SetSyncObserver({}); }
};
}

class DurableSyncTest : public DbTest {};

TEST_F(DurableSyncTest, AFolderABackupCreatesIsSyncedIntoEachParentItCreatedAnEntryIn)
{
    const QString top = dir() + QStringLiteral("/a"), folder = top + QStringLiteral("/b/c");
    {
        // The log ends with this block. The next block also looks for dir(), and must not find the
        // entry left by this backup.
        SyncLog log;
        ASSERT_TRUE(BackupDatabase(DM(), folder).ok);
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/sport.kvk")));
        // Creating a/b/c puts a into dir(), b into a and c into a/b. Each of these three folders
        // gained an entry and needs its own sync.
        for (const QString &parent : {dir(), top, top + QStringLiteral("/b")})
            EXPECT_TRUE(log.paths.contains(clean(parent))) << parent.toStdString() << " not synced";
    }
    {
        // the exit's backup folder: its last level only, synced into its parent
        SyncLog log;
        const QString vrbak = dir() + QStringLiteral("/vrbak");
        EXPECT_TRUE(RunAutoBackup(AppPaths::databaseFile(), kKey, vrbak, QDate(2026, 12, 21)).copied);
        EXPECT_TRUE(log.paths.contains(clean(dir())));
        // With x missing, x/y would need two new levels. The exit's backup refuses and does not
        // leave x behind, whereas the manual backup above creates the whole chain.
        EXPECT_FALSE(RunAutoBackup(AppPaths::databaseFile(), kKey, dir() + QStringLiteral("/x/y"), QDate(2026, 12, 21))
                         .folderReady);
        EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("/x")));
    }
    // a folder that exists is left alone; a plain file in the way is no folder
    QString why;
    EXPECT_TRUE(MakeFolderDurably(top, &why));
    QFile plain(dir() + QStringLiteral("/plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(MakeFolderDurably(plain.fileName() + QStringLiteral("/below"), &why));
    EXPECT_FALSE(why.isEmpty());
    // The path exists, but as a file, so existence alone must not count as success.
    EXPECT_FALSE(MakeFolderDurably(plain.fileName(), &why));
}

TEST_F(DurableSyncTest, RestoreAndCompactionSyncTheDataFolderWithTheDatabaseClosedBeforeTheReplacement)
{
    FillWithMembers(db(), 50);
    // Made before the logs start, so its syncs are not mixed with those of the jobs. The restore
    // case reads this file.
    ASSERT_TRUE(BackupDatabase(DM(), dir() + QStringLiteral("/bak")).ok);
    const QString dataFolder = clean(QFileInfo(AppPaths::databaseFile()).absolutePath());
    struct Case {
        const char *job;
        std::function<bool()> run;
        QString replacing;   // the file renamed over the database
    };
    const Case cases[] = {
        {"restore", [&] { return RestoreDatabase(DM(), dir() + QStringLiteral("/bak/sport.kvk")).ok; },
         AppPaths::restoreFile()},
        {"compaction", [&] { return CompactDataFile(DM()).ok; }, AppPaths::compactFile()},
    };
    for (const Case &c : cases) {
        SyncLog log;
        ASSERT_TRUE(c.run()) << c.job;
        // The sync of the new file stands for the replacement, since its bytes must be on disk
        // before it is renamed over the database.
        const qsizetype replacement = log.paths.indexOf(clean(c.replacing));
        ASSERT_GE(replacement, 0) << c.job;
        const qsizetype folderSync = log.paths.indexOf(dataFolder);
        // Without this check a missing sync, index -1, would pass the comparison below and then
        // index the list out of range.
        ASSERT_GE(folderSync, 0) << c.job << ": data folder never synced";
        // If the data folder is at 0 in the log and the new file at 1, the order is right; the
        // other way round it fails. indexOf finds the first folder sync, so a later one does not
        // help.
        EXPECT_LT(folderSync, replacement) << c.job << ": data folder synced only after the replacement";
        EXPECT_FALSE(log.dbOpen[folderSync]) << c.job << ": data folder synced with the database still open";
        EXPECT_EQ(count(QStringLiteral("会员信息")), 50) << c.job;
    }
}

TEST(DurableFile, SameBytesTellsEveryDifference)
{
    QTemporaryDir tmp;
    auto write = [&](const char *name, const QByteArray &bytes) {
        QFile f(tmp.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    // The length is odd, so with an even chunk size the last read is a short one.
    QByteArray big(3 * 1024 * 1024 + 17, 'a');
    const QString a = write("a", big);
    const QString same = write("same", big);
    QByteArray late = big;
    late[late.size() - 1] = 'b';   // past the first chunk
    // The first file is a complete prefix of this one, so a comparison that stops at the shorter
    // end would wrongly call them equal.
    QByteArray longer = big + 'a';
    struct Case {
        const char *name;
        QString other;
        bool same;
    } cases[] = {
        {"same bytes", same, true},
        {"last byte differs", write("late", late), false},
        {"one byte longer", write("longer", longer), false},
        {"empty", write("empty", {}), false},
        {"missing", tmp.filePath(QStringLiteral("missing")), false},
    };
    for (const Case &c : cases) {
        QString why;
        std::vector<double> seen;
        EXPECT_EQ(SameBytes(a, c.other, &why, ProgressSpan([&](double f) { seen.push_back(f); })), c.same) << c.name;
        // The reason is filled exactly when the answer is false, for a plain difference as well as
        // for a file that cannot be read.
        EXPECT_EQ(why.isEmpty(), c.same) << c.name;
        if (c.same) {
            // Progress is checked only for equal files, where the whole length has to be compared.
            // It must not run backwards and must end at 1.
            ASSERT_GE(seen.size(), 3u);
            EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
            EXPECT_DOUBLE_EQ(seen.back(), 1.0);
        }
    }
    // Two empty files are equal, although an empty file differs from a filled one.
    EXPECT_TRUE(SameBytes(write("e1", {}), write("e2", {})));
}
