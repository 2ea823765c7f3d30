#pragma once
// The combined payment, the count-card lines and the on-account settlement
// through the rules: members (count-card ones recharged through the count
// recharge), a court opened and prepared by the pre-bill, tenders as the
// combined window fills them, and the tables a booking writes as a snapshot.
#include "checkedoutbills.h"
#include "checkout/checkoutbooking.h"
#include "checkout/combinedpayment.h"
#include "checkout/countcardlines.h"
#include "checkout/prebill.h"
#include "checkout/worktables.h"
#include "data/session.h"
#include "frontdesk/billwriter.h"
#include "members/countrecharge.h"
#include "members/memberfixture.h"

namespace CombinedSetup {

inline QString S(const char *s) { return QString::fromUtf8(s); }
inline const QDateTime kAt(QDate(2026, 12, 21), QTime(11, 0, 0));

class CombinedTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Clock::setFixed(kAt);
        Session::setOperatorName(S("超级用户"));
    }

    void member(const QString &no, const QString &cardType, Money balance = Money())
    {
        MemberInput in = TestMembers::bare(no, S("会员") + no);
        in.cardType = cardType;
        in.state = S("可用");
        TestMembers::add(db(), in);
        if (!balance.isZero())
            TestMembers::setBalance(db(), no, balance);
    }
    // a count-card type "十次卡" over the items (each use per unit), a member
    // of it recharged with `units` units of 100 yuan
    void countMember(const QString &no, const QStringList &codes, qint64 units)
    {
        if (CountCardOpeningOf(db(), S("十次卡")).cardTypeNo.isEmpty()) {
            ClearCountCardWork(db());
            for (const QString &code : codes)
                AddCountCardWorkItem(db(), code, S("项目") + code, 10, 1);
            SaveCountCardType(db(), {S("T1"), S("十次卡"), Money::fromYuan(100)}, true);
        }
        member(no, S("十次卡"));
        if (units > 0)
            BookCountCardRecharge(db(), {no, Money::fromYuan(100 * units)});
    }
    qint64 usesLeft(const QString &no, const QString &code) { return CountUsesLeft(db(), no, code); }
    Money balance(const QString &no) { return FindMember(db(), no).value().balance; }

    // opens the court with the lines and prepares its checkout (passwords taken as confirmed)
    PreparedCheckout open(const CheckedOutBills::Checkout &c)
    {
        CheckedOutBills::OpenWithLines(db(), c);
        return PrepareCheckout(db(), c.courtNo, CheckoutVariant::WholeBill,
                               [](const QString &, const QString &) { return true; });
    }
    static CheckedOutBills::Checkout bill(const QString &court, const char *deposit, const char *fee,
                                          QList<CheckedOutBills::GoodsLine> goods = {}, const QString &memberNo = {})
    {
        CheckedOutBills::Checkout c;
        c.courtNo = court;
        c.deposit = Y(deposit);
        c.courtFee = Y(fee);
        c.goods = goods;
        c.memberNo = memberNo;
        c.at = kAt;
        return c;
    }

    // the tables a combined booking writes, to compare before and after
    QString snapshot()
    {
        QStringList parts;
        for (const char *sql :
             {"select count(*) from [结帐清单]", "select count(*) from [结帐单号]",
              "select group_concat([帐单号]||':'||[结帐状态]||':'||[现金]||':'||[代金券]||':'||[信用卡]||':'||[计次卡]"
              "||':'||[收款方式]||':'||[收款时间]) from [结帐单]",
              "select count(*) from [顾客开单]", "select count(*) from [顾客消费]",
              "select group_concat([场地编号]||[状态]) from [包间信息]",
              "select group_concat([会员编号]||':'||[储值卡余额]||':'||[累计消费金额]||':'||coalesce([当前积分],'')) "
              "from [会员信息]",
              "select group_concat([会员编号]||[项目编号]||':'||[当前可用次数]) from [会员计次信息]"})
            parts << one(S(sql)).toString();
        return parts.join(S(" | "));
    }
};

// a tender as the window leaves it: the boxes ticked with the amounts typed
inline CombinedTender tender(const char *cash, const char *voucher = "0", const char *credit = "0",
                             const char *stored = "0", const char *countCard = "0")
{
    CombinedTender t;
    t.cash = Y(cash);
    t.voucher = Y(voucher);
    t.creditCard = Y(credit);
    t.storedValue = Y(stored);
    t.countCard = Y(countCard);
    t.cashTicked = !t.cash.isZero();
    t.voucherTicked = !t.voucher.isZero();
    t.creditCardTicked = !t.creditCard.isZero();
    t.storedValueTicked = !t.storedValue.isZero();
    return t;
}

}   // namespace CombinedSetup
