// The points exchange as the operator uses it from member management: the
// opener's values, picking with its refusals, the save with its checks and
// confirmation, the exchange tab afterwards, the undo from that tab, Enter and
// Escape.
#include "data/session.h"
#include "goods/stock.h"
#include "managementwindowfixture.h"
#include "members/forms/thyglform.h"
#include "members/forms/txzdhspform.h"
#include "members/pointsexchange.h"
#include "settings/goods.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

namespace {
class ExchangeWindowTest : public ManagementWindowFixture<TxzdhspForm> {
protected:
    void SetUp() override
    {
        MemberTest::SetUp();
        MemberInput in = TestMembers::bare(S("M001"), S("张三"));
        in.points = S("100");
        TestMembers::add(db(), in);
        Goods::SaveCategory(db(), true, 0, S("礼品"), false);
        item(S("201"), S("球拍"), S("20"), true);
        item(S("202"), S("毛巾"), S("15"), false);
        openManagement(S("M001"));
    }
    // the exchange window opened by "兑换商品", the step run on it as shown
    void exchange(std::function<void()> step)
    {
        openBy(w->SpeedButton6, std::move(step));
        SetModalRunner([](QDialog *) { return 0; });
    }
    // picks goods row `row` with the quantity typed
    void pick(int row, const char *quantity)
    {
        f->DBGrid1->selectRow(row);
        f->Edit1->setText(S(quantity));
        f->BitBtn1->click();
    }
    static QStringList cells(const QTableView *g, int column)
    {
        QStringList l;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            l << g->model()->index(r, column).data().toString();
        return l;
    }
    qint64 points() { return FindMember(db(), S("M001")).value().points; }
};
}

