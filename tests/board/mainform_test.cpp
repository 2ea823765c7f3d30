/*
 * Drives the main window through its own handlers and actions against a test database, then reads
 * back its tabs, labels, grid and prompts. Most tests first fill the court tables and call
 * RebuildCourtBoard, because the board shows a copy that follows the tables only when it is
 * rebuilt, refilled or ticked. CurrentItem holds the selected court and links the click,
 * quick-find, pop-up and timer paths. Rights are refused by rows in the database, and messages
 * land in a recording prompter, so a test can count them without a dialog opening.
 */
#include "../checkout/checkedoutbills.h"
#include "../ui/openedcourts.h"
#include "board/forms/tmainform.h"
#include "boardfixture.h"
#include "checkout/prebill.h"
#include "data/apppaths.h"
#include "data/session.h"
#include "frontdesk/forms/ttxckform.h"
#include "settings/inifile.h"
#include "sms/smsgateway.h"
#include "ui/commands.h"
#include "ui/formregistry.h"

#include "ui/modal.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>

class MainFormTest : public DbTest {
protected:
    // The base set-up runs first, then the selection and the find box are emptied on the form
    // taken from the registry. Each test thus begins with no court selected, whatever the form
    // held before.
    void SetUp() override
    {
        DbTest::SetUp();
        main = Forms::get<TmainForm>();
        main->CurrentItem.clear();
        main->Edit1->clear();
    }
    // two types: 普通场 (A1..A3 and a court in an unknown state), 贵宾场 (V1, V2)
    void addBoard()
    {
        // The period runs from hour 0 to 24 with a base of 2 hours and an amount of 50. Only 普通场
        // is tied to this billing type; 贵宾场 has none, which the court panel has to show
        // differently.
        AddBillingType(db(), {.name = "C", .unitMode = true}, {{0, 24, 2, 50}});
        AddCourtType(db(), "普通场", "C");
        AddCourtType(db(), "贵宾场");
        // A2 is written before A1 on purpose: the tabs must come out ordered by court number, not
        // by insertion. The six courts are two occupied, one free, one reserved, one out of
        // service and one in a state the board has no picture for.
        AddCourt(db(), "A2", "普通场", "占用");
        AddCourt(db(), "A1", "普通场", "可供");
        AddCourt(db(), "A3", "普通场", "预订");
        AddCourt(db(), "A9", "普通场", "维修");
        AddCourt(db(), "V1", "贵宾场", "停用");
        AddCourt(db(), "V2", "贵宾场", "占用");
        main->RebuildCourtBoard();
    }
    QStringList captions(int tab)
    {
        QStringList c;
        for (int i = 0; i < main->CourtViews[tab]->count(); ++i)
            c << main->CourtViews[tab]->item(i)->text();
        return c;
    }
    // The item's user data holds the picture index: 0 free, 1 occupied, 2 reserved, 3 out of
    // service, and -1 for a state without a picture. -99 means the court is not on the board at
    // all, so a missing court cannot pass for an unknown state.
    int icon(const QString &courtNo)
    {
        int row = 0;
        QListWidget *view = main->FindCourt(courtNo, &row);
        return view ? view->item(row)->data(Qt::UserRole).toInt() : -99;
    }
    // Sets the row and then calls the click handler itself, since selecting a row in code is not a
    // mouse click. A failed ASSERT returns from this helper only, and the calling test runs on.
    void clickCourt(const QString &courtNo)
    {
        int row = 0;
        QListWidget *view = main->FindCourt(courtNo, &row);
        ASSERT_TRUE(view);
        view->setCurrentRow(row);
        main->NewListViewClick(view);
    }
    // A right is refused by a row with 操作权限 0 for the current operator, so the operator name has
    // to match the inserted row. Refusals add up within a test: a later call does not lift an
    // earlier one.
    void denyRight(const QString &function)
    {
        Session::setOperatorName(QStringLiteral("收银员"));
        db().exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) "
                                 "values ('收银员','',:f,0)"),
                  {{"f", function}});
    }
    TmainForm *main = nullptr;
};

