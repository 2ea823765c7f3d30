/*
 * Checks the operations that tie a bill to partners and courts: putting a partner on a line,
 * transferring a line, merging bills, changing court and amending a registration. The fixtures
 * fill the tables, an operation runs, and the cases read back the open bill, its lines, the
 * commissions and the court states, which have to change together. Commissions are followed by the
 * line number in 标记编号, because bill number and court alone can also match settled bills. Several
 * cases install a trigger that aborts one update, to show that a failure halfway leaves the
 * earlier state. The last test needs no database and walks the table of court state buttons.
 */
#include "billfixture.h"
#include "data/errors.h"
#include "frontdesk/courtchange.h"
#include "frontdesk/courtstate.h"
#include "frontdesk/mergebills.h"
#include "frontdesk/openbill.h"
#include "frontdesk/partnerline.h"
#include "frontdesk/transfer.h"

class PartnerLineTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        openBill(S("KD202612210001"), S("A01"));
        partner(S("P1"), S("小王"), S("一级"));
        // P2 is busy from the start and P3's shift runs past midnight; the tests use them for the
        // refusal and for the shift list.
        partner(S("P2"), S("小李"), S("一级"), S("忙"));
        partner(S("P3"), S("小夜"), S("一级"), S("闲"), S("20:00:00"), S("02:00:00"));
    }
    // Builds a plain order of 2 × 15.50 with neither picked nor remind set by hand; tests change
    // the fields they are about.
    PartnerLineRequest request(const QString &partnerNo)
    {
        PartnerLineRequest rq;
        rq.billNo = S("KD202612210001");
        rq.courtNo = S("A01");
        rq.itemCategory = S("服务类");
        rq.itemCode = S("201");
        rq.itemName = S("陪打");
        rq.billingMode = S("预设单价");
        rq.unitPrice = *Money::parse(S("15.5"));
        rq.quantity = 2;
        rq.partnerNo = partnerNo;
        return rq;
    }
};

TEST_F(PartnerLineTest, OnlyPartnersOnShiftAreListed)
{
    const RowSet r = PartnersOnShift(db(), QTime(10, 0));
    QStringList names;
    for (int i = 0; i < r.size(); ++i)
        names << r.text(i, S("编号"));
    // P2 is listed although busy: the list looks at the shift, and the busy state is refused later
    // by PutPartnerOnLine.
    EXPECT_EQ(names, (QStringList{S("P1"), S("P2")}));
    EXPECT_EQ(PartnersOnShift(db(), QTime(23, 0)).size(), 2);   // the night shift is never listed
}

