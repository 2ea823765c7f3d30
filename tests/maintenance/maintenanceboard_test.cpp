// Clearing, restore and compaction seen on the one main window: the court
// board, its counters, the information panel and the reminder window.
#include "../board/boardfixture.h"
#include "board/forms/tmainform.h"
#include "data/errors.h"
#include "data/rowsetmodel.h"
#include "dbdump.h"
#include "frontdesk/forms/ttxckform.h"
#include "maintenance/backup.h"
#include "maintenance/clearing.h"
#include "maintenance/forms/tbackupform.h"
#include "maintenance/forms/tsjysform.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>

class MaintenanceBoardTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Every dialog that goes through the modal runner is accepted at once, so no test waits
        // for a user.
        SetModalRunner([](QDialog *) { return int(QDialog::Accepted); });
        main = Forms::get<TmainForm>();
        reminders = Forms::get<TtxckForm>();
    }
    void TearDown() override
    {
        SetModalRunner({});
        DbTest::TearDown();
    }
    // two court types, courts in every state, busy partners, a member
    void seedMasterData()
    {
        AddBillingType(db(), {.name = "C", .unitMode = true}, {{0, 24, 2, 50}});
        AddCourtType(db(), "普通场", "C");
        AddCourtType(db(), "贵宾场");
        // The board shows 占用 as icon 1, 可供 as 0, 预订 as 2 and 停用 as 3, so these five courts read
        // "10231" in board().
        AddCourt(db(), "A1", "普通场", "占用");
        AddCourt(db(), "A2", "普通场", "可供");
        AddCourt(db(), "A3", "普通场", "预订");
        AddCourt(db(), "V1", "贵宾场", "停用");
        AddCourt(db(), "V2", "贵宾场", "占用");
        db().execScript(QStringLiteral(
            "insert into [技师] ([编号],[姓名],[当前状态],[当前服务对象]) values ('01','甲','忙','A1'),('02','乙','停工','');"
            "insert into [会员信息] ([会员编号],[会员姓名],[储值卡余额]) values ('M1','张三',1230000);"
            "insert into [交班信息] ([交班时间],[交班员工]) values ('2026-12-20 10:00:00','超级用户');"));
    }
    void seedBusinessData()
    {
        // The rows follow the same list that clearing works from, so a zero count afterwards
        // proves a delete and not a table that was empty all along.
        for (const QString &t : ClearedTables())
            db().exec(QStringLiteral("insert into [%1] default values").arg(t));
        db().exec(QStringLiteral("insert into [即时提醒] values (1,'2026-12-21 09:00:00','A1 到时')"));
        // The insert goes past the window, so its model has to be reloaded before the row shows.
        reminders->Reload();
    }
    // Returns the icon number kept in the item's user role, or -1 when FindCourt finds no such
    // court on the board.
    int icon(const QString &courtNo)
    {
        int row = 0;
        QListWidget *view = main->FindCourt(courtNo, &row);
        return view ? view->item(row)->data(Qt::UserRole).toInt() : -1;
    }
    // Joins the icons in a fixed court order: "10231-1" means A1 is 1, A2 is 0, A3 is 2, V1 is 3,
    // V2 is 1 and X9 is missing. X9 is added in the restore test alone.
    QString board()
    {
        QString s;
        for (const char *c : {"A1", "A2", "A3", "V1", "V2", "X9"})
            s += QString::number(icon(QString::fromLatin1(c)));
        return s;
    }
    // "5/2/1/1/1" reads as five courts in all, two occupied and one free, then one each for the
    // booked and the out of service court.
    QString counters()
    {
        return QStringList{main->Label22->text(), main->Label23->text(), main->Label24->text(), main->Label25->text(),
                           main->Label26->text()}
            .join(QLatin1Char('/'));
    }
    // Setting the row in code is no mouse click, so the click handler is called by hand. ASSERT
    // macros need a void function, and a failure leaves this helper, not the calling test.
    void selectCourt(const QString &courtNo)
    {
        int row = 0;
        QListWidget *view = main->FindCourt(courtNo, &row);
        ASSERT_TRUE(view);
        view->setCurrentRow(row);
        main->NewListViewClick(view);
        ASSERT_EQ(main->CurrentItem, courtNo);
    }
    // Counts the rows in the window's model, not in the table, so it tells whether the window
    // itself was refreshed.
    int reminderRows() { return reminders->DBGrid1Model->rowCount(); }

    TmainForm *main = nullptr;
    TtxckForm *reminders = nullptr;
};