TEST_F(MainFormTest, TheBoardHasOneTabPerTypeWithTheCourtsByStateAndTheCounters)
{
    addBoard();
    ASSERT_EQ(main->TabCount, 2);
    EXPECT_EQ(main->PageControl1->count(), 2);
    EXPECT_EQ(main->PageControl1->tabText(0), QStringLiteral("普通场"));
    EXPECT_EQ(main->PageControl1->tabText(1), QStringLiteral("贵宾场"));
    EXPECT_EQ(captions(0), QStringList({"A1", "A2", "A3", "A9"}));
    EXPECT_EQ(captions(1), QStringList({"V1", "V2"}));
    EXPECT_EQ(icon("A1"), 0);
    EXPECT_EQ(icon("A2"), 1);
    EXPECT_EQ(icon("A3"), 2);
    EXPECT_EQ(icon("V1"), 3);
    EXPECT_EQ(icon("A9"), -1);
    int row = 0;
    EXPECT_TRUE(main->FindCourt("A9", &row)->item(row)->icon().isNull());
    EXPECT_FALSE(main->FindCourt("A1", &row)->item(row)->icon().isNull());
    // The total counts A9 although no state counter does: 2 occupied + 1 free + 1 reserved + 1 out
    // of service = 5, against 6 courts.
    EXPECT_EQ(main->Label22->text(), QStringLiteral("6"));
    EXPECT_EQ(main->Label23->text(), QStringLiteral("2"));
    EXPECT_EQ(main->Label24->text(), QStringLiteral("1"));
    EXPECT_EQ(main->Label25->text(), QStringLiteral("1"));
    EXPECT_EQ(main->Label26->text(), QStringLiteral("1"));

    // icons and tabs follow single changes; the counters wait for the next rebuild
    db().exec(QStringLiteral("update [包间信息] set [状态]='占用' where [场地编号]='A1'"));
    // SetCourtIcon takes either the state word or the picture index and changes the picture alone.
    // A1 is occupied in the table by now, but the second call still turns its picture back to 0,
    // which shows that the table is not consulted.
    main->SetCourtIcon("A1", QStringLiteral("占用"));
    EXPECT_EQ(icon("A1"), 1);
    main->SetCourtIcon("A1", 0);
    EXPECT_EQ(icon("A1"), 0);
    main->SetCourtIcon("ZZ", 1);   // not on the board: nothing happens
    EXPECT_EQ(main->Label23->text(), QStringLiteral("2"));
    AddCourt(db(), "A0", "普通场", "可供");
    // Refilling a tab reads its courts again: A0 appears in front, and A1 returns to picture 1
    // because the table says occupied, overriding the picture set by hand above.
    main->RefillCourtTab(QStringLiteral("普通场"));
    EXPECT_EQ(captions(0).first(), QStringLiteral("A0"));
    EXPECT_EQ(icon("A1"), 1);
    // A type without a tab must leave the board as it is; the tab count of 3 after the next
    // addition would be off if this call had made one.
    main->RefillCourtTab(QStringLiteral("没有的类型"));
    AddCourtType(db(), "新场");
    main->AddCourtTab(QStringLiteral("新场"));
    EXPECT_EQ(main->TabCount, 3);
    EXPECT_EQ(main->CourtViews[2]->count(), 0);
    main->RebuildCourtBoard();
    // The rebuild brings the counters up to date: A0 makes seven courts, and A1 joins A2 and V2 as
    // the third occupied one.
    EXPECT_EQ(main->Label22->text(), QStringLiteral("7"));
    EXPECT_EQ(main->Label23->text(), QStringLiteral("3"));

    // with no court type the board is empty
    db().exec(QStringLiteral("delete from [包间类型]"));
    // The court rows are still in their table, yet the total drops to 0, because a court whose
    // type is gone has no tab to stand on.
    main->RebuildCourtBoard();
    EXPECT_EQ(main->TabCount, 0);
    EXPECT_EQ(main->PageControl1->count(), 0);
    EXPECT_EQ(main->Label22->text(), QStringLiteral("0"));
}

TEST_F(MainFormTest, StateFiltersShowOnlyThatStateUntilShowAll)
{
    addBoard();
    main->N40Click();   // 显示占用
    EXPECT_EQ(captions(0), QStringList({"A2"}));
    EXPECT_EQ(captions(1), QStringList({"V2"}));
    // The counters describe the whole board and not the filtered view, so the total stays 6 while
    // only two courts are listed.
    EXPECT_EQ(main->Label22->text(), QStringLiteral("6"));
    main->N42Click();   // 显示停用
    // A new filter replaces the previous one instead of narrowing it. Had both applied, V1 would
    // be missing from the second tab, since no court is occupied and out of service at once.
    EXPECT_EQ(captions(0), QStringList());
    EXPECT_EQ(captions(1), QStringList({"V1"}));
    main->SpeedButton1Click();
    EXPECT_EQ(captions(0), QStringList({"A1", "A2", "A3", "A9"}));
}

