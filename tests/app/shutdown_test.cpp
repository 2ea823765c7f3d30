/*
 * Exercises leaving the program: the exit question, and the backup taken as the database closes.
 * AutoBackup takes its folder from the INI file, so the backup tests write that key first. It
 * leaves the database closed whether the copy succeeds, cannot be made or meets a damaged file.
 * The copy is named by the day, so a second run on one day meets the first one's file.
 */
#include "../maintenance/damagedfiles.h"
#include "board/forms/tmainform.h"
#include "data/apppaths.h"
#include "fixture.h"
#include "settings/inifile.h"
#include "ui/formregistry.h"

#include <QDir>
#include <QFile>

class ShutdownTest : public DbTest {};

TEST_F(ShutdownTest, CancelKeepsTheProgramAndTheDatabaseOpen)
{
    TmainForm *main = Forms::get<TmainForm>();
    main->show();
    // One refusal is for N7Click and one for close(), which asks separately.
    prompts.answers = {false, false};
    main->N7Click();
    EXPECT_TRUE(main->close() == false);
    EXPECT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(prompts.questions[0], QStringLiteral("确定退出本系统吗？"));
    EXPECT_TRUE(DB().isOpen());
    EXPECT_TRUE(main->isVisible());
    main->hide();
}

TEST_F(ShutdownTest, AutoBackupCopiesTheClosedDatabase)
{
    const QString folder = dir() + QStringLiteral("/vrbak");
    Ini::write(QStringLiteral("AutoBackupFolder"), folder);
    AutoBackup();
    EXPECT_FALSE(DB().isOpen());
    // The name carries the test's day as yymmdd: 2026-12-21 gives 261221.
    const QString copy = folder + QStringLiteral("/zvk261221.kvk");
    ASSERT_TRUE(QFile::exists(copy));
    QFile a(copy), b(AppPaths::databaseFile());
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(ShutdownTest, AnUncreatableBackupFolderStillLetsTheProgramEnd)
{
    Ini::write(QStringLiteral("AutoBackupFolder"), dir() + QStringLiteral("/no/such/place"));
    EXPECT_NO_THROW(AutoBackup());
    EXPECT_FALSE(DB().isOpen());
}

TEST_F(ShutdownTest, ADamagedDatabaseAtExitIsToldAndTheDaysGoodBackupStays)
{
    FillWithMembers(db());
    const QString folder = dir() + QStringLiteral("/vrbak");
    Ini::write(QStringLiteral("AutoBackupFolder"), folder);
    AutoBackup();
    EXPECT_TRUE(prompts.messages.empty());   // a sound database is backed up without a word
    const QString copy = folder + QStringLiteral("/zvk261221.kvk");
    const QByteArray good = FileBytes(copy);
    ASSERT_FALSE(good.isEmpty());

    // The first AutoBackup closed the database, so the file is damaged while closed and must be
    // reopened for the second run.
    DamageMiddlePages(AppPaths::databaseFile());
    DM().reopen();
    AutoBackup();
    EXPECT_FALSE(DB().isOpen());
    // Day and name are the same, yet the good copy is unchanged; the message names a separate
    // .damaged file.
    EXPECT_EQ(FileBytes(copy), good);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(prompts.last().startsWith(QStringLiteral("数据库文件已损坏"))) << prompts.last().toStdString();
    EXPECT_TRUE(prompts.last().contains(QDir::toNativeSeparators(copy + QStringLiteral(".damaged"))));
}
