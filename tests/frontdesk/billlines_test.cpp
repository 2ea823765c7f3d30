/*
 * Runs the goods, gift and return operations of a bill against the test database and reads the
 * tables back. SetUp leaves one bill open on court A01 with a 20.00 court fee, and the tests add
 * lines through AddGoodsLine or the fixture's helpers. The cases then compare places that must
 * agree: the line in 顾客消费, the slip row in 新增消费, the total on the open bill and, where a partner
 * earns on the line, the row in 员工提成. Refusals come in two forms, a returned value that can be
 * shown and a thrown Refusal that stops a write.
 */
#include "billfixture.h"
#include "data/errors.h"
#include "frontdesk/billlines.h"
#include "frontdesk/openbill.h"
#include "frontdesk/partnerline.h"
#include "frontdesk/returns.h"

class BillLinesTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        openBill(S("KD202612210001"), S("A01"));
        courtFee(S("KD202612210001"), S("A01"), S("20"));
        // Stores the sum of the lines on the bill, so the tests start from 20.00. billTotal
        // returns that as 200000, because amounts are kept in ten-thousandths of a yuan.
        ResumOpenBill(db(), S("KD202612210001"), S("A01"));
    }
    const QString kBill = QStringLiteral("KD202612210001");
    const QString kCourt = QStringLiteral("A01");
};

TEST_F(BillLinesTest, AddingALineWritesLineSlipAndTotalWithHalfEvenCents)
{
    const qint64 id =
        AddGoodsLine(db(), kBill, kCourt, S("101"), S("矿泉水"), *Money::parse(S("2.50")), 3, S("预设单价"));
    const auto l = ReadBillLine(db(), id);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->amount.toString(), S("7.50"));
    EXPECT_EQ(l->partnerName, S("*"));
    EXPECT_EQ(l->billingMode, S("预设单价"));
    EXPECT_EQ(text(S("select [记帐人] from [顾客消费] where [编号]=:id"), {{S("id"), id}}), S("超级用户"));
    EXPECT_EQ(billTotal(kCourt), 275000);   // 20 + 7.50
    // The court fee is on the bill but not on the slip, so one row is expected here and not two.
    ConsumptionSlip slip = BuildConsumptionSlip(db(), kCourt);
    ASSERT_EQ(slip.rows.size(), 1);
    EXPECT_EQ(slip.rows[0].amount.toString(), S("7.50"));

    // 0.25 times 0.5 is 0.125, exactly halfway between two cents. Half-even rounding picks the
    // even cent, 0.12, where rounding half up would give 0.13.
    const qint64 half = AddGoodsLine(db(), kBill, kCourt, S("102"), S("糖"), *Money::parse(S("0.25")),
                                     *Quantity::parse(S("0.5")), S("预设单价"));
    EXPECT_EQ(ReadBillLine(db(), half)->amount.toString(), S("0.12"));
    // A quantity of zero is accepted and gives an amount of 0.00. The line still takes a row on
    // the slip, which makes three rows below.
    const qint64 zero =
        AddGoodsLine(db(), kBill, kCourt, S("102"), S("糖"), *Money::parse(S("0.25")), 0, S("预设单价"));
    EXPECT_TRUE(ReadBillLine(db(), zero)->amount.isZero());
    slip = BuildConsumptionSlip(db(), kCourt);
    EXPECT_EQ(slip.rows.size(), 3);
    // 7.50 + 0.12 + 0.00, summed from the rounded line amounts.
    EXPECT_EQ(slip.totalAmount.toString(), S("7.62"));
    EXPECT_EQ(slip.pageHeightMm, 62);
    EXPECT_EQ(slip.timeText, S("消费时间：26-12-21 10:00"));

    // a court without an open bill gets no line
    const qint64 before = count(S("顾客消费"));
    EXPECT_THROW(
        AddGoodsLine(db(), QString(), S("Z9"), S("101"), S("矿泉水"), *Money::parse(S("2.50")), 1, S("预设单价")),
        Refusal);
    EXPECT_EQ(count(S("顾客消费")), before);
}

TEST_F(BillLinesTest, QuantityTextIsANumberOrRefused)
{
    // Empty text counts as zero and is not refused here; callers that need a quantity have to
    // reject the zero themselves, as ReturnRefusal does.
    EXPECT_EQ(ParseQuantity(S("")), 0);
    EXPECT_EQ(ParseQuantity(S("1.5")), *Quantity::parse(S("1.5")));
    EXPECT_THROW(ParseQuantity(S("1..5")), Refusal);
}