TEST_F(MainFormTest, AClickedCourtShowsItsBillAndItsLines)
{
    addBoard();
    AddOpenBill(db(), "KD202612210001", "A2", "2026-12-21 09:01:00", "C", "100", "预离时间:2026-12-21 12:00:00");
    AddBillLine(db(), "KD202612210001", "A2", "场租费", "50", "2026-12-21 09:01:00", "C");
    AddBillLine(db(), "KD202612210001", "A2", "可乐", "3.5", "2026-12-21 09:10:00", "预设单价");
    // Amounts are stored in ten-thousandths of a yuan, so 535000 is shown as 53.50, the sum of the
    // 50 and 3.5 lines. The total is set on the bill row directly, as the panel shows the bill's
    // amount.
    db().exec(QStringLiteral("update [顾客开单] set [消费金额]=535000"));
    clickCourt("A2");
    EXPECT_EQ(main->CurrentItem, QStringLiteral("A2"));
    EXPECT_EQ(main->Label1->text(), QStringLiteral("A2场地 信息"));
    EXPECT_EQ(main->Label11->text(), QStringLiteral("C"));
    EXPECT_EQ(main->Label12->text(), QStringLiteral("12-21 09:01"));
    EXPECT_EQ(main->Label13->text(), QStringLiteral("0小时59分"));
    // The time used runs from the opening at 09:01 to the test clock at 10:00, which gives 59
    // minutes.
    EXPECT_EQ(main->Label14->text(), QStringLiteral("￥100.00"));
    EXPECT_EQ(main->Label15->text(), QStringLiteral("￥53.50"));
    EXPECT_EQ(main->Panel12->text(), QStringLiteral("A2场地  消费清单  预离时间:2026-12-21 12:00:00"));
    ASSERT_EQ(main->DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(main->DBGrid1->model()->index(1, 4).data().toString(), QStringLiteral("3.50"));
    EXPECT_EQ(main->DBGrid1->columnWidth(5), 130);

    // The elapsed time is worked out at the click, so the court is clicked again after the clock
    // moves: 09:01 to 11:06 is 2 hours 5 minutes.
    Clock::setFixed(parseDateTime(QStringLiteral("2026-12-21 11:06:00")));
    clickCourt("A2");
    EXPECT_EQ(main->Label13->text(), QStringLiteral("2小时5分"));

    // a court without a bill: its type's billing type, empty values and grid
    clickCourt("A1");
    EXPECT_EQ(main->Label11->text(), QStringLiteral("C"));
    EXPECT_EQ(main->Label12->text(), QString());
    EXPECT_EQ(main->Panel12->text(), QString());
    EXPECT_EQ(main->DBGrid1->model()->rowCount(), 0);
    clickCourt("V1");
    // V1 has neither a bill nor a billing type on its court type, so the panel states that no
    // court fee is charged instead of staying blank.
    EXPECT_EQ(main->Label11->text(), QStringLiteral("不计场租费"));

    main->ClearCourtInfo();
    EXPECT_EQ(main->Label1->text(), QStringLiteral("场地信息"));
    EXPECT_EQ(main->Label11->text(), QString());
}

TEST_F(MainFormTest, QuickFindSelectsTheCourtOrSaysItIsNotThere)
{
    addBoard();
    // The blanks around the number are trimmed before the search. A hit in another tab must also
    // bring that tab to the front, select the item, fill the panel and empty the box for the next
    // search.
    main->Edit1->setText(QStringLiteral("  V2 "));
    main->Edit1KeyPress();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(main->CurrentItem, QStringLiteral("V2"));
    EXPECT_EQ(main->PageControl1->currentIndex(), 1);
    ASSERT_TRUE(main->CourtViews[1]->currentItem());
    EXPECT_EQ(main->CourtViews[1]->currentItem()->text(), QStringLiteral("V2"));
    EXPECT_TRUE(main->Edit1->text().isEmpty());
    EXPECT_EQ(main->Label1->text(), QStringLiteral("V2场地 信息"));

    main->Edit1->setText(QStringLiteral("v2"));   // exact, case and all
    main->Edit1KeyPress();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), QStringLiteral("没有发现此场地，请确认输入是否正确！"));
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
    // After a miss the typed text stays, so the operator can correct it. The earlier selection of
    // V2 is dropped, so a following command cannot act on a court the operator was no longer
    // looking for.
    EXPECT_EQ(main->Edit1->text(), QStringLiteral("v2"));
    EXPECT_TRUE(main->CurrentItem.isEmpty());
}

