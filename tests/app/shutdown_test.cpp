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
