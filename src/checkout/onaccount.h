#pragma once
// Bills left on account (结帐单 rows in the state "挂帐"): the list with the
// lines of each, the keyword filter of the window, the figures of the printed
// list, and the preparation of a later settlement. Preparing writes nothing
// but the two work tables: 临时结帐单 is rebuilt from the stored lines (no
// second discount, no rounding) and, for a count-card member, 临时计次结帐单
// from those. The settlement itself is the checkout booking's, which updates
// the one stored row while it is still "挂帐".
#include "checkout/preparedcheckout.h"
#include "data/database.h"

inline const QString kOnAccountState = QStringLiteral("挂帐");
inline const QString kSettleOnAccountCaption = QStringLiteral("挂帐单结帐");

// The list as the grid shows it, ordered by the time each bill was put on
// account: 会员编号, 会员姓名, 帐单号, 场地号, 已收押金, 消费金额, 优惠金额,
// 实收金额, 挂帐日期, 结算状态.
RowSet OnAccountBills(Database &db);

// The bills whose member number or member name contains the typed text
// (literally, trimmed, without regard to case); all of them for an empty text.
RowSet FilterOnAccountBills(const RowSet &bills, const QString &typed);

// Every stored line of the bill, in table order; none for an empty number.
RowSet OnAccountBillLines(Database &db, const QString &billNo);

// The summary of the printed list.
struct OnAccountTotals {
    int count = 0;
    Money deposit;
    Money consumeAmount;
    Money discountAmount;
    Money paidAmount;
};
OnAccountTotals OnAccountTotalsOf(const RowSet &bills);

// Prepares the settlement of the bill: the prepared checkout the cashier
// window shows in settle-on-account mode (amount due = consumption − deposit
// − discount), its lines in 临时结帐单, and for a member whose card is
// neither a discount nor a stored-value card (or who is no longer on file)
// the covered lines in 临时计次结帐单 (countCardOffered). Refused with
// kNoLongerOnAccount when the bill is not on account.
PreparedCheckout PrepareOnAccountSettlement(Database &db, const QString &billNo);