TEST_F(MainFormTest, CreationPreparesSmsStateEmptiesRemindersRotatesAndReprices)
{
    Ini::write(QStringLiteral("sign"), QStringLiteral("本馆"));
    db().exec(QStringLiteral("update [短信设置] set [消费短信]=1,[充值短信]=0"));
    db().exec(QStringLiteral("insert into [即时提醒] values (1,'2026-12-21 09:00:00','到时')"));
    // Automatic rotation is switched on here. P1 was put on 早班 for the day before the test's date,
    // so creation has to move the row to the next shift, 晚班.
    db().exec(QStringLiteral("update [技师状态] set [启用状态]=1,[自动排班]=1"));
    db().exec(
        QStringLiteral("insert into [班次] values ('早班','08:00:00','16:00:00',0),('晚班','16:00:00','23:59:59',0)"));
    db().exec(
        QStringLiteral("insert into [技师排班] values ('2026-12-20 00:00:00','P1','早班','08:00:00','16:00:00')"));
    addBoard();
    AddOpenBill(db(), "KD202612210001", "A2", "2026-12-21 09:00:00", "C");
    AddBillLine(db(), "KD202612210001", "A2", "场租费", "0", "2026-12-21 09:00:00", "C");
    // These values imitate an earlier gateway login; creation must reset the state to 未登录 and
    // forget the password.
    SmsGateway().loginState = QStringLiteral("已登录");
    SmsGateway().password = QStringLiteral("secret");

    // Calls the creation handler again on the prepared data. The board already has two tabs from
    // addBoard, so a count of 2 afterwards also shows that creation rebuilds the tabs and does not
    // append to them.
    main->FormCreate();
    const SmsGatewayState &sms = SmsGateway();
    EXPECT_EQ(sms.signature, QStringLiteral("本馆"));
    EXPECT_TRUE(sms.url.endsWith(QStringLiteral("smsgbk.aspx")));
    EXPECT_EQ(sms.loginState, QStringLiteral("未登录"));
    EXPECT_TRUE(sms.password.isEmpty());
    EXPECT_EQ(sms.balance, QStringLiteral("0"));
    EXPECT_TRUE(sms.onConsume);
    EXPECT_FALSE(sms.onRecharge);
    EXPECT_EQ(count(QStringLiteral("即时提醒")), 0);
    EXPECT_EQ(one(QStringLiteral("select [服务班次] from [技师排班]")).toString(), QStringLiteral("晚班"));
    // The court fee line and the bill both began at 0. One hour after the 09:00 opening the
    // repricing gives 500000 ten-thousandths, the 50 yuan of billing type C.
    EXPECT_EQ(one(QStringLiteral("select [消费金额] from [顾客开单]")).toLongLong(), 500000);
    EXPECT_EQ(main->TabCount, 2);
    EXPECT_TRUE(main->CurrentItem.isEmpty());
}

TEST_F(MainFormTest, GuardedCommandsAskTheirRightFromEveryPlace)
{
    struct Refusal {
        QAction *action;
        QString function;
        QString message;
    };
    // No court is selected in this test, yet the only message expected is the refusal. The right
    // is therefore asked before the command looks at the court, for the menu, the pop-up and the
    // toolbar alike.
    const Refusal refusals[] = {
        {main->N17, "更换场地", "对不起，您无权进行更换场地操作！"},   // menu
        {main->N31, "更换场地", "对不起，您无权进行更换场地操作！"},   // pop-up
        {main->N11, "操作权限", "对不起，您无权进行操作权限设置！"},
        {main->N28, "预订管理", "对不起，您无权进行预订管理！"},
        {main->N34, "宾客结帐", "对不起，您无权进行宾客结帐操作！"},
        {main->ToolButton10, "财务管理", "对不起，您无权进行财务管理操作！"},
    };
    for (const Refusal &r : refusals) {
        // Clearing first keeps the count at exactly one message per action, so a command that
        // prompted twice would be noticed.
        prompts.clear();
        denyRight(r.function);
        r.action->trigger();
        ASSERT_EQ(prompts.messages.size(), 1u) << r.action->objectName().toStdString();
        EXPECT_EQ(prompts.last(), r.message);
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
    }
}

