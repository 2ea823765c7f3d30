/*
 * Checks the printed member reports from stored rows to page texts. SetUp stores a small history,
 * HistoryRows reads the part inside one period, a report's layout function turns those rows into a
 * Layout, and prepare makes the PageModel whose texts are searched. The expected sums are worked
 * out by hand from the amounts in SetUp, so changing an amount there means changing the texts in
 * the tests as well.
 */
#include "fixture.h"
#include "memberrows.h"
#include "members/memberhistory.h"
#include "members/memberlist.h"
#include "reports/tdhspjlreportform.h"
#include "reports/tgrxfmxreportform.h"
#include "reports/thyczhzreportform.h"
#include "reports/thyjcczhzreportform.h"
#include "reports/thyxfqkreportform.h"
#include "reports/thyxxreportform.h"
#include "reports/thyzzhzreportform.h"

#include <functional>

using namespace MemberRows;
using namespace Report;

namespace {
// Both ends belong to the period: rows stamped exactly at either one are expected in the reports.
const HistoryPeriod kPeriod{QStringLiteral("2026-12-10 00:00:00"), QStringLiteral("2026-12-12 23:59:59")};
// Written out in full instead of taken from PeriodText, so the wording and date format that
// function produces are checked too.
const QString kPeriodLine = QStringLiteral("统计时间：2026-12-10 00:00:00 至 2026-12-12 23:59:59");
const QString kMaker = QStringLiteral("制表人：超级用户");
}

class MemberReportsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The balance 123.45 is the whole expected total of the member report, as the other card
        // is a count card. The points add up to 30 + 12 = 42.
        member(db(), QStringLiteral("2001"), QStringLiteral("李雷"), QStringLiteral("金卡"), QStringLiteral("储值卡"),
               Money::fromCents(12345), 30);
        member(db(), QStringLiteral("2002"), QStringLiteral("韩梅梅"), QStringLiteral("银卡"), QStringLiteral("计次卡"),
               Money::fromCents(5), 12);
        // The first two times sit on the two ends of kPeriod and the third is one second past its
        // end, so a wrong comparison at either edge changes a count or a sum.
        const QString in1 = QStringLiteral("2026-12-10 00:00:00"), in2 = QStringLiteral("2026-12-12 23:59:59"),
                      out = QStringLiteral("2026-12-13 00:00:00");
        bill(db(), QStringLiteral("ZD1"), QStringLiteral("2001"), QStringLiteral("已结帐"), in1, Money::fromCents(8050),
             Money::fromCents(8050));
        bill(db(), QStringLiteral("ZD2"), QStringLiteral("2002"), QStringLiteral("已结帐"), in2, Money::fromCents(1999),
             {}, Money::fromCents(1999));
        // Falls outside the period. If it were read, the bill count would be 3 and the total
        // 1100.49 instead of 80.50 + 19.99 = 100.49.
        bill(db(), QStringLiteral("ZD3"), QStringLiteral("2002"), QStringLiteral("已结帐"), out, Money::fromYuan(1000));
        topUp(db(), QStringLiteral("2001"), in1, Money::fromYuan(100), Money::fromYuan(110));
        // With the row before it this gives 100 + 50.50 = 150.50 and 110 + 50.50 = 160.50, the two
        // sums of the top-up report.
        topUp(db(), QStringLiteral("2001"), in2, Money::fromCents(5050), Money::fromCents(5050));
        topUp(db(), QStringLiteral("2001"), out, Money::fromYuan(999), Money::fromYuan(999));
        countTopUp(db(), QStringLiteral("2002"), in1, 2, Money::fromYuan(300));
        // The count top-ups add to 2 + 3 = 5 uses and 300 + 450 = 750.00.
        countTopUp(db(), QStringLiteral("2002"), in2, 3, Money::fromYuan(450));
        transfer(db(), QStringLiteral("2001"), QStringLiteral("转出"), Money::fromYuan(-20), in1);
        transfer(db(), QStringLiteral("2002"), QStringLiteral("转入"), Money::fromYuan(20), in1);
        redemption(db(), QStringLiteral("2001"), in1, 1.5, 15, 15);
        // The redemptions add to 1.5 + 2 = 3.5 and 15 + 10 = 25, so the first sum must keep its
        // fraction.
        redemption(db(), QStringLiteral("2001"), in2, 2, 10, 5);
        billLine(db(), QStringLiteral("ZD1"), QStringLiteral("场租费"), Money::fromCents(6000), in1);
        // The two lines of ZD1 add to 60.00 + 20.50 = 80.50, the same amount as the bill itself.
        billLine(db(), QStringLiteral("ZD1"), QStringLiteral("矿泉水"), Money::fromCents(2050), in1);
    }
};

