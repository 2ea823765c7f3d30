#pragma once
// Income and expense entries and their item types, stored through the
// finance rules.
#include "data/clock.h"
#include "finance/incomeexpense.h"
#include "members/recharge.h"
#include "fixture.h"
#include "members/memberfixture.h"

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

} // namespace TestFinance