TEST_F(MainFormTest, CommandsRunTheirRegisteredHandlerOrNothing)
{
    int runs = 0;
    ScopedCommand command(QStringLiteral("测试命令"), [&runs] { ++runs; });
    // The function has no rights row yet, and the handler runs: a right counts as granted until a
    // row refuses it.
    main->RunCommand(QStringLiteral("测试命令"), QStringLiteral("测试功能"));
    EXPECT_EQ(runs, 1);
    denyRight(QStringLiteral("测试功能"));
    main->RunCommand(QStringLiteral("测试命令"), QStringLiteral("测试功能"));
    EXPECT_EQ(runs, 1);
    // The refusal text is built from the function name here, while some commands in the table of
    // the test above have wording of their own.
    EXPECT_EQ(prompts.last(), QStringLiteral("对不起，您无权进行测试功能操作！"));
    prompts.clear();
    // A command without a handler ends silently, with no error shown to the operator.
    main->RunCommand(QStringLiteral("没有窗口的命令"));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainFormTest, PopupOpenCourtNeedsAFreeOrReservedCourt)
{
    addBoard();
    int opened = 0;
    // The counting handler replaces the real window. The pop-up item and the double-click both run
    // this one command, so the counter covers both routes.
    ScopedCommand open(kCourtDoubleClickCommand, [&opened] { ++opened; });
    main->N25Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("请选择场地后开单！"));
    clickCourt("A2");
    main->N25->trigger();
    EXPECT_EQ(prompts.last(), QStringLiteral("不能对该场地进行此项操作！"));
    EXPECT_EQ(opened, 0);
    // A3 is reserved, and opening is allowed for it as for a free court; the occupied A2 above was
    // refused without the handler being run.
    clickCourt("A3");
    main->N25Click();
    EXPECT_EQ(opened, 1);

    // the double-click asks the right of the court's state
    int row = 0;
    QListWidget *view = main->FindCourt("V1", &row);
    view->setCurrentRow(row);
    denyRight(QStringLiteral("场地状态"));
    prompts.clear();
    // V1 is out of service, so the double-click asks for the 场地状态 right. The refusal stops the
    // command, and the counter stays at 1.
    main->NewListViewDblClick(view);
    EXPECT_EQ(prompts.last(), QStringLiteral("对不起，您无权进行场地状态操作！"));
    EXPECT_EQ(opened, 1);
    view = main->FindCourt("A2", &row);
    view->setCurrentRow(row);
    // The 场地状态 right is still refused, but an occupied court does not ask for it. The double-click
    // also selects the court itself, as no click handler ran before it.
    main->NewListViewDblClick(view);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(main->CurrentItem, QStringLiteral("A2"));
}

TEST_F(MainFormTest, AMissingManualIsReported)
{
    // The file has to be absent for the message to be due, so the test stops here if one lies in
    // the program folder.
    ASSERT_FALSE(QFile::exists(AppPaths::programDir() + QStringLiteral("readme.htm")));
    main->N6->trigger();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), QStringLiteral("操作手册不存在！"));
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
}

