// The bill query: the bills paid in a period, newest first, narrowed by a
// keyword or one settlement state.
#include "billedday.h"
#include "finance/billquery.h"
#include "finance/forms/tjzdcxform.h"
#include "finance/forms/tyycxform.h"
#include "querywindowtest.h"
#include "reports/forms/tzembpreview.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Queries;

class TjzdcxFormTest : public QueryWindowTest<BilledDayTest> {
protected:
    void SetUp() override
    {
        BilledDayTest::SetUp();
        w = Forms::get<TjzdcxForm>();
    }
    void openFromHub() { ASSERT_EQ(ModalWindowsOpenedBy(Forms::get<TyycxForm>()->BitBtn4), QStringList{"TjzdcxForm"}); }
    void type(const char *from, const char *to)
    {
        w->period.fromDate->lineEdit()->setText(S(from).left(10));
        w->period.fromTime->setText(S(from).mid(11));
        w->period.toDate->lineEdit()->setText(S(to).left(10));
        w->period.toTime->setText(S(to).mid(11));
    }
    QStringList courts() const { return col(w->shown(), "场地号"); }
    const Report::PageModel &lastPreview() { return TZembPreview::openPreviews().last()->model(); }
    TjzdcxForm *w = nullptr;
};

TEST_F(TjzdcxFormTest, TheDaysBillsOfEveryStateComeNewestFirstBothEndsIncluded)
{
    const RowSet bills = BillQueryRows(db(), today);
    // a recharge bill has the court "*"
    EXPECT_EQ(col(bills, "场地号"), (QStringList{"A6", "A5", "A4", "A3", "*", "A2"}));
    EXPECT_EQ(col(bills, "结算状态"), (QStringList{"已结帐", "退单", "免费", "挂帐", "充值卡充值", "已结帐"}));
    EXPECT_EQ(col(bills, "结算时间").first(), S("2026-12-21 23:59:59"));
    EXPECT_EQ(col(bills, "结算时间").last(), S("2026-12-21 00:00:00"));
    EXPECT_EQ(bills.columns,
              (QStringList{"帐单号", "场地号", "宾客姓名", "已收押金", "应收金额", "实收金额", "进场时间", "结算时间",
                           "结算状态", "备注"}));
    // a member's checkout names the card, a recharge the member alone
    EXPECT_EQ(col(bills, "宾客姓名"), (QStringList{"*", "*", "*", "李四(折扣卡)", "张三", "张三(储值卡)"}));
    EXPECT_EQ(col(bills, "备注")[3], S("月结"));
    // the bills of the seconds around the day
    EXPECT_EQ(
        col(BillQueryRows(db(), QueryPeriodFromTexts(S("2026-12-20 23:59:59"), S("2026-12-20 23:59:59"))), "场地号"),
        QStringList{"A1"});
    EXPECT_EQ(
        col(BillQueryRows(db(), QueryPeriodFromTexts(S("2026-12-22 00:00:00"), S("2026-12-22 00:00:00"))), "场地号"),
        QStringList{"A7"});
}

TEST_F(TjzdcxFormTest, AKeywordMatchesNumberCourtOrNameAndAStateReplacesIt)
{
    openFromHub();
    EXPECT_EQ(w->windowTitle(), S("结帐单查询"));
    EXPECT_EQ(courts(), (QStringList{"A6", "A5", "A4", "A3", "*", "A2"}));
    EXPECT_EQ(w->shown().text(QueryKit::SelectedRow(w->DBGrid1), S("帐单号")), billNo[S("A6")]);

    const QString a3 = billNo[S("A3")];
    const struct {
        QString keyword;
        QStringList courts;
    } cases[] = {
        {S("   "), {"A6", "A5", "A4", "A3", "*", "A2"}},
        {S(" a5 "), {"A5"}},
        {S("张"), {"*", "A2"}},
        {a3.right(4), {"A3"}},               // four digits inside the number
        {S("*"), {"A6", "A5", "A4", "*"}},   // the walk-in name "*" and the recharge's court "*", literally
        {S("%"), {}},
    };
    for (const auto &c : cases) {
        w->Edit1->setText(c.keyword);
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        EXPECT_EQ(courts(), c.courts) << c.keyword.toStdString();
    }

    // a state from the "过滤" menu replaces the keyword's filter
    const struct {
        int item;
        QStringList courts;
    } states[] = {{0, {"A6", "A2"}}, {1, {"A3"}}, {2, {"A4"}}, {3, {"A5"}}, {4, {"*"}}};
    w->Edit1->setText(S("A5"));
    w->SpeedButton1->click();
    for (const auto &s : states) {
        QAction *item = w->PopupMenu1->findChild<QAction *>(QStringLiteral("N%1").arg(s.item + 1));
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(courts(), s.courts) << s.item;
    }
    // "刷新" shows the bills of the last query again, whatever the boxes say now
    type("2026-01-01 00:00:00", "2026-01-01 23:59:59");
    w->SpeedButton3->click();
    EXPECT_EQ(courts(), (QStringList{"A6", "A5", "A4", "A3", "*", "A2"}));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(TjzdcxFormTest, TheListAndTheSelectedBillsLinesArePrinted)
{
    openFromHub();
    w->SpeedButton4->click();   // 列清单: the newest bill of today
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &lines = lastPreview();
    EXPECT_NE(lines.find(S("个人消费明细")), nullptr);
    EXPECT_NE(lines.find(billNo[S("A6")]), nullptr);
    EXPECT_NE(lines.find(S("记录数：1")), nullptr);

    type("2026-12-21 00:00:00", "2026-12-21 11:59:59");
    w->SpeedButton1->click();
    type("2026-01-01 00:00:00", "2026-01-01 23:59:59");   // typed after the query: not the report's period
    w->SpeedButton5->click();
    const Report::PageModel &list = lastPreview();
    EXPECT_EQ(list.title, S("结帐状态表"));
    EXPECT_NE(list.find(S("统计时间：2026-12-21 00:00:00 至 2026-12-21 11:59:59")), nullptr);
    EXPECT_NE(list.find(S("记录数：2")), nullptr);
    EXPECT_NE(list.find(S("打印时间：2026-12-21 10:00:00    ")), nullptr);

    // an empty result prints its header and a zero count; "列清单" without a bill does nothing
    w->Edit1->setText(S("没有"));
    w->SpeedButton1->click();
    EXPECT_TRUE(w->shown().isEmpty());
    const int previews = TZembPreview::openPreviews().size();
    w->SpeedButton4->click();
    EXPECT_EQ(TZembPreview::openPreviews().size(), previews);
    w->SpeedButton5->click();
    EXPECT_NE(lastPreview().find(S("记录数：0")), nullptr);

    // a bad period is refused before anything is read
    prompts.clear();
    type("2026-13-01 00:00:00", "2026-12-21 23:59:59");
    w->SpeedButton1->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), S("起始时间不是有效的日期时间！"));
}

TEST_F(TjzdcxFormTest, EnterInATimeBoxNotFilledInShowsTheRefusal)
{
    openFromHub();
    type("2026-12-21 00:00:00", "2026-12-21 23:59:59");
    w->period.toTime->setText(S("23:5"));
    prompts.clear();
    QTest::keyClick(w->period.toTime, Qt::Key_Return);
    EXPECT_EQ(prompts.last(), kBadPeriodEnd);
}
