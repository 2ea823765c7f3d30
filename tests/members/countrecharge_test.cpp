// The count-card recharge booking: units bought at the type's opening amount,
// each item's uses per unit added to the member's count balances and to the
// card's total, both logs and the recharge bill with its "ZD" number; a
// payment that buys nothing is refused; all or nothing.
#include "data/errors.h"
#include "data/notifier.h"
#include "data/session.h"
#include "memberfixture.h"
#include "members/countrecharge.h"
#include "members/recharge.h"

#include <QSignalSpy>

namespace {

// Sets up one card type and one member, and gives the tests short readers for the balances and for
// everything a booking writes.
class CountRechargeTest : public MemberTest {
protected:
    void SetUp() override
    {
        MemberTest::SetUp();
        level(S("金卡"), S("0"));
        // opening 100; item A gives 2 uses per unit, B 5
        type(S("K1"), S("十次卡"), S("100"), {{"A", 2}, {"B", 5}}, true);
        // The member gets a count row for each item the type has at this moment; items added to
        // the type later get none.
        addMember(S("C001"), S("十次卡"));
        // The operator's name ends up in both logs and on the bill, so it is set before any
        // booking.
        Session::setOperatorName(S("小李"));
    }
    // Builds the type the way the work table requires: empty it, load the stored items when the
    // type exists, add the new ones, then save. Loading first is what keeps A and B when a later
    // call adds only C.
    void type(const QString &no, const QString &name, const QString &opening,
              const QList<QPair<const char *, int>> &items, bool isNew)
    {
        ClearCountCardWork(db());
        if (!isNew)
            LoadCountCardWork(db(), no);
        for (const auto &item : items)
            AddCountCardWorkItem(db(), S(item.first), S("项目") + S(item.first), 10, item.second);
        SaveCountCardType(db(), {no, name, *Money::parse(opening)}, isNew);
    }
    // item code -> "uses left/last recharge", in table order
    QString uses(const QString &no)
    {
        return one(S("select group_concat([项目编号]||'='||[当前可用次数]||'/'||[最后一次充值次数]) from "
                     "(select * from [会员计次信息] where [会员编号]=:n order by rowid)"),
                   {{S("n"), no}})
            .toString();
    }
    Money balance(const QString &no) { return FindMember(db(), no).value().balance; }
    // A snapshot of what a booking touches: the row counts of both logs, the bills and the bill
    // numbers, then all balances and count rows. Equal snapshots before and after mean nothing was
    // written.
    QList<QVariant> written()
    {
        return {count(S("会员充值")),
                count(S("会员计次充值")),
                count(S("结帐单")),
                count(S("结帐单号")),
                one(S("select group_concat([储值卡余额]) from [会员信息]")),
                one(S("select group_concat([当前可用次数]||'/'||[最后一次充值次数]) from [会员计次信息]"))};
    }
};
}

