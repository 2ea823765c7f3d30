// The pre-bill through the rules: the open bill found from its court, its
// figures, the next number shown, and the member of the bill.
#include "checkedoutbills.h"
#include "checkout/prebill.h"
#include "checkout/worktables.h"
#include "checkoutfixture.h"
#include "frontdesk/billlines.h"
#include "frontdesk/opencourt.h"
#include "members/memberrecord.h"
#include "settings/countcards.h"
#include "walkinbill.h"

using CheckedOutBills::Checkout;
using CheckedOutBills::EnsureCourt;
using CheckedOutBills::OpenWithLines;
using namespace CheckoutSetup;

namespace {
// Serves as the fixed clock and as the time handed to the bills, so expected texts do not depend
// on the day the tests run: the checkout number carries 20261221, and the entry time expected
// below lies one hour earlier, at 10:00:00.
const QDateTime kAt(QDate(2026, 12, 21), QTime(11, 0, 0));

class PreBillTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Clock::setFixed(kAt);
    }
    // The goods are three colas at 5.00, so 15.00, and the court fee is 80.00: gross 95.00, with a
    // deposit of 20.00. The amounts expected in the tests follow from these figures. Leaving
    // memberNo empty gives a walk-in guest.
    Checkout bill(const QString &court, const QString &memberNo = {})
    {
        Checkout c = CheckedOutBills::ColaAndCourtFee(court, kAt);
        c.memberNo = memberNo;
        return c;
    }
    // A member saved with an empty password is accepted without a prompt. The photo path is filled
    // in for every member saved here, so an empty path in a prepared checkout means that no member
    // row was found.
    void member(const QString &no, const QString &cardType, const QString &password = {}, const QString &level = {})
    {
        MemberInput in;
        in.memberNo = no;
        in.memberName = S("会员") + no;
        in.cardType = cardType;
        in.levelName = level;
        in.state = S("可用");
        in.password = in.passwordAgain = password;
        in.photoPath = S("/photos/") + no + S(".jpg");
        SaveMember(db(), in, true);
    }
    // The item codes go through a work list from which the type is then saved, so the list is
    // emptied first. Otherwise 空卡, saved second, would also cover 101 and its case with no covered
    // lines would fail.
    void countCardType(const QString &name, const QStringList &codes)
    {
        ClearCountCardWork(db());
        for (const QString &code : codes)
            AddCountCardWorkItem(db(), code, S("项目") + code, 10, 1);
        SaveCountCardType(db(), {S("T") + name, name, Money::fromYuan(100)}, true);
    }
};
}   // namespace

TEST_F(PreBillTest, RefusedWithoutAnOccupiedCourt)
{
    // A1 exists but has no open bill, and Z9 is not created at all; both are refused with the same
    // text, while an empty court name has a text of its own.
    EnsureCourt(db(), S("A1"));
    struct Case {
        const char *court;
        const char *text;
    };
    const Case cases[] = {{"", "请选择要结帐的宾客！"},
                          {"A1", "不能对处于非占用状态的场地进行此项操作！"},
                          {"Z9", "不能对处于非占用状态的场地进行此项操作！"}};
    for (const Case &c : cases) {
        try {
            PrepareCheckout(db(), S(c.court), CheckoutVariant::WholeBill, {});
            // Reached only when nothing was thrown; without it a pre-bill that wrongly went
            // through would leave the test green.
            ADD_FAILURE() << c.court;
        } catch (const Refusal &e) {
            EXPECT_EQ(e.text, S(c.text)) << c.court;
        }
    }
}

