#pragma once
// Income and expense entries and their item types, stored through the
// finance rules.
#include "checkout/checkedoutbills.h"
#include "checkout/checkoutbooking.h"
#include "data/clock.h"
#include "finance/incomeexpense.h"
#include "fixture.h"
#include "members/memberfixture.h"
#include "members/recharge.h"
#include "settings/goods.h"

namespace TestFinance {

inline QString S(const char *text) { return QString::fromUtf8(text); }

// An entry of the kind on the day, the amount as typed in the dialog.
inline void entry(Database &db, FinanceKind kind, const char *date, const char *item, const char *amount,
                  const char *handledBy = "超级用户", const char *remark = "")
{
    SaveFinanceEntry(db, {kind, S(date), S(item), Y(amount), S(handledBy), S(remark)});
}
inline void income(Database &db, const char *date, const char *item, const char *amount)
{
    entry(db, FinanceKind::Income, date, item, amount);
}
inline void expense(Database &db, const char *date, const char *item, const char *amount)
{
    entry(db, FinanceKind::Expense, date, item, amount);
}

// A stored-value member with a recharge bill of `paid` booked at `time`.
inline void rechargeAt(Database &db, const QString &memberNo, const char *time, const char *paid)
{
    if (!FindMember(db, memberNo))
        TestMembers::add(db, TestMembers::bare(memberNo, S("会员") + memberNo));
    const QDateTime was = Clock::now();
    Clock::setFixed(QDateTime::fromString(S(time), S("yyyy-MM-dd HH:mm:ss")));
    BookStoredValueRecharge(db, {memberNo, Y(paid), Y(paid)});
    Clock::setFixed(was);
}

// A goods item sold on bills, with its unit cost; not stock-tracked.
inline void goodsItem(Database &db, const char *code, const char *name, const char *unitCost)
{
    Goods::ItemInput in;
    in.code = S(code);
    in.name = S(name);
    in.unit = S("个");
    in.unitCost = Y(unitCost);
    in.category = S("基础类");
    in.billingMode = Goods::kPresetPrice;
    in.unitPrice = Y("1");
    Goods::SaveItem(db, !Goods::Item(db, S(code)).has_value(), in);
}

// A court checkout booked through the checkout rules at `at`, with a court
// fee and goods lines (code, quantity at 1 yuan each); its bill number.
inline QString billAt(Database &db, const char *at, CheckoutState state, const char *courtFee,
                      const QList<QPair<const char *, const char *>> &goods = {}, const QString &memberNo = {})
{
    CheckedOutBills::Checkout c;
    c.at = QDateTime::fromString(S(at), S("yyyy-MM-dd HH:mm:ss"));
    c.courtFee = Y(courtFee);
    c.state = state;
    c.memberNo = memberNo;
    for (const auto &[code, quantity] : goods) {
        const auto item = Goods::Item(db, S(code));
        c.goods.push_back({S(code), item ? item->text(S("项目名称")) : S(code), Y("1"), *Quantity::parse(S(quantity))});
    }
    const QDateTime was = Clock::now();
    const QString billNo = CheckedOutBills::Book(db, c).result.billNo;
    Clock::setFixed(was);
    return billNo;
}

// A discount-card member who may leave bills on account.
inline void onAccountMember(Database &db, const QString &no)
{
    MemberInput in = TestMembers::bare(no, S("会员") + no);
    in.cardType = S("折扣卡");
    TestMembers::add(db, in);
}

// Settles a bill left on account, paid in cash at `at`, as the on-account
// window books it.
inline void settleAt(Database &db, const QString &billNo, const char *at, const char *due, const QString &memberNo)
{
    const QDateTime was = Clock::now();
    Clock::setFixed(QDateTime::fromString(S(at), S("yyyy-MM-dd HH:mm:ss")));
    PreparedCheckout s;
    s.settleOnAccount = true;
    s.checkoutNo = billNo;
    s.courtNo = S("A1");
    s.member = true;
    s.memberNo = memberNo;
    s.memberName = S("会员") + memberNo;
    s.cardType = S("折扣卡");
    s.gross = s.dueLinesTotal = s.amountDue = s.amountDueUnrounded = Y(due);
    CashierChoice choice;
    choice.tendered = s.amountDue;
    BookCheckout(db, s, choice);
    Clock::setFixed(was);
}

}   // namespace TestFinance