TEST_F(CountRechargeTest, ThreeHundredThenTwoHundredFiftyBuyThreeUnitsThenTwo)
{
    QSignalSpy members(&Notify(), &Notifier::membersChanged);
    // 300 at 100 per unit buys 3 units: A gains 3 x 2 = 6 and B 3 x 5 = 15, together 21. The
    // number typed in lower case finds C001, and the result, the logs and the signal carry the
    // stored spelling.
    const CountRechargeResult first = BookCountCardRecharge(db(), {S("c001"), Y("300"), kCountPayCash});
    EXPECT_EQ(first.billNo, S("ZD202612210001"));
    EXPECT_EQ(first.units, 3);
    EXPECT_EQ(first.usesAdded, 21);
    EXPECT_EQ(first.memberName, S("会员C001"));
    EXPECT_EQ(first.cardType, S("十次卡"));
    EXPECT_EQ(first.phone, S("13900000000"));
    EXPECT_EQ(uses(S("C001")), S("A=6/6,B=15/15"));
    // For a count card the balance holds uses, not money: the sum over all items.
    EXPECT_EQ(balance(S("C001")), Y("21"));
    EXPECT_EQ(members.count(), 1);
    EXPECT_EQ(members.at(0).at(0).toString(), S("C001"));

    // the fraction of a unit is dropped but the whole amount is booked
    const CountRechargeResult second = BookCountCardRecharge(db(), {S("C001"), Y("250"), kCountPayCard});
    EXPECT_EQ(second.billNo, S("ZD202612210002"));
    EXPECT_EQ(second.units, 2);
    EXPECT_EQ(second.usesAdded, 14);
    // 250 / 100 gives 2 whole units, so A goes from 6 to 10 and B from 15 to 25. The figure after
    // the slash is replaced by this recharge's uses, not added to.
    EXPECT_EQ(uses(S("C001")), S("A=10/4,B=25/10"));
    EXPECT_EQ(balance(S("C001")), Y("35"));

    // Amounts are stored in ten-thousandths, so 300 reads 3000000. The count column holds the
    // units bought, 3 and 2, not the uses gained.
    EXPECT_EQ(one(S("select group_concat([会员编号]||'|'||[会员姓名]||'|'||[本次开卡次数]||'|'||[本次充值金额]||'|'||"
                    "[充值员工]||'|'||[充值时间],';') from (select * from [会员计次充值] order by rowid)"))
                  .toString(),
              S("C001|会员C001|3|3000000|小李|2026-12-21 10:00:00;C001|会员C001|2|2500000|小李|2026-12-21 10:00:00"));
    EXPECT_EQ(one(S("select group_concat([会员编号]||'|'||[会员姓名]||'|'||[充值时间]||'|'||[本次充值金额]||'|'||"
                    "[折兑后金额]||'|'||[收款人],';') from (select * from [会员充值] order by rowid)"))
                  .toString(),
              S("C001|会员C001|2026-12-21 10:00:00|3000000|3000000|小李;"
                "C001|会员C001|2026-12-21 10:00:00|2500000|2500000|小李"));

    // cash goes in the cash column; a bank card is booked as credit card money
    struct Col {
        // The expected text of one bill column, first for the bill paid in cash, then for the one
        // paid by bank card.
        const char *column, *cash, *card;
    };
    const Col cols[] = {
        {"帐单号", "ZD202612210001", "ZD202612210002"},
        {"场地号", "*", "*"},
        {"押金", "0", "0"},
        {"消费金额", "3000000", "2500000"},
        {"优惠金额", "0", "0"},
        {"实收金额", "3000000", "2500000"},
        {"签单/抹零", "0", "0"},
        {"收款方式", "现金", "信用卡"},
        {"现金", "3000000", "0"},
        {"储值卡", "0", "0"},
        {"代金券", "0", "0"},
        {"信用卡", "0", "2500000"},
        {"计次卡", "0", "0"},
        {"收款时间", "2026-12-21 10:00:00", "2026-12-21 10:00:00"},
        {"收款人", "小李", "小李"},
        {"结帐状态", "充值卡充值", "充值卡充值"},
        {"当前状态", "已离场", "已离场"},
        {"会员编号", "C001", "C001"},
        {"会员姓名", "会员C001", "会员C001"},
    };
    // Sorting by bill number puts the cash bill in row 0 and the card bill in row 1.
    const RowSet bills = db().query(S("select * from [结帐单] order by [帐单号]"));
    ASSERT_EQ(bills.size(), 2);
    for (const Col &c : cols) {
        EXPECT_EQ(bills.text(0, S(c.column)), S(c.cash)) << c.column;
        EXPECT_EQ(bills.text(1, S(c.column)), S(c.card)) << c.column;
    }
    // A recharge writes the bill alone, with no item lines.
    EXPECT_EQ(count(S("结帐清单")), 0);
    EXPECT_EQ(one(S("select group_concat([单据号]) from [结帐单号]")).toString(), S("ZD202612210001,ZD202612210002"));
}

TEST_F(CountRechargeTest, OnlyTheTypesCurrentItemsGainAndOnlyRowsTheMemberHas)
{
    // C after the member was added: the member has no row for it; B's uses per
    // unit changed to 1 count from now
    type(S("K1"), S("十次卡"), S("100"), {{"C", 7}}, false);
    db().exec(S("update [计次卡信息] set [刷卡次数]=1 where [项目编号]='B'"));
    addMember(S("C002"), S("十次卡"));
    const CountRechargeResult r = BookCountCardRecharge(db(), {S("C001"), Y("100"), kCountPayCash});
    // One unit gives 2 uses of A and, at the changed rate, 1 of B. The 7 uses of C are not
    // counted, as C001 has no row for it.
    EXPECT_EQ(r.usesAdded, 3);
    EXPECT_EQ(uses(S("C001")), S("A=2/2,B=1/1"));
    EXPECT_EQ(balance(S("C001")), Y("3"));
    EXPECT_EQ(uses(S("C002")), S("A=0/0,B=0/0,C=0/0"));   // another member's rows stay
    EXPECT_EQ(balance(S("C002")), Y("0"));
}