TEST_F(PreBillTest, AWalkInBillItsFiguresLinesAndTheNumberShownNotIssued)
{
    const QString openBill = OpenWithLines(db(), bill(S("A1")));
    settings(db(), [](CheckoutSettingsInput &in) {
        in.truncateDue = true;
        in.consumeDiscountOn = true;
        in.consumeDiscountRate = S("0.9");
    });
    const PreparedCheckout p = PrepareCheckout(db(), S("A1"), CheckoutVariant::WholeBill, {});
    EXPECT_EQ(p.openBillNo, openBill);
    EXPECT_EQ(p.courtCaption(), S("A1"));
    EXPECT_EQ(p.enterTime, S("2026-12-21 10:00:00"));
    // The figures build on each other: 95.00 × 0.9 = 85.50 for the lines, less the 20.00 deposit
    // gives 65.50, and truncation comes last and drops the 50 cents, giving 65.
    EXPECT_EQ(p.gross, Y("95"));
    EXPECT_EQ(p.deposit, Y("20"));
    EXPECT_EQ(p.dueLinesTotal, Y("85.50"));
    EXPECT_EQ(p.totalDiscount, Y("9.50"));
    EXPECT_EQ(p.amountDueUnrounded, Y("65.50"));
    EXPECT_EQ(p.amountDue, Y("65"));
    EXPECT_EQ(p.rateText, S("0.9"));
    EXPECT_FALSE(p.member);
    EXPECT_TRUE(p.memberBoxOpen);
    EXPECT_EQ(p.memberNo, S("普通宾客"));
    EXPECT_EQ(p.memberCaption(), S("普通宾客"));
    EXPECT_EQ(p.initialTendered(), Money());

    const QList<CheckoutWorkLine> lines = CheckoutWorkLines(db());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].itemName, S("场租费"));
    EXPECT_EQ(lines[1].itemName, S("可乐"));
    EXPECT_EQ(lines[1].quantity, Quantity(3));
    // The work line holds the discounted amount, 3 × 5.00 × 0.9 = 13.50, not the full 15.00.
    EXPECT_EQ(lines[1].amount, Y("13.50"));
    // The id ties the work line to its stored row. Code 101 is the cola, which this bill holds
    // once, so the query finds a single row.
    EXPECT_EQ(lines[1].lineId, one(S("select [编号] from [顾客消费] where [项目编码]='101'")).toLongLong());
    EXPECT_EQ(lines[1].enteredBy, one(S("select [记帐人] from [顾客消费] where [项目编码]='101'")).toString());

    // shown, not issued: a second pre-bill shows the same number; the open bill is untouched
    EXPECT_EQ(p.checkoutNo, S("ZD202612210001"));
    EXPECT_EQ(PrepareCheckout(db(), S("A1"), CheckoutVariant::WholeBill, {}).checkoutNo, S("ZD202612210001"));
    EXPECT_EQ(count(S("结帐单号")), 0);
    EXPECT_EQ(count(S("顾客消费")), 2);

    // an open bill without lines: gross 0, amount due minus the deposit
    Checkout empty = bill(S("A2"));
    empty.courtFee = Money();
    empty.goods.clear();
    OpenWithLines(db(), empty);
    const PreparedCheckout e = PrepareCheckout(db(), S("A2"), CheckoutVariant::WholeBill, {});
    // The pre-bill of A1 left two lines in the work table, so zero here also shows that a new
    // pre-bill replaces the lines of the one before it.
    EXPECT_EQ(CheckoutWorkCount(db()), 0);
    // 0.00 less the 20.00 deposit: the amount due may go below zero, and truncation leaves it as
    // it is.
    EXPECT_EQ(e.amountDue, Y("-20"));
}