TEST_F(PartnerLineTest, ServiceLineCommissionRowAndBusyPartnerAreLinkedByTheLineId)
{
    // With 启用状态 on, the booking also marks the partner as busy. The next test leaves it as it is
    // and the partner stays free.
    db().exec(S("update [技师状态] set [启用状态]=1"));
    // The rule is matched by category, item code and partner grade; its 0.2 and 2 reappear in the
    // commission row below.
    db().exec(S("insert into [提成设置] values ('服务类','201','一级',5,0.2,2)"));
    auto rq = request(S("P1"));
    rq.picked = true;
    rq.remind = true;
    rq.reminderMinutes = S("30");
    const auto res = PutPartnerOnLine(db(), rq);
    const RowSet l = db().query(S("select * from [顾客消费] where [编号]=:id"), {{S("id"), res.lineId}});
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l.text(0, S("陪练")), S("小王"));
    // 15.50 × 2 = 31.00 on the line, and the total of A01 is the same amount as 310000.
    EXPECT_EQ(l.money(0, S("消费金额")).toString(), S("31.00"));
    EXPECT_EQ(billTotal(S("A01")), 310000);
    // The slip row carries * in place of the partner's name, unlike the line itself.
    EXPECT_EQ(text(S("select [陪练] from [新增消费]")), S("*"));

    const RowSet c = db().query(S("select * from [员工提成]"));
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c.real(0, S("提成比例")), 0.2);
    // 点单 comes from picked being true; the unpicked requests in the next test are stored as 轮单.
    EXPECT_EQ(c.text(0, S("提成类型")), S("点单"));
    EXPECT_EQ(c.integer(0, S("提成类别")), 2);
    EXPECT_EQ(c.real(0, S("数量")), 2);
    // The commission row holds the unit price of 15.50 with the quantity beside it, not the line
    // amount of 31.00.
    EXPECT_EQ(c.money(0, S("消费金额")).toString(), S("15.50"));
    EXPECT_EQ(c.integer(0, S("标记编号")), res.lineId);

    const RowSet t = db().query(S("select * from [技师提醒]"));
    ASSERT_EQ(t.size(), 1);
    // The reminder is due 30 minutes after the test clock's 10:00.
    EXPECT_EQ(t.text(0, S("详细时间")), S("2026-12-21 10:30:00"));
    EXPECT_EQ(t.text(0, S("提醒内容")), S("A01:陪打 已计时30分钟！陪练:P1"));
    EXPECT_EQ(t.text(0, S("场地名称")), S("标准"));
    EXPECT_EQ(t.integer(0, S("消费编号")), res.lineId);

    EXPECT_EQ(text(S("select [当前状态] from [技师] where [编号]='P1'")), S("忙"));
    EXPECT_EQ(text(S("select [当前服务对象] from [技师] where [编号]='P1'")), S("正在为A01:做陪打服务"));
    // The first booking set P1 to 忙, so a second one is refused.
    EXPECT_THROW(PutPartnerOnLine(db(), request(S("P1"))), Refusal);
}

TEST_F(PartnerLineTest, WithoutRuleOrTrackingOrMinutes)
{
    auto rq = request(S("P1"));
    // A reminder needs both the flag and minutes above zero. This request has the flag with 0
    // minutes, the next one has 30 minutes without the flag, and neither writes a row.
    rq.remind = true;
    rq.reminderMinutes = S("0");
    PutPartnerOnLine(db(), rq);
    rq.remind = false;
    rq.reminderMinutes = S("30");
    PutPartnerOnLine(db(), rq);   // tracking off: still free, chosen again
    EXPECT_EQ(count(S("技师提醒")), 0);
    // Without a matching rule the commission is still recorded, with rate 0 and class 1, so the
    // work done is not lost.
    EXPECT_EQ(
        one(S("select count(*) from [员工提成] where [提成比例]=0 and [提成类别]=1 and [提成类型]='轮单'")).toInt(), 2);
    EXPECT_EQ(text(S("select [当前状态] from [技师] where [编号]='P1'")), S("闲"));
    try {
        // The busy state from SetUp is refused even with tracking off.
        PutPartnerOnLine(db(), request(S("P2")));
        FAIL();
    } catch (const Refusal &e) {
        EXPECT_EQ(e.message(), S("此陪练处于非服务状态，不能选择此陪练！"));
    }
    // Two lines from the accepted bookings; the refused one added none.
    EXPECT_EQ(count(S("顾客消费")), 2);
}

class MovesTest : public BillTest {};

