// The running consumption of an occupied court, opened from the board's
// pop-up "消费明细".
#include "finance/courtconsumption.h"
#include "finance/forms/txfmxform.h"
#include "frontdesk/courtchange.h"
#include "frontdesk/courtstate.h"
#include "frontdesk/returns.h"
#include "queryfixture.h"
#include "querywindowtest.h"
#include "reports/forms/tzembpreview.h"
#include "ui/boardselection.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

class TxfmxFormTest : public QueryTest {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        courtType(S("标准"));
        courtType(S("VIP"));
        courtType(S("空场"));
        for (const char *c : {"A2", "A1", "A3"})
            court(S(c), S("标准"));
        court(S("V1"), S("VIP"));
        court(S("K1"), S("空场"));
        at("2026-12-21 09:00:00");
        pair = open({S("A1"), S("A2")});   // one guest, two courts, one bill
        vip = open({S("V1")}, {}, "100");
        at("2026-12-21 09:10:00");
        cola = goodsLine(pair, S("A1"), S("可乐"), "3.50", "3");
        goodsLine(pair, S("A1"), S("毛巾"), "5");
        goodsLine(pair, S("A2"), S("球拍"), "20");
        goodsLine(vip, S("V1"), S("矿泉水"), "2.25", "2");
        at("2026-12-21 09:30:00");
        ReturnLine(db(), cola, S("1"));   // a "(退)" line of -1
        at("2026-12-21 10:00:00");
        w = Forms::get<TxfmxForm>();
    }
    void TearDown() override
    {
        SetBoardCourtSource({});
        SetModalRunner({});
        QueryTest::TearDown();
    }
    // the pop-up command on the court, as the board runs it; the windows shown
    QStringList popUp(const QString &courtNo)
    {
        SetBoardCourtSource([courtNo] { return courtNo; });
        return ModalWindowsOpenedBy([] { EXPECT_TRUE(Commands::run(S("消费明细"))); });
    }
    QStringList tree() const
    {
        QStringList l;
        for (int t = 0; t < w->TreeView1->topLevelItemCount(); ++t) {
            QStringList courts;
            for (int c = 0; c < w->TreeView1->topLevelItem(t)->childCount(); ++c)
                courts << w->TreeView1->topLevelItem(t)->child(c)->text(0);
            l << w->TreeView1->topLevelItem(t)->text(0) + S(":") + courts.join(S(","));
        }
        return l;
    }
    QString pair, vip;
    qint64 cola = 0;
    TxfmxForm *w = nullptr;
};

TEST_F(TxfmxFormTest, ThePopUpShowsTheCourtsOwnLinesAndCountsEveryOpenBillRow)
{
    ASSERT_EQ(popUp(S("A1")), QStringList{"TxfmxForm"});
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(w->windowTitle(), S("个人消费明细查询"));
    // A1, A2 and V1: the guest of two courts counts twice
    EXPECT_EQ(w->Panel4->text(), S("在场宾客人数：3个"));
    EXPECT_EQ(tree(), (QStringList{"标准:A1,A2", "VIP:V1", "空场:"}));
    ASSERT_NE(w->TreeView1->currentItem(), nullptr);
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), S("A1"));
    EXPECT_EQ(w->Edit1->text(), S("A1"));
    // A1 alone of its bill: 10.50 + 5.00 - 3.50
    EXPECT_EQ(w->Label2->text(), S("消费合计：￥12.00"));
    EXPECT_EQ(w->Label3->text(), S("所在场地：A1"));
    EXPECT_EQ(col(w->lines(), "消费项目"), (QStringList{"可乐", "毛巾", "可乐(退)"}));
    EXPECT_EQ(w->lines().columns,
              (QStringList{"场地号", "消费项目", "项目单价", "打折比例", "消费数量", "消费金额", "消费时间", "陪练",
                           "记帐人"}));
    EXPECT_GE(w->DBGrid1->columnWidth(6), 120);

    w->BitBtn1->click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().first()->model();
    EXPECT_NE(m.find(S("个人消费明细")), nullptr);
    EXPECT_NE(m.find(S("截止时间：2026-12-21 10:00:00")), nullptr);
    // the summary: quantities 3 + 1 - 1 and the amounts summed
    EXPECT_EQ(m.texts().mid(m.texts().size() - 9),
              (QStringList{"记录数：3", "----", "----", "3", "12.00", "----", "------", "----", "------"}));
}

