// What the cashier changes on a prepared checkout: a member entered at the
// cashier, a line discounted by hand, a signed-bill discount, and how the
// booking stores each.
#include "checkedoutbills.h"
#include "checkout/cashieradjust.h"
#include "checkout/checkoutbooking.h"
#include "checkout/memberentry.h"
#include "checkout/worktables.h"
#include "checkoutfixture.h"
#include "data/session.h"
#include "members/memberrecord.h"
#include "settings/memberlevels.h"
#include "settings/operators.h"
#include "walkinbill.h"

using CheckedOutBills::Checkout;
using CheckedOutBills::OpenWithLines;
using namespace CheckoutSetup;

namespace {
// The fixed moment of all checkouts here. Expiry dates and the daily use limit are judged against
// this day.
const QDateTime kAt(QDate(2026, 12, 21), QTime(11, 0, 0));

class CashierTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Clock::setFixed(kAt);
        Session::setOperatorName(S("超级用户"));
        level(db(), S("金卡"), S("0.9"), S("0.8"));
    }
    // a walk-in bill of 场租费 80 and 可乐 5 x 3 with a deposit of 20, prepared
    PreparedCheckout walkIn(const QString &court = S("A1"))
    {
        OpenWithLines(db(), CheckedOutBills::ColaAndCourtFee(court, kAt));
        return PrepareCheckout(db(), court, CheckoutVariant::WholeBill, {});
    }
    // Saves a usable member of the 金卡 level whose card is valid until the end of 2027. The change
    // is applied just before saving, so a test states only what differs.
    void member(const QString &no, const QString &cardType, const std::function<void(MemberInput &)> &change = {})
    {
        MemberInput in;
        in.memberNo = no;
        in.memberName = S("会员") + no;
        in.cardType = cardType;
        in.levelName = S("金卡");
        in.state = S("可用");
        in.hasExpiry = true;
        in.expiryDate = S("2027-12-31");
        if (change)
            change(in);
        SaveMember(db(), in, true);
    }
    // Compares the member and the figures that a member entry can change. The work lines are kept
    // in the database and not in this struct, so they need a check of their own.
    static bool same(const PreparedCheckout &a, const PreparedCheckout &b)
    {
        return a.member == b.member && a.memberNo == b.memberNo && a.amountDue == b.amountDue
            && a.dueLinesTotal == b.dueLinesTotal && a.totalDiscount == b.totalDiscount && a.payment == b.payment;
    }
};
}   // namespace