TEST_F(MovesTest, TransferMovesLineCommissionAndBothTotals)
{
    openBill(S("KD1"), S("A01"));
    openBill(S("KD2"), S("A02"));
    const qint64 id = line(S("KD1"), S("A01"), S("陪打"), S("15"), 2, S("小王"));
    line(S("KD1"), S("A01"), S("可乐"), S("3"), 1);
    commission(id, S("KD1"), S("A01"), 2);
    ResumOpenBill(db(), S("KD1"), S("A01"));
    EXPECT_EQ(OccupiedCourts(db()), (QStringList{S("A01"), S("A02")}));
    const auto l = *ReadBillLine(db(), id);
    // A blank target counts as empty, so this message comes before the comparison with the current
    // court.
    EXPECT_EQ(TransferRefusal(db(), l, S(" "))->text, S("目标场地不能为空！"));
    EXPECT_EQ(TransferRefusal(db(), l, S("A01"))->text, S("目标场地不能和当前场地相同！"));
    // a court without an open bill is refused before anything is asked or written
    EXPECT_EQ(TransferRefusal(db(), l, S("A09"))->text, S("目标场地没有开单，不能转单！"));
    // TransferLine repeats the check itself and throws, and the line stays on A01.
    EXPECT_THROW(TransferLine(db(), id, S("A09")), Refusal);
    EXPECT_EQ(one(S("select [场地号] from [顾客消费] where [编号]=:id"), {{S("id"), id}}).toString(), S("A01"));
    // The slip is built from the line as read before the move, when it still names the old court.
    const TransferSlip slip = BuildTransferSlip(l, S("A02"));
    EXPECT_EQ(slip.amount, S("30.00"));
    EXPECT_EQ(slip.quantity, S("2"));
    EXPECT_EQ(slip.printTime, S("打印时间：26-12-21 10:00"));

    TransferLine(db(), id, S("A02"));
    // The bill was 33.00: the 3.00 stays on A01 and the 30.00 goes to A02, so both totals have to
    // be summed again.
    EXPECT_EQ(billTotal(S("A01")), 30000);
    EXPECT_EQ(billTotal(S("A02")), 300000);
    // Bill number and court are joined into one string, so a line that changed just one of them
    // would fail.
    EXPECT_EQ(text(S("select [帐单号]||[场地号] from [顾客消费] where [编号]=:id"), {{S("id"), id}}), S("KD2A02"));
    EXPECT_EQ(text(S("select [帐单号]||[场地号] from [员工提成]")), S("KD2A02"));
}

TEST_F(MovesTest, TransferToACourtWithoutBillIsRefusedAndAFailureKeepsNothing)
{
    openBill(S("KD1"), S("A01"));
    // A03 has the state 占用 but no open bill. The transfer looks for the bill, not the state,
    // because the line needs a bill number to move to.
    court(S("A03"), S("占用"));
    openBill(S("KD2"), S("A02"));
    const qint64 id = line(S("KD1"), S("A01"), S("可乐"), S("3"), 1);
    ResumOpenBill(db(), S("KD1"), S("A01"));
    EXPECT_THROW(TransferLine(db(), id, S("A03")), Refusal);
    EXPECT_EQ(text(S("select [帐单号] from [顾客消费]")), S("KD1"));

    // The trigger fires on updates, so the commission can still be inserted below. The transfer
    // then fails at that row, and line and total must both be as before.
    db().exec(S("create trigger f before update on [员工提成] begin select raise(abort,'no'); end"));
    commission(id, S("KD1"), S("A01"), 1);
    EXPECT_THROW(TransferLine(db(), id, S("A02")), DbError);
    EXPECT_EQ(text(S("select [帐单号] from [顾客消费]")), S("KD1"));
    EXPECT_EQ(billTotal(S("A01")), 30000);
}