TEST_F(TxfmxFormTest, ATreeClickOrEnterInTheCourtFieldShowsAnotherCourt)
{
    ASSERT_EQ(popUp(S("A1")), QStringList{"TxfmxForm"});
    QTreeWidgetItem *a2 = w->TreeView1->topLevelItem(0)->child(1);
    w->TreeView1->setCurrentItem(a2);
    Q_EMIT w->TreeView1->itemClicked(a2, 0);
    EXPECT_EQ(col(w->lines(), "消费项目"), QStringList{"球拍"});
    EXPECT_EQ(w->Label2->text(), S("消费合计：￥20.00"));
    EXPECT_EQ(w->Label3->text(), S("所在场地：A2"));

    // a court type's node shows nothing of its own
    QTreeWidgetItem *type = w->TreeView1->topLevelItem(1);
    w->TreeView1->setCurrentItem(type);
    Q_EMIT w->TreeView1->itemClicked(type, 0);
    EXPECT_EQ(w->Label3->text(), S("所在场地：A2"));

    const struct {
        const char *typed;
        const char *selected;   // the node selected afterwards
        const char *court;      // the court shown afterwards
    } cases[] = {
        {" V1 ", "V1", "V1"}, {"VIP", "VIP", "V1"},   // the type's node, no lines of its own
        {"Z9", "VIP", "V1"},                          // no such node: nothing happens
        {"   ", "VIP", "V1"}, {"A1", "A1", "A1"},
    };
    for (const auto &c : cases) {
        w->Edit1->setText(S(c.typed));
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        ASSERT_NE(w->TreeView1->currentItem(), nullptr);
        EXPECT_EQ(w->TreeView1->currentItem()->text(0), S(c.selected)) << c.typed;
        EXPECT_EQ(w->Label3->text(), S("所在场地：") + S(c.court)) << c.typed;
    }
    EXPECT_TRUE(prompts.messages.empty());
    // Escape in the court field closes the window
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->Edit1->setFocus();
    QTest::keyClick(w->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(TxfmxFormTest, NoCourtAFreeCourtOrAnOccupiedCourtWithoutABillOpenNothing)
{
    const struct {
        const char *court;
        const char *message;   // empty: silently nothing
    } cases[] = {
        {"", "请选择场地后查看消费明细！"},
        {"A3", "不能对处于非占用状态的场地进行此项操作！"},
        {"Q9", "不能对处于非占用状态的场地进行此项操作！"},   // no such court
        {"K1", ""},
    };
    SetCourtState(db(), S("K1"), S("占用"));   // marked occupied, but no bill on it
    for (const auto &c : cases) {
        prompts.clear();
        EXPECT_TRUE(popUp(S(c.court)).isEmpty()) << c.court;
        if (*c.message) {
            ASSERT_EQ(prompts.messages.size(), 1u) << c.court;
            EXPECT_EQ(prompts.last(), S(c.message));
            EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(prompts.messages[0].title, S("提示信息"));
        } else {
            EXPECT_TRUE(prompts.messages.empty());
        }
    }
}

TEST_F(TxfmxFormTest, TheRulesReadTheStoredRunningValues)
{
    const auto c = Queries::ReadCourtConsumption(db(), S("V1"));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->billNo, vip);
    EXPECT_EQ(c->total.toString(), S("4.50"));
    EXPECT_FALSE(Queries::ReadCourtConsumption(db(), S("A3")).has_value());
    EXPECT_EQ(Queries::GuestsOnSite(db()), 3);
}

TEST_F(TxfmxFormTest, ChangesToTheShownCourtAreReadAgainOnTheSameRow)
{
    ASSERT_TRUE(w->PrepareForCourt(S("A1")));
    w->show();
    w->DBGrid1->selectRow(1);
    QSignalSpy reads(w->DBGrid1->model(), &QAbstractItemModel::modelReset);

    // another bill, and another court of the same bill: nothing read
    goodsLine(vip, S("V1"), S("矿泉水"), "2");
    goodsLine(pair, S("A2"), S("球拍"), "20");
    EXPECT_EQ(reads.count(), 0);
    // a line of the shown court: lines and total read again, on the same row
    goodsLine(pair, S("A1"), S("矿泉水"), "2");
    EXPECT_EQ(reads.count(), 1);
    EXPECT_EQ(col(w->lines(), "消费项目"), (QStringList{"可乐", "毛巾", "可乐(退)", "矿泉水"}));
    EXPECT_EQ(w->Label2->text(), S("消费合计：￥14.00"));
    EXPECT_EQ(CurrentRow(w->DBGrid1), 1);
    // the guest of A1 moved to A3: the court has no lines left
    ASSERT_TRUE(ChangeCourt(db(), S("A1"), S("A3")));
    EXPECT_EQ(reads.count(), 2);
    EXPECT_EQ(w->lines().size(), 0);
    EXPECT_EQ(w->Label2->text(), S("消费合计：￥0.00"));
    EXPECT_EQ(w->Label3->text(), S("所在场地：A1"));

    // a closed window reads nothing
    w->close();
    reads.clear();
    goodsLine(pair, S("A3"), S("矿泉水"), "2");
    EXPECT_EQ(reads.count(), 0);
    EXPECT_TRUE(prompts.messages.empty());
}