TEST_F(ExchangeWindowTest, PickingRefusesBadQuantitiesAndTwiceTheSameItemAndSavingChecksThePoints)
{
    exchange([&] {
        EXPECT_EQ(f->windowTitle(), S("选择兑换商品"));
        EXPECT_EQ(f->Edit1->text(), S("1"));
        EXPECT_EQ(f->FAvailablePoints, 100);
        EXPECT_EQ(f->FMemberName, S("张三"));
        EXPECT_EQ(cells(f->DBGrid1, 1), QStringList({S("球拍"), S("毛巾")}));
        EXPECT_EQ(cells(f->DBGrid1, 3), QStringList({S("20"), S("15")}));
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
        // the box takes digits only; what it holds is judged by its value
        f->Edit1->clear();
        QTest::keyClicks(f->Edit1, S("-1.5x"));
        EXPECT_EQ(f->Edit1->text(), S("15"));
        for (const char *bad : {"", "0", "00"}) {
            SCOPED_TRACE(bad);
            prompts.clear();
            pick(0, bad);
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.last(), S("兑换商品数量不能为空或零！"));
            EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(f->focusWidget(), f->Edit1);
        }
        EXPECT_EQ(f->DBGrid2->model()->rowCount(), 0);
        pick(0, "3");
        prompts.clear();
        pick(0, "1");
        EXPECT_EQ(prompts.last(), S("该商品已存在已选商品列表中！"));
        // 60 + 45 = 105 points picked: refused at saving, not at picking
        prompts.clear();
        pick(1, "3");
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(f->FSelectedPoints, 105);
        f->BitBtn3->click();
        EXPECT_EQ(prompts.last(), S("会员积分不够，无法兑换！"));
        EXPECT_TRUE(prompts.questions.empty());
        // the towels removed and picked again, 2 of them, by a double click
        f->DBGrid2->selectRow(1);
        f->BitBtn2->click();
        EXPECT_EQ(f->FSelectedPoints, 60);
        f->Edit1->setText(S("2"));
        f->DBGrid1->selectRow(1);
        emit f->DBGrid1->doubleClicked(f->DBGrid1->model()->index(1, 1));
        EXPECT_EQ(cells(f->DBGrid2, 1), QStringList({S("球拍"), S("毛巾")}));
        EXPECT_EQ(cells(f->DBGrid2, 3), QStringList({S("60"), S("30")}));
        EXPECT_EQ(f->FSelectedPoints, 90);
        // Cancel at the confirmation writes nothing and keeps the window open
        prompts.clear();
        prompts.answers = {false};
        f->BitBtn3->click();
        EXPECT_EQ(prompts.questions, std::vector<QString>{S("确认兑换商品吗？")});
        EXPECT_EQ(count(S("兑换商品记录")), 0);
        EXPECT_EQ(f->result(), 0);
        prompts.answers = {true};
        f->BitBtn3->click();
        EXPECT_EQ(f->result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(points(), 10);
    EXPECT_EQ(WarehouseStock(db(), S("201"), kMainWarehouse), Quantity(-3));
    // the member list shows the points; the exchange tab this month's exchanges
    EXPECT_EQ(w->members().text(0, S("当前积分")), S("10"));
    EXPECT_EQ(w->redemptions.fromDate->text(), S("2026-12-01"));
    EXPECT_EQ(w->redemptions.toDate->text(), S("2026-12-21"));
    EXPECT_EQ(w->redemptions.grid->model()->rowCount(), 2);

    // opened again: the picked list is empty, the points the stored ones
    exchange([&] {
        EXPECT_EQ(f->DBGrid2->model()->rowCount(), 0);
        EXPECT_EQ(f->FAvailablePoints, 10);
        EXPECT_EQ(f->FSelectedPoints, 0);
        EXPECT_EQ(f->Edit1->text(), S("1"));
    });
}

TEST_F(ExchangeWindowTest, TheExchangeTabUndoesARecordForTheSuperUserOnly)
{
    exchange([&] {
        pick(0, "2");
        pick(1, "1");
        prompts.answers = {true};
        f->BitBtn3->click();
    });
    ASSERT_EQ(points(), 45);
    ASSERT_EQ(w->redemptions.grid->model()->rowCount(), 2);
    w->redemptions.grid->selectRow(0);   // the rackets

    Session::setOperatorName(S("收银员"));
    prompts.clear();
    w->SpeedButton20->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), S("只有超级用户才能删除兑换记录！"));
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);

    Session::setOperatorName(Session::kSuperUser);
    prompts.clear();
    prompts.answers = {false};
    w->SpeedButton20->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), S("确定删除该兑换记录吗？"));
    EXPECT_EQ(prompts.messages[0].title, S("删除"));
    EXPECT_EQ(count(S("兑换商品记录")), 2);

    prompts.answers = {true};
    w->SpeedButton20->click();
    EXPECT_EQ(points(), 85);
    EXPECT_EQ(WarehouseStock(db(), S("201"), kMainWarehouse), Quantity(0));
    EXPECT_EQ(w->members().text(0, S("当前积分")), S("85"));
    ASSERT_EQ(w->redemptions.grid->model()->rowCount(), 1);
    EXPECT_EQ(cells(w->redemptions.grid, 5), QStringList({S("毛巾")}));
}

// Shown for real: Enter in the quantity neither picks nor saves, Escape closes
// without saving anything.
TEST_F(ExchangeWindowTest, EnterDoesNotSaveAndEscapeCloses)
{
    f->Prepare(S("M001"), S("张三"), 100);
    f->show();
    f->activateWindow();
    QApplication::processEvents();
    f->DBGrid1->selectRow(0);
    f->Edit1->setFocus();
    f->Edit1->selectAll();
    QTest::keyClicks(f->Edit1, S("2"));
    f->BitBtn1->click();
    if (qEnvironmentVariableIsSet("VARNEL_SCREENSHOTS"))
        f->grab().save(qEnvironmentVariable("VARNEL_SCREENSHOTS") + S("/txzdhspform.png"));
    f->Edit1->setFocus();
    QTest::keyClick(f->Edit1, Qt::Key_Return);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->DBGrid2->model()->rowCount(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->DBGrid2->model()->rowCount(), 0);   // closing closes both lists
    EXPECT_EQ(count(S("兑换商品记录")), 0);
    EXPECT_EQ(points(), 100);
}