TEST_F(BillLinesTest, GiftZeroesLineAndCommissionAndIsRefusedTwice)
{
    const qint64 id = line(kBill, kCourt, S("陪打"), S("7.5"), 1, S("小王"));
    commission(id, kBill, kCourt, 1);
    // The total has to include the new line before the gift, otherwise the drop from 27.50 to
    // 20.00 could not be seen.
    ResumOpenBill(db(), kBill, kCourt);
    ASSERT_EQ(billTotal(kCourt), 275000);
    auto l = *ReadBillLine(db(), id);
    EXPECT_FALSE(GiftRefusal(db(), l));
    GiveLineAway(db(), l);
    // The line is read again because l still holds the values from before the gift, and the second
    // refusal depends on the stored state.
    l = *ReadBillLine(db(), id);
    EXPECT_EQ(l.itemName, S("陪打(赠)"));
    EXPECT_TRUE(l.unitPrice.isZero());
    EXPECT_TRUE(l.amount.isZero());
    EXPECT_EQ(l.quantity, 1);
    EXPECT_EQ(l.partnerName, S("小王"));
    EXPECT_EQ(billTotal(kCourt), 200000);
    // The commission row is found through 标记编号, which holds the line's number. Its amount goes to
    // zero with the line, so the partner earns nothing on a gift.
    EXPECT_EQ(one(S("select [消费金额] from [员工提成] where [标记编号]=:id"), {{S("id"), id}}).toLongLong(), 0);
    EXPECT_EQ(text(S("select [消费项目] from [新增消费]")), S("陪打(赠)"));
    const auto again = GiftRefusal(db(), l);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text, S("此消费项目已经赠送！"));
}

TEST_F(BillLinesTest, CourtFeeAndReturnedLinesAreNeitherGivenReturnedNorMoved)
{
    const qint64 fee = one(S("select [编号] from [顾客消费] where [消费项目]='场租费'")).toLongLong();
    const auto feeLine = *ReadBillLine(db(), fee);
    EXPECT_EQ(GiftRefusal(db(), feeLine)->text, S("此消费项目不能赠单！"));
    EXPECT_EQ(ReturnHandOverCheck(feeLine).refusal->text, S("此消费项目不能退单！"));
    EXPECT_EQ(TransferHandOverCheck(feeLine).refusal->text, S("此消费项目不能转单！"));

    const qint64 id = line(kBill, kCourt, S("可乐"), S("12.5"), 3);
    // Returning one of three leaves the sold line in place and adds a second line, 可乐(退). The
    // checks below treat the two differently.
    ReturnLine(db(), id, S("1"));
    const auto returned = *ReadBillLine(db(), id);
    const auto refusal = GiftRefusal(db(), returned);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, S("此消费项目已经退单！"));
    EXPECT_EQ(refusal->icon, MsgIcon::Error);
    EXPECT_FALSE(TransferHandOverCheck(returned).stop);   // still movable
    EXPECT_FALSE(ReturnHandOverCheck(returned).stop);     // and returnable

    const qint64 retId = one(S("select [编号] from [顾客消费] where [消费项目]='可乐(退)'")).toLongLong();
    const auto ret = *ReadBillLine(db(), retId);
    // A return line cannot be returned again, but the check stops without a message: stop is set
    // while refusal stays empty. Callers must test stop and not just refusal.
    EXPECT_TRUE(ReturnHandOverCheck(ret).stop);
    EXPECT_FALSE(ReturnHandOverCheck(ret).refusal);
    EXPECT_EQ(GiftRefusal(db(), ret)->icon, MsgIcon::Exclamation);
    EXPECT_EQ(TransferHandOverCheck(ret).refusal->text, S("执行过退单操作的项目不能转单！"));
}

