// The booking of a counter sale: the bill with the court "possp" and its
// lines, the "PK" numbers of the day, stock and sales totals, the member's
// spend, points and stored value read again inside the booking, the refusals
// that write nothing and a failure at the last statement that keeps nothing.
#include "checkout/poscheckout.h"
#include "countersalefixture.h"
#include "data/clock.h"
#include "data/dailynumber.h"
#include "data/notifier.h"
#include "data/session.h"
#include "frontdesk/billwriter.h"
#include "frontdesk/membercheck.h"
#include "goods/stock.h"

#include <QSignalSpy>

namespace {

class PosTest : public CounterSaleTest {
protected:
    CounterSaleResult book(bool byCard, const char *memberNo, const char *memberName, const char *tendered)
    {
        return BookCounterSale(db(), {byCard, S(memberNo), S(memberName), M(tendered)});
    }
    Quantity goods(const char *code, const char *column)
    {
        return Quantity::fromStored(
            one(S("select [%1] from [商品信息] where [项目编码]=:c").arg(S(column)), {{S("c"), S(code)}}));
    }
    qint64 goodsStockRows(const char *code)
    {
        return one(S("select count(*) from [商品库存] where [项目编码]=:c"), {{S("c"), S(code)}}).toLongLong();
    }
    // what a failed or refused booking must leave as it was
    struct Snapshot {
        qint64 bills, lines, numbers, saleLines, stockRows;
        QString goods, member;
        bool operator==(const Snapshot &) const = default;
    };
    Snapshot snapshot()
    {
        return {count(S("结帐单")),
                count(S("结帐清单")),
                count(S("销售单号")),
                count(S("临时销售单")),
                count(S("商品库存")),
                one(S("select group_concat([项目编码]||':'||coalesce([当前库存],'')||':'||coalesce([销售总数],''),'|') "
                      "from [商品信息]"))
                    .toString(),
                one(S("select group_concat([会员编号]||':'||[储值卡余额]||':'||[累计消费金额]||':'||[当前积分],'|') "
                      "from [会员信息]"))
                    .toString()};
    }
};

TEST_F(PosTest, AWalkInSaleIsBookedAsAPosspBillWithItsLinesAndStock)
{
    Session::setOperatorName(S("小王"));
    add("101", "2");
    add("102", "1", "0.5");
    QSignalSpy stock(&Notify(), &Notifier::stockChanged);
    QSignalSpy members(&Notify(), &Notifier::membersChanged);
    Clock::advance(300);
    const CounterSaleResult r = book(false, "普通宾客", "普通宾客", "10");
    EXPECT_EQ(r.billNo, S("PK202612210001"));
    EXPECT_EQ(r.total, M("5.12"));
    EXPECT_FALSE(r.hasMember);
    EXPECT_EQ(r.balance, Money());
    EXPECT_EQ(r.lines.size(), 2);
    EXPECT_EQ(stock.count(), 1);
    EXPECT_EQ(members.count(), 0);

    const CheckoutBillRow bill = ReadCheckoutBill(db(), r.billNo).value();
    EXPECT_EQ(bill.courtNo, S("possp"));
    EXPECT_EQ(bill.deposit, Money());
    EXPECT_EQ(bill.consumeAmount, M("5.12"));
    EXPECT_EQ(bill.discountAmount, Money());
    EXPECT_EQ(bill.paidAmount, M("5.12"));
    EXPECT_EQ(bill.signedOff, Money());
    EXPECT_EQ(bill.signer, S("*"));
    EXPECT_EQ(bill.payMethod, S("现金"));
    EXPECT_EQ(bill.cash, M("5.12"));
    EXPECT_EQ(bill.storedValue, Money());
    EXPECT_EQ(bill.voucher + bill.creditCard + bill.countCard, Money());
    EXPECT_EQ(bill.payTime, S("2026-12-21 10:05:00"));
    EXPECT_EQ(bill.enterTime, S("2026-12-21 10:05:00"));
    EXPECT_EQ(bill.cashier, S("小王"));
    EXPECT_EQ(bill.settlementState, S("已结帐"));
    EXPECT_EQ(bill.guestState, S("已离场"));
    EXPECT_EQ(bill.creditCardNo, S("*"));
    EXPECT_EQ(bill.memberNo, S("*"));
    EXPECT_EQ(bill.memberName, S("*"));
    EXPECT_EQ(bill.remark, S("*"));

    const QList<CheckoutBillLineRow> lines = ReadCheckoutBillLines(db(), r.billNo);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].itemCode, S("101"));
    EXPECT_EQ(lines[0].itemName, S("矿泉水"));
    EXPECT_EQ(lines[0].unitPrice, M("2.50"));
    EXPECT_EQ(lines[0].quantity, Q("2"));
    EXPECT_EQ(lines[0].dueAmount, M("5"));
    EXPECT_EQ(lines[1].discountRate, *Rate::parse(S("0.5")));
    EXPECT_EQ(lines[1].dueAmount, M("0.12"));
    for (const CheckoutBillLineRow &l : lines) {
        EXPECT_EQ(l.courtNo, S("possp"));
        EXPECT_EQ(l.consumeTime, S("2026-12-21 10:05:00"));
        EXPECT_EQ(l.endTime, S("2026-12-21 10:05:00"));
        EXPECT_EQ(l.enteredBy, S("小王"));
        EXPECT_EQ(l.partnerName, S("*"));
    }
    // a tracked item leaves stock, also a "主仓库" row it did not have; an
    // untracked one only counts as sold
    EXPECT_EQ(goods("101", "当前库存"), Q("-2"));
    EXPECT_EQ(goods("101", "销售总数"), Q("2"));
    EXPECT_EQ(WarehouseStock(db(), S("101"), kMainWarehouse), Q("-2"));
    EXPECT_EQ(goods("102", "当前库存"), Q("0"));
    EXPECT_EQ(goods("102", "销售总数"), Q("1"));
    EXPECT_EQ(goodsStockRows("102"), 0);
    EXPECT_EQ(one(S("select [开单日期]||' '||[单据号] from [销售单号]")).toString(), S("2026-12-21 PK202612210001"));
    // the lines wait for the counter sale to empty them
    EXPECT_EQ(count(S("临时销售单")), 2);
}

