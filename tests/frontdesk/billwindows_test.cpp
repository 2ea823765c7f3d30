/*
 * Drives the front desk windows by calling their click handlers directly and checks the labels,
 * the prompts and the tables behind them. Forms::get hands out the form that the opening functions
 * then fill, so a test can hold the pointer first and open the window afterwards. Modal dialogs go
 * through a runner that the tests replace, which keeps them from blocking and lets a test play the
 * user inside one. Messages are collected in prompts, where answers supplies the replies to
 * questions.
 */
#include "billfixture.h"
#include "board/forms/tmainform.h"
#include "data/rowsetmodel.h"
#include "frontdesk/billlines.h"
#include "frontdesk/forms/tgkkdform.h"
#include "frontdesk/forms/tgktcform.h"
#include "frontdesk/forms/tspztform.h"
#include "frontdesk/forms/txzjsform.h"
#include "frontdesk/forms/tzjxfform.h"
#include "reports/forms/tzembpreview.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>

class BillWindowsTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        openBill(S("KD1"), S("A01"));
        goods(S("101"), S("基础类"), S("矿 泉水"), S("2.5"));
        goods(S("201"), S("服务类"), S("陪打"), S("15.5"));
        partner(S("P1"), S("小王"), S("一级"));
    }
    void TearDown() override
    {
        // Runners in these tests capture local variables by reference, so none may stay installed
        // after its test.
        SetModalRunner({});
        BillTest::TearDown();
    }
};

TEST_F(BillWindowsTest, EditorAddsGoodsFromGridAndTreeGivesAwayAndPrints)
{
    SetModalRunner([](QDialog *) { return 0; });
    auto *w = Forms::get<TzjxfForm>();
    OpenBillEditorFor(S("A01"));
    EXPECT_EQ(w->FBillNo, S("KD1"));
    EXPECT_EQ(w->Panel4->text(), S("A01  消费清单"));
    EXPECT_EQ(goodsRow(w, S("000")), -1);   // the court fee is not offered

    // Printing with nothing newly added is refused, and so is adding before an item has been
    // chosen.
    w->BitBtn4Click();
    EXPECT_EQ(prompts.last(), S("本次消费项目为空！"));
    w->AddLineClick();
    EXPECT_EQ(prompts.last(), S("请点击选择消费商品！"));

    w->Edit2->setText(S("3"));
    w->ChooseGoodsRow(goodsRow(w, S("101")));
    w->AddLineClick();
    // 3 × 2.50 = 7.50, chosen from the grid; the same item is chosen from the tree further down.
    EXPECT_EQ(billTotal(S("A01")), 75000);
    ASSERT_EQ(w->billModel->rowCount(), 1);

    QTreeWidgetItem *node = w->TreeView1->topLevelItem(0)->child(0)->child(0);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->text(0), S("101:矿 泉水 ￥2.50"));
    w->ChooseTreeNode(node);
    // The name contains a space, as does the gap before the price in the node's text. The full
    // name must come back, not the part before the first space.
    EXPECT_EQ(w->FItemName, S("矿 泉水"));
    w->Edit2->setText(S("1"));
    w->AddLineClick();
    // 7.50 + 1 × 2.50 = 10.00.
    EXPECT_EQ(billTotal(S("A01")), 100000);

    w->Edit1->setText(S("'"));   // a quote filters without an error
    EXPECT_EQ(w->goodsModel->rowCount(), 0);
    w->Edit1->setText(S(""));

    w->DBGrid2->selectRow(0);
    // The gift asks for confirmation, and this answers yes. The first line's 7.50 then drops out
    // and leaves 2.50.
    prompts.answers = {true};
    w->BitBtn3Click();
    EXPECT_EQ(billTotal(S("A01")), 25000);
    w->DBGrid2->selectRow(0);
    w->BitBtn3Click();
    EXPECT_EQ(prompts.last(), S("此消费项目已经赠送！"));

    w->BitBtn4Click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    // The three rows are the two additions and the gift, which gets a slip row of its own.
    EXPECT_DOUBLE_EQ(TZembPreview::openPreviews().last()->model().paper.height(), 62);   // 3 rows
    TZembPreview::openPreviews().last()->close();

    prompts.clear();
    OpenBillEditorFor(S("B09"));
    EXPECT_EQ(prompts.last(), S("不能对处于非占用状态的场地进行此项操作！"));
    OpenBillEditorFor(QString());
    EXPECT_EQ(prompts.last(), S("请选择场地后增加消费！"));
}