TEST_F(BillLinesTest, ReturnsGoUpToWhatRemainsAndTheCommissionFollows)
{
    const qint64 id = line(kBill, kCourt, S("陪打"), S("12.5"), 3, S("小王"));
    commission(id, kBill, kCourt, 3);
    ResumOpenBill(db(), kBill, kCourt);
    const qint64 before = billTotal(kCourt);

    ReturnLine(db(), id, S("1"));
    // One unit at 12.50 comes off the total, 125000 in stored form.
    EXPECT_EQ(billTotal(kCourt), before - 125000);
    const RowSet r = db().query(S("select * from [顾客消费] where [消费项目]='陪打(退)'"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.real(0, S("消费数量")), -1);
    EXPECT_EQ(r.money(0, S("消费金额")).toString(), S("-12.50"));
    EXPECT_EQ(r.text(0, S("陪练")), S("小王"));
    // The commission row is reduced from 3 to 2 in place, while the bill keeps both the sale and a
    // line of quantity -1.
    EXPECT_EQ(one(S("select [数量] from [员工提成]")).toDouble(), 2);
    EXPECT_EQ(one(S("select [金额] from [新增消费]")).toLongLong(), -125000);
    EXPECT_EQ(ReadBillLine(db(), id)->quantity, 3);   // the line itself stays

    // Since the sold line keeps its quantity of 3, what can still be returned is worked out from
    // the returns already made: 3 - 1 = 2.
    EXPECT_EQ(ReturnableQuantity(db(), *ReadBillLine(db(), id)), 2);
    const auto over = ReturnRefusal(db(), *ReadBillLine(db(), id), S("2.5"));
    ASSERT_TRUE(over);
    EXPECT_EQ(over->text, S("退单数量有误，可退数量为：2.00"));
    ReturnLine(db(), id, S("2"));
    EXPECT_EQ(one(S("select [数量] from [员工提成]")).toDouble(), 0);
    EXPECT_EQ(billTotal(kCourt), before - 375000);
    // ReturnLine checks the remainder itself and throws, so a caller that skips ReturnRefusal
    // still cannot return more than was sold.
    EXPECT_THROW(ReturnLine(db(), id, S("1")), Refusal);
    EXPECT_EQ(ReturnRefusal(db(), *ReadBillLine(db(), id), S("1"))->text, S("退单数量有误，可退数量为：0.00"));
}

TEST_F(BillLinesTest, ReturnQuantityRefusals)
{
    const qint64 id = line(kBill, kCourt, S("可乐"), S("3"), 3);
    const auto l = *ReadBillLine(db(), id);
    // Empty text and the spellings of zero give one and the same message.
    for (const char *t : {"", "0", "0.0"}) {
        const auto r = ReturnRefusal(db(), l, S(t));
        ASSERT_TRUE(r) << t;
        EXPECT_EQ(r->text, S("退单数量不能为空或零！"));
        EXPECT_EQ(r->icon, MsgIcon::Error);
    }
    EXPECT_EQ(ReturnRefusal(db(), l, S("3.5"))->text, S("退单数量有误，可退数量为：3.00"));
    EXPECT_FALSE(ReturnRefusal(db(), l, S("3")));
    // Text that is no number is thrown as a Refusal instead of being returned, so callers must be
    // ready for both.
    EXPECT_THROW(ReturnRefusal(db(), l, S(".")), Refusal);
    ReturnLine(db(), id, S("3"));   // no commission row: nothing else changes
    EXPECT_EQ(count(S("员工提成")), 0);
}

TEST_F(BillLinesTest, ReturnOfATimeBilledLineIsAFixedAmount)
{
    db().exec(S("insert into [包间计费类型] ([计费类型]) values ('按小时')"));
    const qint64 id = line(kBill, kCourt, S("陪打"), S("30"), 1, S("小王"));
    db().exec(S("update [顾客消费] set [计费方式]='按小时' where [编号]=:id"), {{S("id"), id}});
    ReturnLine(db(), id, S("1"));
    // The return line gets the mode 停止计费 and does not take over 按小时 from the sold line, which
    // keeps its own mode.
    EXPECT_EQ(text(S("select [计费方式] from [顾客消费] where [消费项目]='陪打(退)'")), S("停止计费"));
    EXPECT_EQ(text(S("select [计费方式] from [顾客消费] where [编号]=:id"), {{S("id"), id}}), S("按小时"));
}

TEST_F(BillLinesTest, AFailedAdditionLeavesNothing)
{
    // The trigger makes the slip insert fail, so an addition that is not one transaction would
    // leave a line or a changed total behind.
    db().exec(S("create trigger fail_slip before insert on [新增消费] begin select raise(abort, 'slip full'); end"));
    EXPECT_THROW(AddGoodsLine(db(), kBill, kCourt, S("101"), S("矿泉水"), *Money::parse(S("2.50")), 3, S("预设单价")),
                 DbError);
    // The one remaining line is the court fee from SetUp.
    EXPECT_EQ(count(S("顾客消费")), 1);
    EXPECT_EQ(billTotal(kCourt), 200000);
}