TEST_F(MainFormTest, EveryCommandOpensItsWindow)
{
    addBoard();
    AddOpenBill(db(), "KD202612210001", "A2", "2026-12-21 09:01:00", "C");
    struct Expected {
        QAction *action;
        const char *window;
    };
    // An action is looked up by its pointer, not its caption, because several places carry the
    // same caption. Adding a command to a menu or toolbar needs a new row here and a new sum at
    // the end.
    const Expected expected[] = {
        {main->ToolButton1, "TgkkdForm"},  {main->ToolButton4, "TzjxfForm"},
        {main->ToolButton12, "TjsglForm"}, {main->ToolButton7, "TxtszForm"},
        {main->ToolButton11, "ThbdlForm"}, {main->N16, "TgkkdForm"},
        {main->N17, "TthspForm"},          {main->N18, "TxgdjForm"},
        {main->N19, "TspztForm"},          {main->N22, "TbtjsForm"},
        {main->N11, "TczszForm"},          {main->N12, "TbackupForm"},
        {main->N13, "TrestoreForm"},       {main->N14, "TsjysForm"},
        {main->N15, "TsjqlForm"},          {main->N38, "TuserinfoForm"},
        {main->N39, "TchangemmForm"},      {main->N8, "TbqxxForm"},
        {main->N10, "TxtjsForm"},          {main->N5, "TsrfForm"},
        {main->N25, "TgkkdForm"},          {main->N26, "TzjxfForm"},
        {main->N30, "TxgdjForm"},          {main->N31, "TthspForm"},
        {main->N32, "TspztForm"},          {main->N33, "TbtjsForm"},
        {main->ToolButton2, "TydglForm"},  {main->N20, "TydglForm"},
        {main->N28, "TyddjlrForm"},        {main->ToolButton5, "ThyglForm"},
        {main->ToolButton8, "TfsdxForm"},  {main->N24, "TdjqglForm"},
        {main->N35, "TcsxsForm"},          {main->ToolButton6, "TyycxForm"},
        {main->N29, "TxfmxForm"},          {main->ToolButton10, "TcwzhglForm"},
        {main->ToolButton9, "TspglForm"},  {main->ToolButton3, "TsyjzForm"},
        {main->N21, "TsyjzForm"},          {main->N27, "TsyjzForm"},
        {main->N34, "TsyjzForm"},          {main->N23, "TgzdjzForm"},
    };
    QList<QAction *> all = main->ToolBar1->actions();
    // A top-level entry with a submenu contributes the submenu's actions; one without, such as N5,
    // is a command itself.
    for (QAction *top : main->MainMenu1->actions())
        all << (top->menu() ? top->menu()->actions() : QList<QAction *>{top});
    all << main->PopupMenu1->actions();
    int commands = 0;
    for (QAction *a : all) {
        if (a->isSeparator() || a == main->N6 || a == main->N7)   // the manual and the exit act directly
            continue;
        ++commands;
        const auto it =
            std::find_if(std::begin(expected), std::end(expected), [a](const Expected &e) { return e.action == a; });
        if (it == std::end(expected)) {
            ADD_FAILURE() << a->objectName().toStdString() << " has no expected window";
            continue;
        }
        EXPECT_TRUE(Commands::has(a->text())) << a->objectName().toStdString();
        // the pop-up "场地开单" and "宾客预订" need a free court, the bill commands an occupied one
        main->CurrentItem = (a == main->N25 || a == main->N28) ? QStringLiteral("A1") : QStringLiteral("A2");
        QStringList shown;
        // The runner notes the class of the dialog and returns 0 at once, so no window waits for
        // input. It is reset straight after the trigger, and the list must hold exactly one name:
        // a second dialog would fail the test.
        SetModalRunner([&shown](QDialog *d) {
            shown << QString::fromLatin1(d->metaObject()->className());
            return 0;
        });
        prompts.clear();
        a->trigger();
        SetModalRunner({});
        EXPECT_EQ(shown, QStringList{QString::fromLatin1(it->window)}) << a->objectName().toStdString();
        EXPECT_TRUE(prompts.messages.empty()) << a->objectName().toStdString() << ": " << prompts.last().toStdString();
    }
    // Without this sum a command that vanished from its menu would go unnoticed, because the loop
    // only visits actions that exist.
    EXPECT_EQ(commands, 12 + 20 + 10);   // toolbar, main menu, pop-up menu
}