TEST_F(PosTest, AStoredValueMemberSaleChargesTheCardAndAddsSpendAndPoints)
{
    pointsPer("10");
    member("S001", "储值卡", "金卡", "120.5");
    add("103", "11.875");   // 95
    QSignalSpy members(&Notify(), &Notifier::membersChanged);
    const CounterSaleResult r = book(true, " S001 ", "会员S001(储值卡)", "95");
    EXPECT_TRUE(r.hasMember);
    EXPECT_EQ(r.total, M("95"));
    EXPECT_EQ(r.balance, M("25.5"));
    EXPECT_EQ(r.phone, S("13900000000"));
    ASSERT_EQ(members.count(), 1);
    EXPECT_EQ(members.at(0).at(0).toString(), S("S001"));

    const CheckoutBillRow bill = ReadCheckoutBill(db(), r.billNo).value();
    EXPECT_EQ(bill.payMethod, S("储值卡"));
    EXPECT_EQ(bill.cash, Money());
    EXPECT_EQ(bill.storedValue, M("95"));
    EXPECT_EQ(bill.paidAmount, Money());   // the card's spending is no new takings
    EXPECT_EQ(bill.consumeAmount, M("95"));
    EXPECT_EQ(bill.memberNo, S("S001"));
    EXPECT_EQ(bill.memberName, S("会员S001(储值卡)"));

    const Member m = FindMember(db(), S("S001")).value();
    EXPECT_EQ(m.balance, M("25.5"));
    EXPECT_EQ(m.totalConsumed, M("95"));
    EXPECT_EQ(m.points, 7 + 9);
}

TEST_F(PosTest, MembersPayingInCashKeepTheirCard)
{
    pointsPer("10");
    member("D001", "折扣卡", "银卡", "0", [](MemberInput &in) { in.earnPoints = false; });
    countCard();
    struct Case {
        const char *no, *name;
        qint64 points;
    } cases[] = {{"D001", "会员D001(折扣卡)", 7}, {"C001", "会员C001(十次卡)", 8}};
    const RowSet usesBefore = CountCardBalances(db(), S("C001"));
    ASSERT_EQ(usesBefore.size(), 1);
    for (const Case &c : cases) {
        ClearSaleLines(db());
        add("101", "6");   // 15
        const Member before = FindMember(db(), S(c.no)).value();
        const CounterSaleResult r = book(false, c.no, c.name, "20");
        const CheckoutBillRow bill = ReadCheckoutBill(db(), r.billNo).value();
        EXPECT_EQ(bill.payMethod, S("现金")) << c.no;
        EXPECT_EQ(bill.cash, M("15"));
        EXPECT_EQ(bill.storedValue, Money());
        const Member after = FindMember(db(), S(c.no)).value();
        EXPECT_EQ(after.balance, before.balance) << c.no;
        EXPECT_EQ(after.totalConsumed, M("15"));
        EXPECT_EQ(after.points, c.points) << c.no;
    }
    // the count card's uses per item are not touched
    EXPECT_EQ(CountCardBalances(db(), S("C001")).rows, usesBefore.rows);
    // the level's daily limit of one use does not hold at the counter
    EXPECT_EQ(CheckMemberAtCounter(db(), S("D001"), Clock::today()).outcome, CounterMemberOutcome::Accepted);
}

