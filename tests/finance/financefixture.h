#pragma once
// Income and expense entries and their item types, stored through the
// finance rules.
#include "data/clock.h"
#include "finance/incomeexpense.h"
#include "fixture.h"

namespace TestFinance {

inline QString S(const char *text) { return QString::fromUtf8(text); }
inline Money Y(const char *yuan) { return Money::parse(QString::fromUtf8(yuan)).value(); }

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

} // namespace TestFinance
