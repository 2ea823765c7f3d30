// The counter sale's rules: line amounts rounded once, half to even; lines
// added, changed and deleted with the total following them; the goods list
// and its literal search; the member entry at the counter with its one
// refusal, its goods rate and the password asked only of a stored-value card.
#include "checkout/preparedcheckout.h"
#include "countersalefixture.h"
#include "data/clock.h"
#include "data/dailynumber.h"
#include "data/session.h"

namespace {

TEST(SaleLineAmounts, PriceTimesQuantityTimesRateRoundedOnceToCents)
{
    // The third row shows why rounding waits until the end: 1.15 x 1.5 is 1.725, which would
    // become 1.72 and then 1.46 after the rate, one cent short of 1.47. The negative quantities
    // check that a return rounds to the same size as a sale, -0.125 giving -0.12.
    const struct {
        const char *price, *quantity, *rate, *amount;
    } cases[] = {
        {"2.50", "1", "0.9", "2.25"},    {"0.25", "1", "0.5", "0.12"},   // 12.5 hundredths: to the even cent
        {"0.35", "1", "0.5", "0.18"},                                    // 17.5 hundredths: to the even cent
        {"1.15", "1.5", "0.85", "1.47"},                                 // 1.46625, no rounding on the way
        {"0.05", "0.5", "1", "0.02"},    {"3", "-2", "1", "-6"},
        {"0.25", "-1", "0.5", "-0.12"},  {"8", "0", "0.8", "0"},
    };
    for (const auto &c : cases) {
        const auto p = Money::parse(QString::fromLatin1(c.price));
        const auto q = Quantity::parse(QString::fromLatin1(c.quantity));
        const auto r = Rate::parse(QString::fromLatin1(c.rate));
        EXPECT_EQ(SaleLineAmount(*p, *q, *r), *Money::parse(QString::fromLatin1(c.amount)))
            << c.price << " x " << c.quantity << " x " << c.rate;
    }
    // The product is close to 10^19, beyond a signed 64-bit integer even before any decimals are
    // scaled in. It has to throw, because a wrapped result would look like an ordinary amount.
    EXPECT_THROW(SaleLineAmount(Money::fromYuan(9999999999), *Quantity::parse(QStringLiteral("999999999")), 1),
                 NumberOverflow);
}

TEST_F(CounterSaleTest, LinesKeepTheirOwnRateAndTheTotalFollowsThem)
{
    Session::setOperatorName(S("小王"));
    EXPECT_EQ(add("101", "1"), M("2.50"));
    EXPECT_EQ(add("101", "1", "0.9"), M("2.25"));
    // The test clock moves only when told to, so the third line is stamped exactly one minute
    // after the first two; the times compared below rely on it.
    Clock::advance(60);
    EXPECT_EQ(add("102", "-2", "0.5"), M("-0.25"));
    // An unknown item code returns no amount and adds no line. The total stays at 2.50 + 2.25 -
    // 0.25 = 4.50, with the returned goods counted as negative.
    EXPECT_FALSE(AddSaleLine(db(), S("999"), 1, 1).has_value());
    EXPECT_EQ(SaleTotal(db()), M("4.50"));

    RowSet lines = SaleLines(db());
    ASSERT_EQ(lines.size(), 3);
    // Only the first eight columns are fixed in name and order. The line number used further down
    // lies outside them and is looked up by name.
    EXPECT_EQ(lines.columns.mid(0, 8),
              (QStringList{S("项目编码"), S("项目名称"), S("单价"), S("打折比例"), S("数量"), S("金额"), S("记帐人"),
                           S("消费时间")}));
    EXPECT_EQ(lines.text(2, S("项目名称")), S("口香糖"));
    EXPECT_EQ(lines.money(2, S("单价")), M("0.25"));
    EXPECT_EQ(Rate::fromStored(lines.value(2, S("打折比例"))), *Rate::parse(S("0.5")));
    EXPECT_EQ(Quantity::fromStored(lines.value(2, S("数量"))), Q("-2"));
    EXPECT_EQ(lines.text(2, S("记帐人")), S("小王"));
    EXPECT_EQ(lines.text(0, S("消费时间")), S("2026-12-21 10:00:00"));
    EXPECT_EQ(lines.text(2, S("消费时间")), S("2026-12-21 10:01:00"));

    // a new quantity is priced at the line's own price and rate, even after
    // the item's price changed
    Goods::ItemInput in;
    in.code = S("101");
    in.name = S("矿泉水");
    in.category = S("饮料");
    in.billingMode = Goods::kPresetPrice;
    in.unitPrice = M("4");
    in.stockTracked = true;
    Goods::SaveItem(db(), false, in);
    const qint64 second = lines.integer(1, S("行号"));
    // 2.50 x 3 x 0.9 gives 6.75; with the item's new price of 4 it would be 10.80. The total
    // follows as 2.50 + 6.75 - 0.25 = 9.00.
    EXPECT_EQ(ChangeSaleLineQuantity(db(), second, Q("3")), M("6.75"));
    EXPECT_EQ(SaleTotal(db()), M("9.00"));
    EXPECT_FALSE(ChangeSaleLineQuantity(db(), 9999, Q("3")).has_value());

    DeleteSaleLine(db(), lines.integer(0, S("行号")));
    lines = SaleLines(db());
    ASSERT_EQ(lines.size(), 2);
    // Deleting the first line does not renumber the others, so a line number that a caller still
    // holds keeps pointing at the same line.
    EXPECT_EQ(lines.integer(0, S("行号")), second);
    EXPECT_EQ(SaleTotal(db()), M("6.50"));

    ClearSaleLines(db());
    EXPECT_EQ(SaleTotal(db()), Money());
    EXPECT_TRUE(SaleLines(db()).isEmpty());
}

TEST_F(CounterSaleTest, TheGoodsListAndItsLiteralSearch)
{
    const RowSet goods = GoodsForSale(db());
    EXPECT_EQ(goods.texts(S("项目编码")), (QStringList{S("000"), S("101"), S("102"), S("103")}));
    EXPECT_EQ(goods.columns, (QStringList{S("项目编码"), S("项目名称"), S("单价"), S("当前库存")}));
    EXPECT_EQ(goods.money(1, S("单价")), M("2.50"));
    // The search works on the list already read, without another query. Blanks around the text are
    // dropped, an empty text keeps all the goods, and "%" finds nothing because it is an ordinary
    // character here and not a wildcard.
    const struct {
        const char *typed;
        QStringList codes;
    } cases[] = {
        {"", {S("000"), S("101"), S("102"), S("103")}},
        {"  10  ", {S("101"), S("102"), S("103")}},
        {"'", {S("103")}},
        {"it's", {S("103")}},
        {"%", {}},
        {"口香", {S("102")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GoodsMatching(goods, S(c.typed)).texts(S("项目编码")), c.codes) << c.typed;
}

TEST_F(CounterSaleTest, TheMemberEntryAtTheCounter)
{
    // S001 and S002 share a level and differ in the discount switch: with it on the rate is 0.9,
    // without it there is none. The discount card D001 gets its level's 0.8 without the switch,
    // and D002 has no rate because its level is not known.
    member("S001", "储值卡", "金卡", "120.5", [](MemberInput &in) { in.levelDiscountOn = true; });
    member("S002", "储值卡", "金卡", "30");
    member("D001", "折扣卡", "银卡");
    member("D002", "折扣卡", "无此级别");
    // Both P cards carry a password, but only the stored-value card P001 must have it confirmed,
    // since there money leaves the card.
    member("P001", "储值卡", "金卡", "0", [](MemberInput &in) { in.password = in.passwordAgain = S("1234"); });
    member("P002", "折扣卡", "银卡", "0", [](MemberInput &in) { in.password = in.passwordAgain = S("1234"); });
    countCard();
    member("X001", "储值卡", "金卡", "0", [](MemberInput &in) { in.state = S("停用"); });
    // The expiry date is the last valid day. With today at 2026-12-21, X002 ended the day before
    // and is refused, while E001 ends today and is accepted.
    member("X002", "储值卡", "金卡", "0", [](MemberInput &in) {
        in.hasExpiry = true;
        in.expiryDate = S("2026-12-20");
    });
    member("E001", "储值卡", "金卡", "0", [](MemberInput &in) {
        in.hasExpiry = true;
        in.expiryDate = S("2026-12-21");
    });

    const struct {
        const char *typed;
        CounterMemberOutcome outcome;
        const char *caption, *valueCaption, *valueText, *rate;
        bool byCard, password;
    } cases[] = {
        {"", CounterMemberOutcome::Skipped, "", "", "", "", false, false},
        {" 普通宾客 ", CounterMemberOutcome::Skipped, "", "", "", "", false, false},
        {"NOBODY", CounterMemberOutcome::Refused, "", "", "", "", false, false},
        {"X001", CounterMemberOutcome::Refused, "", "", "", "", false, false},
        {"X002", CounterMemberOutcome::Refused, "", "", "", "", false, false},
        {" s001 ", CounterMemberOutcome::Accepted, "会员S001(储值卡)", "卡内余额：", "120.5", "0.9", true, false},
        {"S002", CounterMemberOutcome::Accepted, "会员S002(储值卡)", "卡内余额：", "30", "", true, false},
        {"D001", CounterMemberOutcome::Accepted, "会员D001(折扣卡)", "当前积分：", "7", "0.8", false, false},
        {"D002", CounterMemberOutcome::Accepted, "会员D002(折扣卡)", "当前积分：", "7", "", false, false},
        {"P001", CounterMemberOutcome::Accepted, "会员P001(储值卡)", "卡内余额：", "0", "", true, true},
        {"P002", CounterMemberOutcome::Accepted, "会员P002(折扣卡)", "当前积分：", "7", "0.8", false, false},
        {"C001", CounterMemberOutcome::Accepted, "会员C001(十次卡)", "  卡次数：", "0", "", false, false},
        {"E001", CounterMemberOutcome::Accepted, "会员E001(储值卡)", "卡内余额：", "0", "", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const CounterMemberCheck check = CheckMemberAtCounter(db(), S(c.typed), Clock::today());
        EXPECT_EQ(check.outcome, c.outcome);
        // The member details are filled in for an accepted entry; for a skipped or refused one the
        // outcome is all there is to compare.
        if (c.outcome != CounterMemberOutcome::Accepted)
            continue;
        const CounterMember &m = check.member;
        EXPECT_EQ(m.memberNo, S(c.typed).trimmed().toUpper());
        EXPECT_EQ(m.caption, S(c.caption));
        EXPECT_EQ(m.valueCaption, S(c.valueCaption));
        EXPECT_EQ(m.valueText, S(c.valueText));
        // A missing rate is compared as an empty string, which keeps "no rate" apart from a rate
        // of 1.
        EXPECT_EQ(m.goodsRate ? m.goodsRate->toString() : QString(), S(c.rate));
        EXPECT_EQ(m.payByCard, c.byCard);
        EXPECT_EQ(!m.passwordToConfirm.isEmpty(), c.password);
    }
    // The check puts up no message itself, not even for the three refused entries. Telling the
    // operator is left to the caller, who has the outcome to go by.
    EXPECT_TRUE(prompts.messages.empty());
}

}

// The counter sale and the cashier share the one "no rate" text.
TEST_F(CounterSaleTest, TheCounterAndTheCashierShowTheSameNoRateText)
{
    // The text is pinned here as well as compared with a fresh checkout's default, so changing the
    // shared constant alone also fails.
    EXPECT_EQ(kNoRate, S("无"));
    EXPECT_EQ(PreparedCheckout().rateText, kNoRate);
}