TEST_F(PosTest, NumbersCountPerDayFromOne)
{
    add("102", "1");
    EXPECT_EQ(book(false, "", "普通宾客", "1").billNo, S("PK202612210001"));
    EXPECT_EQ(PeekDailyNumber(db(), DailySeries::Sale, Clock::today()), S("PK202612210002"));
    EXPECT_EQ(book(false, "", "普通宾客", "1").billNo, S("PK202612210002"));
    // booked after midnight: the new day's first number
    Clock::setFixed(QDateTime(QDate(2026, 12, 22), QTime(0, 0, 5)));
    const CounterSaleResult r = book(false, "", "普通宾客", "1");
    EXPECT_EQ(r.billNo, S("PK202612220001"));
    EXPECT_EQ(r.time, S("2026-12-22 00:00:05"));
    // the court checkout's "ZD" numbers are a series of their own
    EXPECT_EQ(count(S("结帐单号")), 0);
}

TEST_F(PosTest, RefusedBookingsWriteNothing)
{
    member("S002", "储值卡", "金卡", "30");
    add("101", "6");   // 15
    const Snapshot before = snapshot();
    const struct {
        bool byCard;
        const char *tendered;
        const char *message;
    } cases[] = {
        {false, "14.99", "支付金额不足！"},
        {false, "-20", "支付金额不足！"},
    };
    for (const auto &c : cases) {
        try {
            book(c.byCard, "S002", "会员S002(储值卡)", c.tendered);
            ADD_FAILURE() << "booked " << c.tendered;
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, S(c.message));
            EXPECT_EQ(r.field, int(PosTenderedField));
        }
        EXPECT_EQ(snapshot(), before);
    }

    // another booking lowered the balance after the member was entered: the
    // balance read inside the booking decides
    const CounterMemberCheck entered = CheckMemberAtCounter(db(), S("S002"), Clock::today());
    EXPECT_EQ(entered.member.valueText, S("30"));
    ClearSaleLines(db());
    add("101", "8");   // 20
    book(true, "S002", "会员S002(储值卡)", "20");
    ClearSaleLines(db());
    add("101", "6");   // 15 against the 10 left
    const Snapshot afterFirst = snapshot();
    QSignalSpy stock(&Notify(), &Notifier::stockChanged);
    try {
        book(true, "S002", "会员S002(储值卡)", "15");
        ADD_FAILURE() << "booked beyond the balance";
    } catch (const Refusal &r) {
        EXPECT_EQ(r.text, S("储值卡余额不足！"));
        EXPECT_EQ(r.icon, MsgIcon::Exclamation);
    }
    EXPECT_EQ(snapshot(), afterFirst);
    EXPECT_EQ(stock.count(), 0);
    EXPECT_FALSE(db().inTransaction());

    // no line, nothing to book
    ClearSaleLines(db());
    EXPECT_THROW(book(false, "", "普通宾客", "0"), SilentAbort);

    // the day's numbers are used up: refused before anything is written (the
    // counter row as 9999 earlier sales leave it)
    add("102", "1");
    db().exec(S("insert into [销售单号] ([开单日期],[单据号]) values ('2026-12-21','PK202612219999')"));
    const Snapshot full = snapshot();
    try {
        book(false, "", "普通宾客", "1");
        ADD_FAILURE() << "a 10000th number";
    } catch (const Refusal &r) {
        EXPECT_EQ(r.text, kDailyNumberExhausted);
    }
    EXPECT_EQ(snapshot(), full);
}

TEST_F(PosTest, AFailureAtTheLastStatementKeepsNothing)
{
    member("S001", "储值卡", "金卡", "100");
    const struct {
        const char *name;
        bool byCard;
        const char *memberNo;
        const char *trigger;
    } cases[] = {
        // a walk-in sale ends with the last line's stock
        {"walk-in", false, "",
         "create trigger refuse before insert on [商品库存] when new.[项目编码]='103' "
         "begin select raise(abort, 'refused'); end"},
        // a card sale ends with the charge of the card
        {"card", true, "S001",
         "create trigger refuse before update of [储值卡余额] on [会员信息] "
         "begin select raise(abort, 'refused'); end"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ClearSaleLines(db());
        add("101", "2");
        add("103", "1");
        db().exec(S(c.trigger));
        const Snapshot before = snapshot();
        QSignalSpy stock(&Notify(), &Notifier::stockChanged);
        EXPECT_THROW(book(c.byCard, c.memberNo, "会员S001(储值卡)", "13"), DbError);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(stock.count(), 0);
        EXPECT_FALSE(db().inTransaction());
        db().exec(S("drop trigger refuse"));
    }
    // booked again once the fault is gone, with the number it would have had
    EXPECT_EQ(book(true, "S001", "会员S001(储值卡)", "13").billNo, S("PK202612210001"));
}

}