TEST_F(PreBillTest, TheBillsMemberIsAskedTheCardPasswordAgainAndNothingElse)
{
    countCardType(S("十次卡"), {S("101")});
    countCardType(S("空卡"), {S("999")});
    member(S("SV"), S("储值卡"));
    member(S("DC"), S("折扣卡"), S("1234"));
    member(S("CC"), S("十次卡"));
    member(S("CE"), S("空卡"));
    db().exec(S("update [会员信息] set [储值卡余额]=3000000 where [会员编号]='SV'"));
    struct Case {
        const char *name, *memberNo;
        // What the password callback returns. It has no effect where asked is false, as with X99,
        // whose true is never used.
        bool answer;
        bool asked, accepted;
        PaymentMode payment;
        bool offered;
        int countLines;
    };
    // The order matters for the last two rows: CC leaves one count-card line behind, so the 0
    // expected for CE also shows that the next pre-bill clears it.
    const Case cases[] = {
        {"stored value, no password: no prompt", "SV", false, false, true, PaymentMode::StoredValue, false, 0},
        {"discount card, password confirmed", "DC", true, true, true, PaymentMode::Cash, false, 0},
        {"discount card, password refused: a walk-in bill", "DC", false, true, false, PaymentMode::Cash, false, 0},
        {"a number without a member row: a walk-in bill", "X99", true, false, false, PaymentMode::Cash, false, 0},
        {"count card covering the cola", "CC", false, false, true, PaymentMode::Cash, true, 1},
        {"count card covering nothing: offered empty", "CE", false, false, true, PaymentMode::Cash, true, 0},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a court of its own, M1 to M6, because the bills opened by the earlier
        // cases are still open.
        const QString court = S("M%1").arg(++n);
        OpenWithLines(db(), bill(court, S(c.memberNo)));
        QStringList asked;
        const PreparedCheckout p =
            PrepareCheckout(db(), court, CheckoutVariant::WholeBill, [&](const QString &no, const QString &stored) {
                asked << no;
                // The callback is reached only for a card that has a password, which in this table
                // is DC alone.
                EXPECT_FALSE(stored.isEmpty());
                return c.answer;
            });
        EXPECT_EQ(!asked.isEmpty(), c.asked);
        EXPECT_EQ(p.member, c.accepted);
        EXPECT_EQ(p.memberBoxOpen, !c.accepted);
        EXPECT_EQ(p.payment, c.payment);
        EXPECT_EQ(p.countCardOffered, c.offered);
        EXPECT_EQ(CountCardCheckoutLines(db()).size(), c.countLines);
        if (c.accepted) {
            EXPECT_EQ(p.memberNo, S(c.memberNo));
            EXPECT_EQ(p.memberCaption(), S("会员") + S(c.memberNo) + S("(") + p.cardType + S(")"));
            // A stored-value card starts with the whole amount due as tendered; a cash payment
            // starts at zero.
            EXPECT_EQ(p.initialTendered(), c.payment == PaymentMode::StoredValue ? p.amountDue : Money());
        } else {
            EXPECT_EQ(p.memberNo, S("普通宾客"));
        }
        // the photo shows for a member on file, also after a refused password
        EXPECT_EQ(p.photoPath.isEmpty(), S(c.memberNo) == S("X99"));
    }
    EXPECT_EQ(CountCardCheckoutLines(db()).size(), 0);

    // in whole-venue mode a count-card member is never offered the count-card lines
    settings(db(), [](CheckoutSettingsInput &in) {
        in.wholeVenueDiscountOn = true;
        in.wholeVenueRate = S("0.8");
    });
    OpenWithLines(db(), bill(S("W1"), S("CC")));
    // CC has no password, so the callback can stay empty. The same member was offered a count-card
    // line in the loop above, so the refusal to offer it here comes from the whole-venue setting.
    // The rate applies to the whole gross: 95.00 × 0.8 = 76.00.
    const PreparedCheckout w = PrepareCheckout(db(), S("W1"), CheckoutVariant::WholeBill, {});
    EXPECT_TRUE(w.member);
    EXPECT_FALSE(w.countCardOffered);
    EXPECT_EQ(w.rateText, S("0.8"));
    EXPECT_EQ(w.dueLinesTotal, Y("76"));
}

TEST_F(PreBillTest, TheMemberPassAppliesTheLevelRatesOfADiscountCard)
{
    level(db(), S("金卡"), S("0.9"), S("0.8"));
    member(S("DC"), S("折扣卡"), {}, S("金卡"));
    OpenWithLines(db(), bill(S("A1"), S("DC")));
    const PreparedCheckout p = PrepareCheckout(db(), S("A1"), CheckoutVariant::WholeBill, {});
    EXPECT_EQ(p.levelName, S("金卡"));
    EXPECT_EQ(p.goodsRate, R("0.9"));
    EXPECT_EQ(p.courtFeeRate, R("0.8"));
    // The court fee gives 80.00 × 0.8 = 64.00 and the goods 15.00 × 0.9 = 13.50, together 77.50.
    // Less the deposit that is 57.50, and the 50 cents stay because this test does not switch
    // truncation on.
    EXPECT_EQ(p.dueLinesTotal, Y("64") + Y("13.50"));
    // There is one text for two rates, and it shows the goods rate rather than the court fee rate
    // of 0.8.
    EXPECT_EQ(p.rateText, S("0.9"));
    EXPECT_EQ(p.amountDue, Y("57.50"));
}