TEST_F(MemberReportsTest, EachListPrintsItsTitlePeriodCountAndSums)
{
    const QString maker = QStringLiteral("超级用户");
    const QString period = PeriodText(kPeriod);
    auto rows = [this](HistoryTab t) { return HistoryRows(db(), t, kPeriod); };
    struct Case {
        const char *title;
        // The layout functions take different arguments, so each case wraps its own call, which
        // runs only when the loop reaches that case.
        std::function<Layout()> layout;
        // True when the report prints both the period and the maker; when false, neither line may
        // appear.
        bool periodAndMaker;
        QStringList texts;   // the count and the sums
    };
    const Case cases[] = {
        {"会员信息表",
         [&] {
             const RowSet m = MemberList(db());
             return ThyxxreportForm::layout(m, m.size());
         },
         false,
         {"记录数：2", "123.45", "42"}},   // the count card's 5 uses are no money
        {"会员消费情况",
         [&] {
             const RowSet b = rows(HistoryTab::Bills);
             return ThyxfqkreportForm::layout(b, period, maker, b.size());
         },
         true,
         {"记录数：2", "100.49", "80.50", "19.99"}},
        {"会员转帐汇总表",
         [&] {
             const RowSet t = rows(HistoryTab::Transfers);
             return ThyzzhzreportForm::layout(t, period, maker, t.size());
         },
         true,
         {"记录数：2", "-20.00", "20.00"}},
        {"会员充值汇总表",
         [&] {
             const RowSet t = rows(HistoryTab::TopUps);
             return ThyczhzreportForm::layout(t, period, maker, t.size());
         },
         true,
         {"记录数：2", "150.50", "160.50"}},
        {"会员计次充值汇总表",
         [&] {
             const RowSet t = rows(HistoryTab::CountTopUps);
             return ThyjcczhzreportForm::layout(t, period, maker, t.size());
         },
         true,
         {"记录数：2", "5", "750.00"}},
        {"兑换商品记录",
         [&] {
             // The rows are still limited to the period, though this layout takes neither period
             // nor maker and prints neither.
             const RowSet t = rows(HistoryTab::Redemptions);
             return TdhspjlreportForm::layout(t, t.size());
         },
         false,
         {"记录数：2", "3.5", "25"}},
        {"个人消费明细",
         [&] {
             // The lines are chosen by bill number alone, without a period.
             const RowSet l = BillLines(db(), QStringLiteral("ZD1"));
             return TgrxfmxreportForm::layout(l, l.size());
         },
         false,
         {"记录数：2", "80.50"}},
    };
    for (const Case &c : cases) {
        const PageModel m = prepare(c.layout());
        const QString title = QString::fromUtf8(c.title);
        ASSERT_EQ(m.pageCount(), 1) << c.title;
        const PageItem *t = m.find(title);
        // Stops here on a missing title, since the next check reads through the pointer.
        ASSERT_NE(t, nullptr) << c.title;
        EXPECT_TRUE(t->font.bold && t->font.points == 16 && t->font.family == QStringLiteral("华文中宋")) << c.title;
        EXPECT_EQ(m.find(kPeriodLine) != nullptr, c.periodAndMaker) << c.title;
        EXPECT_EQ(m.find(kMaker) != nullptr, c.periodAndMaker) << c.title;
        // The expected text includes four trailing blanks and relies on the test clock standing at
        // 2026-12-21 10:00:00.
        EXPECT_NE(m.find(QStringLiteral("打印时间：2026-12-21 10:00:00    ")), nullptr) << c.title;
        // the summary row is the last row of texts: the count and the sums
        for (const QString &s : c.texts) {
            const PageItem *item = m.find(s);
            EXPECT_NE(item, nullptr) << c.title << ": " << s.toStdString();
        }
    }
}