TEST_F(CountRechargeTest, ARechargeThatBuysNothingOrFailsWritesNothing)
{
    // This good booking sets the state each case must leave untouched: A=2/2, B=5/5, balance 7 and
    // bill number 0001 used.
    BookCountCardRecharge(db(), {S("C001"), Y("100"), kCountPayCash});
    // With an opening amount of -100, a payment of -300 would divide into 3 units, so the sign has
    // to be checked, not just the quotient.
    type(S("K2"), S("负卡"), S("-100"), {{"A", 2}}, true);
    addMember(S("C003"), S("负卡"));
    addMember(S("C004"), S("十次卡"));
    DeleteCountCardType(db(), S("K1"));   // C004's type is gone; C001's refusal below runs before
    type(S("K1"), S("十次卡"), S("100"), {{"A", 2}, {"B", 5}}, true);
    db().exec(S("update [会员信息] set [会员卡类型]='旧卡' where [会员编号]='C004'"));
    // setup and teardown are SQL run around the case, empty for none. A null refusal means that a
    // DbError is expected instead of a Refusal.
    struct Case {
        const char *name, *memberNo, *paid, *setup, *teardown, *refusal;
        int field;
    };
    const int none = Refusal::kNoField, amount = CountRechargeAmountField;
    const Case cases[] = {
        {"nothing paid", "C001", "0", "", "", "充值金额不能为零！", amount},
        {"no such member", "C404", "300", "", "", "没有此会员，请查看会员输入是否有误！", none},
        {"one cent below the opening amount", "C001", "99.99", "", "", "充值金额不能低于单次最低充值金额！", amount},
        {"a negative amount", "C001", "-300", "", "", "充值金额不能低于单次最低充值金额！", amount},
        {"an opening amount not above 0", "C003", "-300", "", "", "充值金额不能低于单次最低充值金额！", amount},
        {"a card type no longer stored", "C004", "300", "", "", "充值金额不能低于单次最低充值金额！", amount},
        {"the day's numbers are used up", "C001", "300",
         "insert into [结帐单号] ([开单日期],[单据号]) values ('2026-12-21','ZD202612219999')",
         "delete from [结帐单号] where [单据号]='ZD202612219999'", "今天的单号已超过9999，不能再开单！", none},
        {"the bill row, the last statement, fails", "C001", "300",
         "create trigger fail_bill before insert on [结帐单] begin select raise(abort, 'disk full'); end",
         "drop trigger fail_bill", nullptr, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The setup runs before the snapshot, so its own rows do not count as a change.
        if (*c.setup)
            db().exec(S(c.setup));
        const QList<QVariant> before = written();
        QSignalSpy members(&Notify(), &Notifier::membersChanged);
        try {
            BookCountCardRecharge(db(), {S(c.memberNo), Y(c.paid), kCountPayCard});
            ADD_FAILURE() << "booked";
        } catch (const Refusal &e) {
            // Stops here when a refusal comes where a database error was due, before the null text
            // is used.
            ASSERT_TRUE(c.refusal) << e.text.toStdString();
            EXPECT_EQ(e.text, S(c.refusal));
            EXPECT_EQ(e.field, c.field);
        } catch (const DbError &) {
            EXPECT_FALSE(c.refusal);
        }
        EXPECT_EQ(written(), before);
        EXPECT_EQ(uses(S("C001")), S("A=2/2,B=5/5"));
        EXPECT_EQ(balance(S("C001")), Y("7"));
        // A booking that was refused or rolled back must not tell other windows that members
        // changed.
        EXPECT_EQ(members.count(), 0);
        // Undone at once, or the used-up numbers or the trigger would make the following bookings
        // fail too.
        if (*c.teardown)
            db().exec(S(c.teardown));
    }
    // The failed attempts used up no number: after 0001 the next bill is 0002.
    EXPECT_EQ(BookCountCardRecharge(db(), {S("C001"), Y("100"), kCountPayCash}).billNo, S("ZD202612210002"));
}
