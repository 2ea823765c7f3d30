#pragma once
// The commission query "陪练提成查询": what each sparring partner earned from
// the commission ledger ("员工提成") in a period, rolled up into the work
// tables "员工提成汇总" (one row per partner) and "员工提成明细" (the services
// of one partner).
#include "data/database.h"
#include "data/decimal.h"
#include "data/keyedrows.h"
#include "data/period.h"

namespace Queries {

inline const QString kFixedKindText = QStringLiteral("按金额提成");
inline const QString kRateKindText = QStringLiteral("按比例提成");

// The terms of one ledger row, exact.
struct CommissionTerms {
    Money unitAmount;   // 消费金额: the unit price of the service line
    Quantity quantity;
    Rate discountRate;
    Rate commissionRate;   // a rate, or for kind 1 an amount per unit
    qint64 kind = 1;       // 1: fixed amount per unit; any other value: a rate
};

// The commission of one row, rounded to cents half to even: kind 1 is
// quantity x rate, any other kind amount x quantity x discount x rate.
Money CommissionOf(const CommissionTerms &t);
// amount x quantity x discount rounded to cents half to even (消费总额).
Money ConsumeTotalOf(const CommissionTerms &t);
// A running total with one more row added and rounded to cents again, the
// exact sum of both rounded once: at an exact half cent the result follows
// the total's own cents, so a total can differ by a cent from the sum of the
// rows' own commissions.
Money AddCommission(Money total, const CommissionTerms &t);

// Rebuilds "员工提成汇总" for the ledger rows whose service time lies in the
// period (both ends included), in table order, as one unit of work; the rows
// of the table afterwards: 陪练编号, 陪练姓名 (of the partner's first row
// read), 提成金额. On an error nothing is kept of the new build.
RowSet BuildCommissionSummary(Database &db, const QueryPeriod &period);
// Rebuilds "员工提成明细" for one partner's ledger rows of the period as one
// unit of work; its rows ordered by service time: 服务时间, 服务项目, 提成类型,
// 消费总额, 提成比例, 提成金额.
KeyedRows BuildCommissionDetail(Database &db, const QueryPeriod &period, const QString &partnerNo);
// Empties "员工提成明细" (no partner's details built).
void ClearCommissionDetail(Database &db);

// The partners whose name contains the trimmed text (literally, without
// regard to case); an empty text keeps every partner.
RowSet FilterPartners(const RowSet &summary, const QString &name);

}   // namespace Queries