TEST_F(MemberReportsTest, TheCountIsWhatTheCallerPassesAndTheSumsCoverThePrintedRows)
{
    // a filtered list: the count and the sums follow the rows printed
    const RowSet topUps =
        FilterHistory(HistoryRows(db(), HistoryTab::TopUps, kPeriod), HistoryTab::TopUps, QStringLiteral("李"));
    // Every top-up belongs to 李雷, so the filter keeps both rows. Dropping the last one leaves
    // 100.00 and 110.00, and a sum still covering both would print 150.50.
    RowSet one = topUps;
    one.rows.removeLast();
    const PageModel m = prepare(ThyczhzreportForm::layout(one, PeriodText(kPeriod), QStringLiteral("张"), 1));
    EXPECT_NE(m.find(QStringLiteral("记录数：1")), nullptr);
    EXPECT_EQ(m.find(QStringLiteral("150.50")), nullptr);
    // With a single row the sum equals the row's own amount, so the text has to occur twice; one
    // occurrence would mean the row or the sum is missing.
    EXPECT_EQ(m.texts().count(QStringLiteral("100.00")), 2);   // the row and its sum
    EXPECT_EQ(m.texts().count(QStringLiteral("110.00")), 2);
    EXPECT_NE(m.find(QStringLiteral("制表人：张")), nullptr);
    // margins as the layouts give them
    EXPECT_EQ(m.margins, QMarginsF(33, 10, 33, 10));
    // Empty row sets are enough here, because the margins do not depend on the data.
    EXPECT_EQ(prepare(ThyzzhzreportForm::layout({}, {}, {}, 0)).margins, QMarginsF(35.5, 10, 35.5, 10));
    EXPECT_EQ(prepare(ThyxxreportForm::layout({}, 0)).margins, QMarginsF(6, 10, 6, 10));
}

TEST_F(MemberReportsTest, TheBalanceTotalAddsTheStoredValueCardsOnly)
{
    // a count card keeps its uses in the balance column: 38 uses are no money
    member(db(), QStringLiteral("2003"), QStringLiteral("王五"), QStringLiteral("金卡"), QStringLiteral("折扣卡"));
    // Kept in the same money column as real balances, so the total has to choose by card type and
    // not by amount.
    member(db(), QStringLiteral("2004"), QStringLiteral("赵六"), QStringLiteral("金卡"), QStringLiteral("计次卡"),
           Money::fromYuan(38));
    member(db(), QStringLiteral("2005"), QStringLiteral("钱七"), QStringLiteral("金卡"), QStringLiteral("储值卡"),
           Money::fromCents(37042));
    const RowSet m = MemberList(db());
    // Two members from SetUp and the three added here.
    ASSERT_EQ(m.size(), 5);
    const PageModel model = prepare(ThyxxreportForm::layout(m, m.size()));
    EXPECT_NE(model.find(QStringLiteral("493.87")), nullptr);   // 123.45 + 370.42
    EXPECT_EQ(model.find(QStringLiteral("531.92")), nullptr);   // with 0.05 and 38 uses added
    // every row still shows its own balance
    EXPECT_NE(model.find(QStringLiteral("38.00")), nullptr);
    // The count card from SetUp holds 5 uses, which print as 0.05 in its row even though the total
    // leaves them out.
    EXPECT_NE(model.find(QStringLiteral("0.05")), nullptr);
}
