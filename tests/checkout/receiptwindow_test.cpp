// The till receipt of a court checkout as laid out for the 58 mm roll: its
// texts from top to bottom, its length by the number of lines, the card line
// by card type and the item column cut at its width.
#include "reports/tjzdreportform.h"

#include <gtest/gtest.h>

using namespace Report;

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

// The figures agree with each other: the lines carry discounted amounts and add up to 160.00,
// which is the gross of 163.50 less the discount of 3.50; less the deposit of 20.00 this leaves
// the 140.00 collected. The card line stays unset, as for a guest without a card.
TillReceipt threeLineReceipt()
{
    TillReceipt r;
    r.companyName = S("飞燕乒乓球馆");
    r.phone = S("0571-888");
    r.address = S("文一路1号");
    r.time = S("26-12-21 10:05");
    r.checkoutNo = S("ZD202612210001");
    r.cashier = S("小李");
    r.memberCaption = S("普通宾客");
    r.gross = Money::fromCents(16350);
    r.deposit = Money::fromYuan(20);
    r.totalDiscount = Money::fromCents(350);
    r.collected = Money::fromYuan(140);
    r.lines = {{S("A2"), S("场租费"), Money::fromYuan(120), S("*")},
               {S("A2"), S("红双喜乒乓球"), Money::fromCents(3600), S("*")},
               {S("A3"), S("矿泉水"), Money::fromCents(400), S("王教练")}};
    return r;
}
}

TEST(TillReceipt, PrintsTheCheckoutTopToBottomOnARollOf76mmAnd6mmALine)
{
    const PageModel m = prepare(TjzdreportForm::layout(threeLineReceipt()));
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_DOUBLE_EQ(m.paper.width(), 58);
    // 76 mm for the fixed parts plus 3 × 6 mm for the lines.
    EXPECT_DOUBLE_EQ(m.paper.height(), 94);   // 3 lines
    EXPECT_EQ(m.title, S("结帐单"));
    // The order is that of the page items: the heading, the four column titles, then four texts
    // for each line, the totals and the footer. No card line appears, since the receipt has none.
    const QStringList expected{S("飞燕乒乓球馆"),
                               S("收银时间：26-12-21 10:05"),
                               S("结帐单号：ZD202612210001"),
                               S("收 银 员：小李"),
                               S("宾客姓名：普通宾客"),
                               S("场地"),
                               S("消费项目"),
                               S("金额"),
                               S("陪练"),
                               S("A2"),
                               S("场租费"),
                               S("120.00"),
                               S("*"),
                               S("A2"),
                               S("红双喜乒乓球"),
                               S("36.00"),
                               S("*"),
                               S("A3"),
                               S("矿泉水"),
                               S("4.00"),
                               S("王教练"),
                               S("合计：163.50"),
                               S("押金：20.00"),
                               S("优惠：3.50"),
                               S("实收：140.00"),
                               S("谢谢光临，欢迎再次惠顾！"),
                               S("电话：0571-888"),
                               S("地址：文一路1号")};
    QStringList texts = m.texts();
    // Items without text yield empty strings, which are dropped so that the comparison covers
    // printed words only.
    texts.removeAll(QString());
    EXPECT_EQ(texts, expected);
    // the name is centred in bold, the item column cut at 18 mm
    const PageItem *name = m.find(S("飞燕乒乓球馆"));
    // find gives a null pointer when no item has the text, so the test must stop here before it is
    // dereferenced.
    ASSERT_TRUE(name);
    EXPECT_EQ(name->align, Align::Centre);
    EXPECT_TRUE(name->font.bold);
    const PageItem *item = m.find(S("红双喜乒乓球"));
    ASSERT_TRUE(item);
    // The full text stays in the item, which is why find and the list above still see all of it;
    // the cut is made by clipping to the rectangle when the item is drawn.
    EXPECT_TRUE(item->clip);
    EXPECT_NEAR(item->rect.width(), 18.0, 0.01);
    // The column starts 14.5 mm from the left edge and, being 18 mm wide, ends at 32.5 mm of the
    // 58 mm roll.
    EXPECT_NEAR(item->rect.left(), 5 + 9.5, 0.01);
    // everything lies on the paper inside its margins
    for (const PageItem &it : m.pages[0].items)
        EXPECT_LE(std::max(it.rect.top(), it.rect.bottom()), m.paper.height() - 5 + 0.01) << it.text.toStdString();
}

TEST(TillReceipt, LengthFollowsTheLines)
{
    // The height is 76 + 6 × lines: 0 gives 76, 1 gives 82, 3 gives 94 and 12 gives 148. A receipt
    // without lines still has its full heading and footer.
    const struct {
        int lines;
        double mm;
    } cases[] = {{0, 76}, {1, 82}, {3, 94}, {12, 148}};
    for (const auto &c : cases) {
        TillReceipt r = threeLineReceipt();
        // The totals keep their old values and no longer match the lines, which does no harm here
        // because only the length is tested.
        r.lines.clear();
        for (int i = 0; i < c.lines; ++i)
            r.lines.push_back({S("A1"), S("矿泉水"), Money::fromYuan(2), S("*")});
        const PageModel m = prepare(TjzdreportForm::layout(r));
        // The paper grows with the lines, so even twelve of them must not start a second page.
        EXPECT_EQ(m.pageCount(), 1) << c.lines;
        EXPECT_DOUBLE_EQ(m.paper.height(), c.mm) << c.lines;
        EXPECT_TRUE(m.find(S("谢谢光临，欢迎再次惠顾！"))) << c.lines;
    }
}

TEST(TillReceipt, CardLineByCardType)
{
    // 储值卡 prints its balance as money with two decimals, also below zero, and 折扣卡 prints nothing.
    // Other types, the empty one included, print a remaining count. That count is held as Money,
    // one yuan for one use, so 250 cents read as 2.5 and 7 yuan as 7, without trailing zeros.
    const struct {
        const char *cardType;
        Money balance;
        const char *line;
    } cases[] = {
        {"储值卡", Money::fromYuan(40), "卡内余额：40.00"},
        {"储值卡", Money::fromCents(-150), "卡内余额：-1.50"},
        {"十次卡", Money::fromYuan(7), "剩余次数：7"},
        {"十次卡", Money::fromCents(250), "剩余次数：2.5"},
        {"", Money::fromYuan(0), "剩余次数：0"},   // a member without a row counts as a count card
        {"折扣卡", Money::fromYuan(99), ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TillReceiptCardLine(S(c.cardType), c.balance), S(c.line)) << c.cardType;
        TillReceipt r = threeLineReceipt();
        r.memberCaption = S("张三(") + S(c.cardType) + S(")");
        r.cardLine = TillReceiptCardLine(S(c.cardType), c.balance);
        const PageModel m = prepare(TjzdreportForm::layout(r));
        EXPECT_TRUE(m.find(S("宾客姓名：") + r.memberCaption));
        // An empty expected text means that no card line may be printed, so the other branch looks
        // for the balance label anywhere on the receipt.
        if (*c.line)
            EXPECT_TRUE(m.find(S(c.line))) << c.cardType;
        else
            EXPECT_FALSE(m.texts().join(QString()).contains(S("卡内余额"))) << c.cardType;
    }
}