TEST_F(CashierTest, MemberEntryRefusalsLeaveTheCheckoutAsItWas)
{
    member(S("STOP"), S("折扣卡"), [](MemberInput &in) { in.state = S("停用"); });
    // Expired the day before the checkout, the nearest date that must be refused.
    member(S("OLD"), S("折扣卡"), [](MemberInput &in) { in.expiryDate = S("2026-12-20"); });
    // The last two values switch on a limit of one use a day, the 1 that the refusal text below
    // repeats.
    SaveMemberLevel(db(), {S("限卡"), S("0"), S("1"), S("1"), true, 1}, true);
    member(S("LIM"), S("折扣卡"), [](MemberInput &in) { in.levelName = S("限卡"); });
    Checkout used;
    used.courtNo = S("B1");
    used.memberNo = S("LIM");
    used.courtFee = Y("10");
    used.at = kAt;
    ASSERT_TRUE(CheckedOutBills::Book(db(), used).result.booked);   // today's one use
    // Sets the password and its repetition together, since a new password is entered twice.
    member(S("PW"), S("折扣卡"), [](MemberInput &in) { in.password = in.passwordAgain = S("9"); });
    PreparedCheckout p = walkIn();
    // A copy taken before the first attempt. All cases run on the same checkout, so a change that
    // slipped through in one would show in the later ones too.
    const PreparedCheckout before = p;
    const QList<CheckoutWorkLine> lines = CheckoutWorkLines(db());
    struct Case {
        const char *typed;
        MemberEntryOutcome outcome;
        const char *text;
    };
    const Case cases[] = {
        {"", MemberEntryOutcome::Skipped, ""},
        {"普通宾客", MemberEntryOutcome::Skipped, ""},
        {"NOBODY", MemberEntryOutcome::Refused, "没有此会员，请查看会员输入是否有误！"},
        {"STOP", MemberEntryOutcome::Refused, "此会员卡已经停用！"},
        {"OLD", MemberEntryOutcome::Refused, "此会员卡已经过期！"},
        {"LIM", MemberEntryOutcome::Refused, "此卡每天限制使用1次，今天已使用1次！"},
        {" PW ", MemberEntryOutcome::PasswordFailed, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList asked;
        // The callback stands for the password prompt and always fails. It records whom it was
        // asked about, which also shows that the typed number was trimmed.
        const MemberEntryResult r = EnterMemberAtCashier(db(), p, S(c.typed), [&](const QString &no, const QString &) {
            asked << no;
            return false;
        });
        EXPECT_EQ(r.outcome, c.outcome);
        // Skipped entries and failed passwords carry no refusal; the null text used for them
        // compares equal to the empty text in the table.
        EXPECT_EQ(r.refusal ? r.refusal->text : QString(), S(c.text));
        EXPECT_TRUE(same(p, before));
        // The password is asked for only when nothing else stands in the way, so a stopped or
        // expired card never leads to a prompt.
        EXPECT_EQ(asked, c.outcome == MemberEntryOutcome::PasswordFailed ? QStringList{S("PW")} : QStringList{});
    }
    // Stops here if lines were added or lost, because the loop below indexes both lists by the
    // same number.
    ASSERT_EQ(CheckoutWorkLines(db()).size(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(CheckoutWorkLines(db())[i].amount, lines[i].amount);
}

TEST_F(CashierTest, AMemberEnteredAfterASigningGetsTheLevelRatesAndKeepsTheSignedAmount)
{
    AddOperator(db(), S("张三"), S("zs"));
    // A card is still good on its last day.
    member(S("DC"), S("折扣卡"), [](MemberInput &in) { in.expiryDate = S("2026-12-21"); });   // expires today
    PreparedCheckout p = walkIn();
    // 80 for the court and 15 for the goods, less the deposit of 20.
    EXPECT_EQ(p.amountDue, Y("75"));
    ASSERT_TRUE(SignCheckout(db(), p, S("张三"), S("zs"), SigningMode::Amount, S("10")));
    EXPECT_EQ(p.amountDue, Y("65"));

    // Typed in lower case with spaces, and still found as DC. The callback can stay empty because
    // this member has no password.
    const MemberEntryResult r = EnterMemberAtCashier(db(), p, S(" dc "), {});
    ASSERT_EQ(r.outcome, MemberEntryOutcome::Accepted);
    EXPECT_TRUE(p.member);
    EXPECT_FALSE(p.memberBoxOpen);
    // The checkout keeps the number as typed, trimmed but not brought to the stored spelling.
    EXPECT_EQ(p.memberNo, S("dc"));
    EXPECT_EQ(p.goodsRate, R("0.9"));
    EXPECT_EQ(p.courtFeeRate, R("0.8"));
    // 80 at the court fee rate of 0.8 and 15 at the goods rate of 0.9.
    EXPECT_EQ(p.dueLinesTotal, Y("77.50"));             // 64 + 13.50
    EXPECT_EQ(p.totalDiscount, Y("17.50") + Y("10"));   // line discounts plus the signed amount
    // 77.50 less the signed 10 and the deposit of 20. The signed amount is carried over unchanged
    // and not recalculated from the lower total.
    EXPECT_EQ(p.amountDue, Y("47.50"));
    EXPECT_EQ(p.rateText, S("0.9"));

    // whole-venue mode: only the member and the payment change
    settings(db(), [](CheckoutSettingsInput &in) {
        in.wholeVenueDiscountOn = true;
        in.wholeVenueRate = S("0.5");
    });
    member(S("SV"), S("储值卡"));
    // Prepared after the settings were changed, on a second court, so the first checkout does not
    // get in the way.
    PreparedCheckout w = walkIn(S("A2"));
    const Money due = w.amountDue;
    ASSERT_EQ(EnterMemberAtCashier(db(), w, S("SV"), {}).outcome, MemberEntryOutcome::Accepted);
    EXPECT_EQ(w.amountDue, due);
    // The payment mode follows from the card type, and the full amount due is offered as the first
    // sum to pay.
    EXPECT_EQ(w.payment, PaymentMode::StoredValue);
    EXPECT_EQ(w.initialTendered(), due);
}

TEST_F(CashierTest, ALineDiscountMovesTheFiguresByTheStoredLineAmount)
{
    settings(db(), [](CheckoutSettingsInput &in) { in.truncateDue = true; });
    goods(db(), S("102"), S("香烟"), Y("40"), /*noDiscount*/ true);
    Checkout c;
    c.courtFee = Y("33.33");
    c.goods = {{S("102"), S("香烟"), Y("40"), 1}};
    c.at = kAt;
    OpenWithLines(db(), c);
    PreparedCheckout p = PrepareCheckout(db(), S("A1"), CheckoutVariant::WholeBill, {});
    // 33.33 and 40 make 73.33; the cents are cut off once, when the checkout is prepared.
    EXPECT_EQ(p.amountDue, Y("73"));

    // Without the free line discount setting the operator is refused, and the call itself refuses
    // too, not only the check that comes before it.
    EXPECT_EQ(LineDiscountRefusal(db())->text, S("您没有此打折权限！"));
    EXPECT_THROW(DiscountLineByHand(db(), p, CheckoutWorkLines(db())[1].row, S("0.5")), Refusal);
    settings(db(), [](CheckoutSettingsInput &in) {
        in.truncateDue = true;
        in.freeLineDiscount = true;
    });
    // Lines are addressed by their row id and not by their place in the list. The court fee comes
    // first, the cigarettes second.
    const qint64 fee = CheckoutWorkLines(db())[0].row;
    const qint64 cigarettes = CheckoutWorkLines(db())[1].row;
    try {
        DiscountLineByHand(db(), p, cigarettes, S("1.1"));
        ADD_FAILURE() << "a rate above 1 was taken";
    } catch (const Refusal &e) {
        EXPECT_EQ(e.text, S("不是有效的打折比例，如：0.8为\r八折，打折比例不能大于1！"));
    }

    // a 不打折 item by hand: 40 at 0.5; the truncated amount due moves by 20 as well
    DiscountLineByHand(db(), p, cigarettes, S("0.5"));
    EXPECT_EQ(p.dueLinesTotal, Y("53.33"));
    EXPECT_EQ(p.totalDiscount, Y("20"));
    EXPECT_EQ(p.amountDue, Y("53"));
    // 33.33 at 0.875 is 29.16375, stored 29.16: the figures move by 4.17
    DiscountLineByHand(db(), p, fee, S("0.875"));
    EXPECT_EQ(CheckoutWorkLines(db())[0].amount, Y("29.16"));
    // The rate is stored with two decimals, but the amount was calculated with the rate as
    // entered: 33.33 at 0.88 would be 29.33.
    EXPECT_EQ(CheckoutWorkLines(db())[0].discountRate, R("0.88"));
    EXPECT_EQ(p.dueLinesTotal, CheckoutWorkTotal(db()));
    EXPECT_EQ(p.totalDiscount, Y("24.17"));
    // 53 less 4.17. The amount due is moved by the difference and not cut to whole units again.
    EXPECT_EQ(p.amountDue, Y("48.83"));
    // an empty rate is 1: the line's discount undone
    DiscountLineByHand(db(), p, cigarettes, S(" "));
    // Back to 29.16 + 40. The amount due stays 0.33 below it, which is the part cut off when the
    // checkout was prepared.
    EXPECT_EQ(p.dueLinesTotal, Y("69.16"));
    EXPECT_EQ(p.amountDue, Y("68.83"));

    // The choice is built by a lambda called on the spot, so the sum tendered is the amount due
    // after all three discounts.
    const CheckoutResult r = BookCheckout(db(), p, [&] {
        CashierChoice ch;
        ch.tendered = p.amountDue;
        return ch;
    }());
    ASSERT_TRUE(r.booked);
    EXPECT_EQ(r.bill.discountAmount, p.totalDiscount);
    EXPECT_EQ(r.bill.paidAmount, Y("68.83"));
    EXPECT_EQ(ReadCheckoutBillLines(db(), r.billNo)[0].dueAmount, Y("29.16"));
}

// The calculation needs no database, hence no fixture. In each case the remaining amount and the
// part signed off add up to the 163.50 due.
TEST(SigningPreview, TheThreeWaysOfStatingTheDiscount)
{
    struct Case {
        SigningMode mode;
        const char *value, *after, *off;
    };
    // An empty amount means no discount, while a rate of 0 waives everything. At 0.333 the exact
    // result 54.4455 is rounded to 54.45 and the rest, 109.05, is signed off. A final amount above
    // the bill gives a negative discount.
    const Case cases[] = {
        {SigningMode::Amount, "13.50", "150", "13.50"},    {SigningMode::Amount, "", "163.50", "0"},
        {SigningMode::Rate, "0", "0", "163.50"},           {SigningMode::Rate, "0.8", "130.80", "32.70"},
        {SigningMode::Rate, "0.333", "54.45", "109.05"},   {SigningMode::FinalAmount, "150", "150", "13.50"},
        {SigningMode::FinalAmount, "170", "170", "-6.50"},
    };
    for (const Case &c : cases) {
        const SigningPreview s = PreviewSigning(c.mode, Y("163.50"), S(c.value));
        EXPECT_EQ(s.after, Y(c.after)) << c.value;
        EXPECT_EQ(s.signedOff, Y(c.off)) << c.value;
    }
    // an odd cent at half the rate: the two parts still make the amount due
    const SigningPreview half = PreviewSigning(SigningMode::Rate, Y("10.01"), S("0.5"));
    EXPECT_EQ(half.after, Y("5.00"));
    // The exact half is 5.005. The part signed off is what remains after rounding the first part;
    // rounding both alike would give 5.00 twice and lose a cent.
    EXPECT_EQ(half.signedOff, Y("5.01"));
    // A negative discount is allowed but has to be confirmed. A final amount equal to the bill
    // raises no question, and neither does an amount that is too large, which signing itself
    // refuses.
    EXPECT_EQ(SigningQuestion(SigningMode::FinalAmount, Y("163.50"), S("170")), S("实际优惠金额是负数，确定优惠吗？"));
    EXPECT_FALSE(SigningQuestion(SigningMode::FinalAmount, Y("163.50"), S("163.50")));
    EXPECT_FALSE(SigningQuestion(SigningMode::Amount, Y("163.50"), S("170")));
    EXPECT_THROW(PreviewSigning(SigningMode::Amount, Y("1"), S(".")), Refusal);
}

TEST_F(CashierTest, ASignedDiscountIsStoredAndLowersNeitherSpendNorPoints)
{
    AddOperator(db(), S("张三"), S("zs"));
    member(S("SV"), S("储值卡"), [](MemberInput &in) { in.earnPoints = true; });
    // Balances are stored in ten-thousandths, so this is 200. It is written directly, without
    // booking a top-up.
    db().exec(S("update [会员信息] set [储值卡余额]=2000000 where [会员编号]='SV'"));
    // One point for every 10 spent.
    db().exec(S("update [会员设置] set [启用积分]=1,[消费积分]=10"));
    PreparedCheckout p = walkIn();
    ASSERT_EQ(EnterMemberAtCashier(db(), p, S("SV"), {}).outcome, MemberEntryOutcome::Accepted);
    // The stored value card leaves the lines at their full price of 95, although its level has
    // discount rates; only the deposit comes off.
    EXPECT_EQ(p.amountDue, Y("75"));

    struct Refused {
        const char *password;
        SigningMode mode;
        const char *value;
        const char *text;
    };
    // The amount of 75.01 is one cent over the limit, so it pins down where the refusal begins.
    const Refused refusals[] = {
        {"x", SigningMode::Amount, "10", "签单密码不正确！"},
        {"zs", SigningMode::Amount, "75.01", "签单金额最多不能超过75.00！"},
        {"zs", SigningMode::Rate, "1.2", "不是有效的打折比例，如：0.8为\r八折，打折比例不能大于1！"},
    };
    for (const Refused &c : refusals) {
        try {
            SignCheckout(db(), p, S("张三"), S(c.password), c.mode, S(c.value));
            ADD_FAILURE() << c.text;
        } catch (const Refusal &e) {
            EXPECT_EQ(e.text, S(c.text));
        }
        // A refused signing must leave the checkout open to another attempt, with its amount
        // unchanged.
        EXPECT_TRUE(p.signable);
        EXPECT_EQ(p.amountDue, Y("75"));
    }
    // An unknown signer is answered with false and not with a Refusal like the cases above.
    EXPECT_FALSE(SignCheckout(db(), p, S("无此人"), S(""), SigningMode::Amount, S("10")));

    ASSERT_TRUE(SignCheckout(db(), p, S("张三"), S("zs"), SigningMode::Rate, S("0.8")));
    EXPECT_FALSE(p.signable);
    EXPECT_EQ(p.signerName, S("张三"));
    // The rate applies to the amount due after the deposit: 75 at 0.8 leaves 60.
    EXPECT_EQ(p.signedOff, Y("15"));
    EXPECT_EQ(p.amountDue, Y("60"));
    // The total of the lines falls by the signed 15 as well, from 95 to 80, while the member's
    // spend checked below still counts 95.
    EXPECT_EQ(p.dueLinesTotal, Y("80"));
    EXPECT_EQ(p.totalDiscount, Y("15"));

    CashierChoice choice;
    choice.tendered = p.initialTendered();
    const CheckoutResult r = BookCheckout(db(), p, choice);
    ASSERT_TRUE(r.booked);
    EXPECT_EQ(r.bill.signedOff, Y("15"));
    EXPECT_EQ(r.bill.signer, S("张三"));
    EXPECT_EQ(r.bill.discountAmount, Y("15"));
    EXPECT_EQ(r.bill.storedValue, Y("60"));   // the deduction follows the amount due
    const Member m = FindMember(db(), S("SV")).value();
    // 200 less the 60 actually paid.
    EXPECT_EQ(m.balance, Y("140"));
    EXPECT_EQ(m.totalConsumed, Y("95"));   // the lines, not lowered by the signing
    // 95 gives nine full tens; the remaining 5 earns nothing. Counting from the 60 paid would give
    // 6.
    EXPECT_EQ(m.points, 9);
}