TEST_F(MaintenanceBoardTest, ClearingFreesTheWholeBoardEmptiesTheRemindersAndKeepsMasterData)
{
    seedMasterData();
    seedBusinessData();
    // The seed was written straight to the database, so the board has to be rebuilt before it can
    // show the courts.
    main->RebuildCourtBoard();
    selectCourt(QStringLiteral("A1"));
    ASSERT_EQ(board(), QStringLiteral("10231-1"));
    ASSERT_EQ(counters(), QStringLiteral("5/2/1/1/1"));
    ASSERT_EQ(reminderRows(), 1);
    // These tables may change: the emptied ones, plus courts and technicians, whose states are
    // reset, and the reminders. The dump leaves them out, so everything else must come through
    // clearing identical.
    QStringList changing = ClearedTables();
    changing << QStringLiteral("包间信息") << QStringLiteral("技师") << QStringLiteral("即时提醒");
    const QString masterBefore = DumpDatabase(db(), changing);

    Forms::get<TsjqlForm>()->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("数据清理完毕！"));
    for (const QString &t : ClearedTables())
        EXPECT_EQ(count(t), 0) << t.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from [包间信息] where [状态]<>'可供'")).toLongLong(), 0);
    EXPECT_EQ(
        one(QStringLiteral("select count(*) from [技师] where [当前状态]<>'闲' or [当前服务对象]<>''")).toLongLong(),
        0);
    EXPECT_EQ(DumpDatabase(db(), changing), masterBefore);
    // the board: every court free, out of service ones included
    EXPECT_EQ(board(), QStringLiteral("00000-1"));
    // The total stays 5, while the free count goes from 1 to 5 and the other three fall to 0.
    EXPECT_EQ(counters(), QStringLiteral("5/0/5/0/0"));
    // With the selected court dropped, the panel is back at its general title and CurrentItem is
    // empty.
    EXPECT_EQ(main->Label1->text(), QStringLiteral("场地信息"));
    EXPECT_TRUE(main->Label15->text().isEmpty());
    EXPECT_TRUE(main->CurrentItem.isEmpty());
    EXPECT_EQ(reminderRows(), 0);
}

TEST_F(MaintenanceBoardTest, AClearingThatFailsHalfwayChangesNeitherTheDatabaseNorTheBoard)
{
    seedMasterData();
    seedBusinessData();
    main->RebuildCourtBoard();
    // A delete trigger fires per row, so it needs the row from seedBusinessData to abort the
    // clearing.
    db().exec(
        QStringLiteral("create trigger fail_clear before delete on [开房提醒] begin select raise(abort, 'boom'); end"));
    // This dump leaves out no table, so a delete or state reset that was not rolled back would
    // show up.
    const QString before = DumpDatabase(db());

    EXPECT_THROW(Forms::get<TsjqlForm>()->BitBtn1Click(), DbError);
    EXPECT_EQ(DumpDatabase(db()), before);
    EXPECT_EQ(board(), QStringLiteral("10231-1"));
    EXPECT_EQ(counters(), QStringLiteral("5/2/1/1/1"));
    EXPECT_EQ(reminderRows(), 1);
}

TEST_F(MaintenanceBoardTest, RestoreOfAGoodBackupRebuildsTheBoardAndEmptiesTheReminders)
{
    seedMasterData();
    ASSERT_TRUE(QDir().mkpath(DefaultBackupFolder()));
    // The backup is taken before any reminder exists, so the restored table is empty as well.
    ASSERT_TRUE(BackupDatabase(DM(), DefaultBackupFolder()).ok);
    // after the backup: courts change, one court and a reminder arrive
    db().exec(QStringLiteral("update [包间信息] set [状态]='可供'"));
    // X9 is added after the update that frees every court, so it alone stays occupied and the
    // board reads "000001".
    AddCourt(db(), "X9", "贵宾场", "占用");
    db().exec(QStringLiteral("insert into [即时提醒] values (1,'2026-12-21 09:00:00','A1 到时')"));
    reminders->Reload();
    main->RebuildCourtBoard();
    selectCourt(QStringLiteral("X9"));
    ASSERT_EQ(board(), QStringLiteral("000001"));

    TrestoreForm *r = Forms::get<TrestoreForm>();
    r->Edit1->setText(QDir::toNativeSeparators(QDir(DefaultBackupFolder()).filePath(QStringLiteral("sport.kvk"))));
    r->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("恭喜，您已经恢复数据成功！"));
    // The states from the backup are back, and X9, unknown to the backup, is gone from the board.
    EXPECT_EQ(board(), QStringLiteral("10231-1"));
    EXPECT_EQ(counters(), QStringLiteral("5/2/1/1/1"));
    // Two pages, as many as there are court types, so the rebuild did not add to the old ones.
    EXPECT_EQ(main->PageControl1->count(), 2);
    EXPECT_EQ(main->Label1->text(), QStringLiteral("场地信息"));
    EXPECT_TRUE(main->CurrentItem.isEmpty());
    EXPECT_EQ(count(QStringLiteral("即时提醒")), 0);
    EXPECT_EQ(reminderRows(), 0);
}

TEST_F(MaintenanceBoardTest, CompactionKeepsTheBoardAndEmptiesTheReminders)
{
    seedMasterData();
    seedBusinessData();
    main->RebuildCourtBoard();
    selectCourt(QStringLiteral("A1"));

    Forms::get<TsjysForm>()->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("恭喜，您已经压缩数据成功！"));
    // The courts keep their states, yet the selection made above is dropped and the panel shows
    // its general title.
    EXPECT_EQ(board(), QStringLiteral("10231-1"));
    EXPECT_EQ(main->Label1->text(), QStringLiteral("场地信息"));
    EXPECT_EQ(count(QStringLiteral("即时提醒")), 0);
    EXPECT_EQ(reminderRows(), 0);
}