TEST_F(BillWindowsTest, ServiceItemGoesThroughThePartnerWindow)
{
    bool confirm = false;
    // Plays the user in the partner window: leaves through the second button at first, and picks
    // the first partner once confirm is true.
    SetModalRunner([&confirm](QDialog *d) {
        if (auto *p = qobject_cast<TxzjsForm *>(d)) {
            if (confirm) {
                p->DBGrid1->selectRow(0);
                p->BitBtn1Click();
            } else {
                p->BitBtn2Click();
            }
        }
        return 0;
    });
    auto *w = Forms::get<TzjxfForm>();
    OpenBillEditorFor(S("A01"));
    w->Edit2->setText(S("2"));
    w->ChooseGoodsRow(goodsRow(w, S("201")));
    w->AddLineClick();
    // Leaving the partner window writes neither line nor slip row; the item is booked when a
    // partner is confirmed.
    EXPECT_EQ(count(S("顾客消费")), 0);
    EXPECT_EQ(count(S("新增消费")), 0);
    confirm = true;
    w->AddLineClick();
    EXPECT_EQ(count(S("员工提成")), 1);
    // The quantity of 2 typed in the editor reaches the line through the partner window: 2 × 15.50
    // = 31.00.
    EXPECT_EQ(billTotal(S("A01")), 310000);
    EXPECT_EQ(count(S("新增消费")), 1);
    EXPECT_EQ(w->billModel->rowCount(), 1);
}

TEST_F(BillWindowsTest, ReturnWindowRefusesBeyondTheRemainder)
{
    const qint64 id = line(S("KD1"), S("A01"), S("可乐"), S("12.5"), 3);
    auto *r = Forms::get<TgktcForm>();
    // The remainder is passed in beside the line, because the line keeps its full quantity after a
    // return and cannot show what is left.
    r->Prepare(S("KD1"), *ReadBillLine(db(), id), 3);
    EXPECT_EQ(r->Label3->text(), S("可退数量：3.00"));
    r->Edit1->setText(S("2"));
    r->BitBtn1Click();
    // Two of three are back, so 1 remains. Asking for 2 again is refused and the total stays at
    // 12.50.
    r->Prepare(S("KD1"), *ReadBillLine(db(), id), 1);
    r->Edit1->setText(S("2"));
    r->BitBtn1Click();
    EXPECT_EQ(prompts.last(), S("退单数量有误，可退数量为：1.00"));
    EXPECT_EQ(billTotal(S("A01")), 125000);   // 37.50 less 25.00
}

TEST_F(BillWindowsTest, CourtStateTogglesOutOfServiceAndRefusesAnOccupiedCourt)
{
    SetModalRunner([](QDialog *) { return 0; });
    court(S("B01"), S("可供"));
    auto *board = Forms::get<TmainForm>();
    // The labels count free and out-of-service courts. These starting figures do not match the
    // tables, so the checks below show that the window adjusts the shown numbers by one and does
    // not count again.
    board->Label24->setText(S("4"));
    board->Label26->setText(S("0"));
    auto *w = Forms::get<TspztForm>();
    board->CurrentItem = S("B01");
    // The command takes the court from the board's CurrentItem, while OpenCourtStateFor below
    // names it directly.
    Commands::run(S("场地状态"));
    EXPECT_EQ(w->Label4->text(), S("可供"));
    w->SpeedButton4Click();
    EXPECT_EQ(text(S("select [状态] from [包间信息] where [场地编号]='B01'")), S("停用"));
    EXPECT_EQ(board->Label24->text(), S("3"));
    EXPECT_EQ(board->Label26->text(), S("1"));
    OpenCourtStateFor(S("B01"));
    // A court out of service cannot be occupied directly; it has to be set free first, as the next
    // click does.
    w->SpeedButton2Click();
    EXPECT_EQ(prompts.last(), S("没有可寄托的主单，不能改变其状态！"));
    w->SpeedButton1Click();
    EXPECT_EQ(text(S("select [状态] from [包间信息] where [场地编号]='B01'")), S("可供"));
    EXPECT_EQ(board->Label24->text(), S("4"));
    EXPECT_EQ(board->Label26->text(), S("0"));
    OpenCourtStateFor(S("A01"));
    w->SpeedButton4Click();
    EXPECT_EQ(prompts.last(), S("没有可寄托的主单，不能改变其状态！"));
    EXPECT_EQ(text(S("select [状态] from [包间信息] where [场地编号]='A01'")), S("占用"));
    QString reserved;
    // The hand-off is static and shared by all tests. It is saved here and put back at the end,
    // since the replacement refers to the local variable reserved.
    const auto handOff = TspztForm::ReserveCourtHandOff;
    TspztForm::ReserveCourtHandOff = [&reserved](const QString &, const QString &c) { reserved = c; };
    OpenCourtStateFor(S("B01"));
    w->SpeedButton3Click();
    EXPECT_EQ(reserved, S("B01"));
    TspztForm::ReserveCourtHandOff = handOff;
}

TEST_F(BillWindowsTest, CourtStateHandsAFreeCourtToTheOpenCourtWindow)
{
    court(S("B01"), S("可供"));
    QStringList shown;
    // Notes the class name of each dialog and closes it at once, so the open-court window is
    // recognised without being used.
    SetModalRunner([&shown](QDialog *d) {
        shown << QString::fromLatin1(d->metaObject()->className());
        return 0;
    });
    OpenCourtStateFor(S("B01"));
    Forms::get<TspztForm>()->SpeedButton2Click();
    // Removed before shown goes out of scope, because the runner writes to it.
    SetModalRunner({});
    // Checks for the window among the dialogs shown, so others that ran as well do not matter.
    EXPECT_TRUE(shown.contains(S("TgkkdForm"))) << shown.join(S(",")).toStdString();
}