TEST_F(MainFormTest, ATickRefillsTheBoardUnfilteredWithNoCourtSelectedAndIsNotReentered)
{
    addBoard();
    Forms::get<TtxckForm>();   // attaches the minute timer to the main window
    auto *timer = main->findChild<MinuteTimer *>(QStringLiteral("MinuteTimer"));
    ASSERT_NE(timer, nullptr);
    // The hold ended at 09:00, before the test clock's 10:00, so the tick has to delete the
    // reservation and free A3.
    db().exec(QStringLiteral("insert into [预订包间] ([预订状态],[场地类型],[场地编号],[保留时间]) values "
                             "('预订中','普通场','A3','2026-12-21 09:00:00')"));
    db().exec(QStringLiteral("update [包间信息] set [状态]='可供' where [场地编号]='V1'"));   // changed elsewhere
    main->N40Click();                                                                         // 显示占用
    clickCourt("A2");
    ASSERT_EQ(main->CurrentItem, QStringLiteral("A2"));

    // The handler is called directly instead of waiting a minute. It has to undo the filter and
    // the selection made just above and show V1's new state, which was written to the table only.
    timer->Timer1Timer();
    EXPECT_TRUE(main->CurrentItem.isEmpty());
    EXPECT_EQ(captions(0), QStringList({"A1", "A2", "A3", "A9"}));
    EXPECT_EQ(captions(1), QStringList({"V1", "V2"}));
    EXPECT_EQ(icon("A3"), 0);   // its reservation ran out
    // the counters agree with the icons shown
    int perIcon[4] = {0, 0, 0, 0};
    int shown = 0;
    for (int t = 0; t < main->TabCount; ++t)
        for (int i = 0; i < main->CourtViews[t]->count(); ++i, ++shown)
            if (const int k = main->CourtViews[t]->item(i)->data(Qt::UserRole).toInt(); k >= 0)
                ++perIcon[k];
    // A9 has picture -1 and is left out of perIcon but counted in shown, so the total may exceed
    // the sum of the four states.
    EXPECT_EQ(main->Label22->text(), QString::number(shown));
    EXPECT_EQ(main->Label24->text(), QString::number(perIcon[0]));
    EXPECT_EQ(main->Label23->text(), QString::number(perIcon[1]));
    EXPECT_EQ(main->Label25->text(), QString::number(perIcon[2]));
    EXPECT_EQ(main->Label26->text(), QString::number(perIcon[3]));
    // Free courts are now A1, A3 through its expired reservation, and V1 through the change in the
    // table.
    EXPECT_EQ(perIcon[0], 3);

    // a tick that fails shows its error; a tick arriving while that message is
    // open is dropped, and the next one runs again
    struct ReenteringPrompter : RecordingPrompter {
        MinuteTimer *timer = nullptr;
        void message(const QString &text, MsgIcon icon, const QString &title) override
        {
            // The message is recorded before the nested tick starts, so the size check is true for
            // the first message only. If the nested tick were not dropped, it would meet the same
            // refusal and record a second one.
            RecordingPrompter::message(text, icon, title);
            if (messages.size() == 1)
                timer->Timer1Timer();
        }
    } reentering;
    reentering.timer = timer;
    setPrompter(&reentering);
    db().exec(QStringLiteral("insert into [开房提醒] values ('2026-12-21 09:30:00','09:30:00','场地A2：到时',0)"));
    // The trigger makes the update of the reminder table fail, so the tick breaks off when it
    // marks the reminder as raised.
    db().exec(
        QStringLiteral("create trigger refuse before update on [开房提醒] begin select raise(abort, 'refused'); end"));
    const int slideIns = timer->slideIns;
    timer->Timer1Timer();
    EXPECT_EQ(reentering.messages.size(), 1u);
    EXPECT_EQ(timer->slideIns, slideIns);
    db().exec(QStringLiteral("drop trigger refuse"));
    // With the trigger gone the same reminder is raised, which shows that the failure neither used
    // it up nor left the tick locked.
    timer->Timer1Timer();
    // The local prompter is about to go out of scope, so the fixture's own one must be put back
    // before the test ends.
    setPrompter(&prompts);
    EXPECT_EQ(timer->slideIns, slideIns + 1);
    Forms::get<TtxckForm>()->hide();
}

TEST_F(MainFormTest, EachPlaceListsItsCommandsInOrderWithTheirSeparators)
{
    // Writes a place as one line, with | for a separator and brackets around a submenu, so one
    // comparison covers captions, order and separators together.
    auto captions = [](QWidget *place) {
        QStringList c;
        for (QAction *a : place->actions())
            c << (a->isSeparator() ? QStringLiteral("|")
                      : a->menu()  ? QStringLiteral("[") + a->text() + QStringLiteral("]")
                                   : a->text());
        return c.join(QLatin1Char(' '));
    };
    const struct {
        QWidget *place;
        const char *expected;
    } places[] = {
        {main->ToolBar1,
         "场地开单 增加消费 宾客结帐 预订管理 会员管理 短信群发 营业查询 | 商品管理 陪练管理 财务管理 系统设置 交班管理"},
        {main->MainMenu1, "[来宾管理] [收银结算] [系统维护] [帮助] 设置输入法 操作手册 退出系统"},
        {main->MainMenuGuests, "场地开单 超市销售 更换场地 修改登记 场地状态 预订管理"},
        {main->MainMenuCashier, "宾客结帐 合并帐单 已挂帐单结帐 代金券管理"},
        {main->MainMenuSystem,
         "操作权限 数据备份 数据恢复 数据压缩 数据清理 | 您的公司名称、地址、电话设置 更改当前用户操作密码"},
        {main->MainMenuAbout, "版权信息 系统介绍"},
        {main->PopupMenu1,
         "场地开单 增加消费 宾客结帐 | 宾客预订 修改登记 更换场地 场地状态 | 消费明细 合并帐单 分拆结帐"},
        {main->PopupMenu2, "显示可供 显示占用 显示停用 显示预订 | 显示全部"},
    };
    for (const auto &p : places)
        EXPECT_EQ(captions(p.place), QString::fromUtf8(p.expected)) << p.place->objectName().toStdString();
    // pictures on the toolbar only
    for (QAction *a : main->ToolBar1->actions())
        EXPECT_TRUE(a->isSeparator() || !a->icon().isNull()) << a->text().toStdString();
    for (QMenu *m : {main->MainMenuGuests, main->MainMenuCashier, main->MainMenuSystem, main->MainMenuAbout,
                     main->PopupMenu1, main->PopupMenu2})
        for (QAction *a : m->actions())
            EXPECT_TRUE(a->icon().isNull()) << a->text().toStdString();
    for (QAction *a : {main->N5, main->N6, main->N7})
        EXPECT_TRUE(a->icon().isNull()) << a->text().toStdString();
    // every field names the action of its place
    EXPECT_EQ(main->ToolButton11->objectName(), QStringLiteral("ToolButton11"));
    EXPECT_EQ(main->N44->objectName(), QStringLiteral("N44"));
    EXPECT_EQ(main->N16->parent(), main->MainMenuGuests);
    EXPECT_EQ(main->N25->parent(), main->PopupMenu1);
}