TEST_F(MovesTest, MergeGivesPickedCourtsTheMainBillNumberAndOnlyTheirCurrentCommissions)
{
    openBill(S("KDA"), S("A01"));
    openBill(S("KDB"), S("B01"));
    openBill(S("KDC"), S("C01"));
    const qint64 a = line(S("KDA"), S("A01"), S("陪打"), S("10"), 1, S("小王"));
    commission(a, S("KDA"), S("A01"), 1);
    commission(999, S("KDA"), S("A01"), 1);   // an older, settled bill of the same number and court
    line(S("KDC"), S("C01"), S("可乐"), S("3"), 1);
    ResumOpenBill(db(), S("KDA"), S("A01"));
    ResumOpenBill(db(), S("KDC"), S("C01"));

    FillMergeLeft(db());
    EXPECT_EQ(MergeLeftRows(db(), S("")).size(), 3);
    // The lower-case b finds bill KDB on B01, so the filter ignores case.
    EXPECT_EQ(MergeLeftRows(db(), S("b")).size(), 1);
    MoveToMergeArea(db(), S("KDA"), S("A01"));
    MoveToMergeArea(db(), S("KDB"), S("B01"));
    MoveToMergeArea(db(), S("KDC"), S("C01"));
    // A move back followed by a second move must leave the bill in the merge area once; the empty
    // left side confirms it is no longer offered.
    MoveBackFromMergeArea(db(), S("KDC"), S("C01"));
    MoveToMergeArea(db(), S("KDC"), S("C01"));
    EXPECT_EQ(MergeLeftRows(db(), S("")).size(), 0);
    // The argument is the main court: its number KDB is given to the other bills in the area.
    MergeBills(db(), S("B01"));
    EXPECT_EQ(one(S("select count(*) from [顾客开单] where [帐单号]='KDB'")).toInt(), 3);
    EXPECT_EQ(one(S("select count(*) from [顾客消费] where [帐单号]='KDB'")).toInt(), 2);
    EXPECT_EQ(text(S("select [帐单号] from [员工提成] where [标记编号]=:id"), {{S("id"), a}}), S("KDB"));
    // No line has the number 999, so this commission belongs to no line being merged. Matching by
    // bill number and court would have renumbered it too.
    EXPECT_EQ(text(S("select [帐单号] from [员工提成] where [标记编号]=999")), S("KDA"));
    // A merge shares the number but keeps one open-bill row and one total for each court.
    EXPECT_EQ(billTotal(S("A01")), 100000);
    EXPECT_EQ(billTotal(S("C01")), 30000);

    db().exec(S("delete from [合并区2]"));
    db().exec(S("insert into [合并区2] values ('KDB','A01','')"));
    // Z99 is neither in the merge area nor does it have an open bill, so there is no number to
    // merge under.
    EXPECT_THROW(MergeBills(db(), S("Z99")), Refusal);
}

TEST_F(MovesTest, AFailedMergeChangesNoBillNumber)
{
    openBill(S("KDA"), S("A01"));
    openBill(S("KDB"), S("B01"));
    openBill(S("KDC"), S("C01"));
    FillMergeLeft(db());
    MoveToMergeArea(db(), S("KDA"), S("A01"));
    MoveToMergeArea(db(), S("KDB"), S("B01"));
    MoveToMergeArea(db(), S("KDC"), S("C01"));
    // The trigger aborts just the update of C01, so A01 may already have been renumbered by then.
    db().exec(
        S("create trigger f before update on [顾客开单] when old.[场地号]='C01' begin select raise(abort,'no'); end"));
    EXPECT_THROW(MergeBills(db(), S("B01")), DbError);
    // The one KDB row is B01's own; a second would mean that A01's change had survived the
    // failure.
    EXPECT_EQ(one(S("select count(*) from [顾客开单] where [帐单号]='KDB'")).toInt(), 1);
}

TEST_F(MovesTest, CourtChangeMovesTheBillAndTheStates)
{
    openBill(S("KD1"), S("A01"));
    court(S("A05"), S("可供"));
    court(S("A06"), S("停用"));
    courtFee(S("KD1"), S("A01"), S("20"));
    const qint64 id = line(S("KD1"), S("A01"), S("陪打"), S("10"), 1, S("小王"));
    commission(id, S("KD1"), S("A01"), 1);
    commission(999, S("KD0"), S("A01"), 1);   // checked out earlier on A01
    // A01 is occupied and A06 out of service, which leaves A05.
    EXPECT_EQ(FreeCourts(db()), QStringList{S("A05")});
    EXPECT_EQ(CourtChangeRefusal(db(), S("A01"), S(""))->text, S("调整场地不能为空！"));
    EXPECT_EQ(CourtChangeRefusal(db(), S("A01"), S("A01"))->text, S("调整场地不能和原来场地相同！"));
    EXPECT_TRUE(CourtChangeRefusal(db(), S("A01"), S("A06")));
    EXPECT_FALSE(CourtChangeRefusal(db(), S("A01"), S("A05")));
    // A source court without an open bill gives false and no exception, so callers must look at
    // the result.
    EXPECT_FALSE(ChangeCourt(db(), S("A05"), S("A06")));

    ASSERT_TRUE(ChangeCourt(db(), S("A01"), S("A05")));
    EXPECT_EQ(text(S("select [场地号] from [顾客开单]")), S("A05"));
    // Both lines move, the court fee and the partner line.
    EXPECT_EQ(one(S("select count(*) from [顾客消费] where [场地号]='A05'")).toInt(), 2);
    EXPECT_EQ(text(S("select [场地号] from [员工提成] where [标记编号]=:id"), {{S("id"), id}}), S("A05"));
    // The earlier commission on A01 belongs to no line of this bill and must keep its court.
    EXPECT_EQ(text(S("select [场地号] from [员工提成] where [标记编号]=999")), S("A01"));
    EXPECT_EQ(CourtStateOf(db(), S("A01")), S("可供"));
    EXPECT_EQ(CourtStateOf(db(), S("A05")), S("占用"));
    EXPECT_EQ(text(S("select [计费方式] from [顾客消费] where [消费项目]='场租费'")), S("按小时"));

    // Installed after the successful change, which itself had to set A05 to 占用. Now the new court
    // cannot be occupied, and the bill and the old court's state must both be restored.
    db().exec(
        S("create trigger f before update on [包间信息] when new.[状态]='占用' begin select raise(abort,'no'); end"));
    court(S("A07"), S("可供"));
    EXPECT_THROW(ChangeCourt(db(), S("A05"), S("A07")), DbError);
    EXPECT_EQ(text(S("select [场地号] from [顾客开单]")), S("A05"));
    EXPECT_EQ(CourtStateOf(db(), S("A05")), S("占用"));
}

TEST_F(MovesTest, AmendmentAddsToTheDepositAndReplacesTheNote)
{
    openBill(S("KD1"), S("A01"), 1000000);
    const Registration reg = ReadRegistration(db(), S("A01"));
    ASSERT_TRUE(reg.found);
    // The deposit just read is passed along with the addition: 100.00 + 50.00 gives 150.00, stored
    // as 1500000. The note is replaced and trimmed.
    AmendRegistration(db(), S("A01"), reg.deposit, Money::fromYuan(50), S("  VIP "));
    EXPECT_EQ(one(S("select [押金金额] from [顾客开单]")).toLongLong(), 1500000);
    EXPECT_EQ(text(S("select [备注] from [顾客开单]")), S("VIP"));
}

TEST(CourtStateRules, ButtonsByShownState)
{
    const QString F = QStringLiteral("可供"), O = QStringLiteral("占用"), R = QStringLiteral("预订"),
                  X = QStringLiteral("停用");
    using B = StateButton;
    using A = StateAction;
    // One row for each pair of button and shown state, then two with no state, where nothing is
    // done. An occupied court is refused by every button but its own, so it cannot be freed from
    // here.
    struct Case {
        B b;
        QString s;
        A a;
    } cases[] = {
        {B::ToFree, F, A::Nothing},
        {B::ToFree, O, A::Refuse},
        {B::ToFree, R, A::Refuse},
        {B::ToFree, X, A::SetFree},
        {B::ToOccupied, F, A::OpenCourt},
        {B::ToOccupied, O, A::Nothing},
        {B::ToOccupied, R, A::OpenReserved},
        {B::ToOccupied, X, A::Refuse},
        {B::ToReserved, F, A::Reserve},
        {B::ToReserved, O, A::Refuse},
        {B::ToReserved, R, A::Nothing},
        {B::ToReserved, X, A::Refuse},
        {B::ToOutOfService, F, A::SetOutOfService},
        {B::ToOutOfService, O, A::Refuse},
        {B::ToOutOfService, R, A::Refuse},
        {B::ToOutOfService, X, A::Nothing},
        {B::ToFree, QString(), A::Nothing},
        {B::ToOutOfService, QString(), A::Nothing},
    };
    // The enums are compared as int so that a failure prints numbers, followed by the button and
    // the state of the row.
    for (const Case &c : cases)
        EXPECT_EQ(int(DecideStateAction(c.b, c.s)), int(c.a)) << int(c.b) << " " << c.s.toStdString();
}