// The panel and grid of the court shown follow its bill as other windows
// change it: goods added are counted at once, a checked-out bill empties them,
// and a tick that unselects the court empties them too.
TEST_F(MainFormTest, TheCourtShownFollowsItsBillUntilItIsCheckedOutOrUnselected)
{
    using namespace CheckedOutBills;
    Checkout c;
    c.courtNo = QStringLiteral("A1");
    c.courtFee = Money::fromYuan(20);
    c.at = QDateTime(QDate(2026, 12, 21), QTime(10, 0));
    const QString billNo = OpenWithLines(db(), c);
    OpenWithLines(db(), [] {
        Checkout other;
        other.courtNo = QStringLiteral("A2");
        other.courtFee = Money::fromYuan(30);
        return other;
    }());
    main->RebuildCourtBoard();
    clickCourt("A1");
    EXPECT_EQ(main->Label15->text(), QStringLiteral("￥20.00"));
    ASSERT_EQ(main->DBGrid1->model()->rowCount(), 1);

    // goods added in the bill editor
    SaveGoodsItem101(db(), QStringLiteral("矿泉水"));
    // No click follows the additions, so the panel must refresh itself: 20 + 2 × 2 = 24 yuan, and
    // one fee line plus two goods lines make three rows.
    AddWaterLine(db(), QStringLiteral("A1"));
    AddWaterLine(db(), QStringLiteral("A1"));
    EXPECT_EQ(main->Label15->text(), QStringLiteral("￥24.00"));
    EXPECT_EQ(main->DBGrid1->model()->rowCount(), 3);
    // another court's bill leaves the one shown alone
    AddWaterLine(db(), QStringLiteral("A2"));
    EXPECT_EQ(main->Label1->text(), QStringLiteral("A1场地 信息"));
    EXPECT_EQ(main->Label15->text(), QStringLiteral("￥24.00"));

    // checked out at the cashier
    const PreparedCheckout prepared = PrepareCheckout(db(), QStringLiteral("A1"), CheckoutVariant::WholeBill,
                                                      [](const QString &, const QString &) { return true; });
    CashierChoice choice;
    choice.tendered = prepared.amountDue;
    BookCheckout(db(), prepared, choice);
    // Booking closes the bill, and the panel and grid empty themselves. CurrentItem keeps A1, so
    // the court remains selected although it has no bill to show.
    EXPECT_EQ(main->Label1->text(), QStringLiteral("场地信息"));
    EXPECT_EQ(main->Label15->text(), QString());
    EXPECT_EQ(main->Panel12->text(), QString());
    EXPECT_EQ(main->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(main->CurrentItem, QStringLiteral("A1"));
    // a line booked on another court later does not bring the old one back
    AddWaterLine(db(), QStringLiteral("A2"));
    EXPECT_EQ(main->Label1->text(), QStringLiteral("场地信息"));

    // the tick unselects the court: its panel goes with it
    Forms::get<TtxckForm>();
    auto *timer = main->findChild<MinuteTimer *>(QStringLiteral("MinuteTimer"));
    ASSERT_NE(timer, nullptr);
    clickCourt("A2");
    EXPECT_EQ(main->Label1->text(), QStringLiteral("A2场地 信息"));
    timer->Timer1Timer();
    EXPECT_TRUE(main->CurrentItem.isEmpty());
    EXPECT_EQ(main->Label1->text(), QStringLiteral("场地信息"));
    EXPECT_EQ(main->DBGrid1->model()->rowCount(), 0);
    Forms::get<TtxckForm>()->hide();
    EXPECT_TRUE(prompts.messages.empty());
    main->grab().save(QDir::tempPath() + QStringLiteral("/tmainform-after-tick.png"));
}
