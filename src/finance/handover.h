#pragma once
// Shift handover: the takings since the latest handover, the checks of the two
// entered amounts, the booked handover row and the history list.
#include "data/database.h"
#include "data/money.h"

#include <QDate>
#include <QDateTime>
#include <QList>

struct HandoverFigures {
    QDateTime shiftStart;       // the latest handover's time, or 2010-01-01 00:00:00
    QDateTime openedAt;         // the moment the figures were taken
    QString outgoingOperator;   // the latest handover's incoming operator, or the super user
    Money previousBalance;
    Money cash, storedValue, voucher, creditCard, signedOff;
    Money bookDeposits;
    Money takingsTotal() const { return previousBalance + cash + voucher + creditCard; }
    // booked: without the deposits; shown: with them
    Money bookedAmount(Money handedIn, Money passedOn) const { return takingsTotal() - handedIn + passedOn; }
    Money shownAmount(Money handedIn, Money passedOn) const { return bookedAmount(handedIn, passedOn) + bookDeposits; }
};

// Every figure as shown, rounded to cents; bills paid after the shift start count.
// Sums beyond what Money holds throw NumberOverflow, never a raw SQLite error.
HandoverFigures ComputeHandoverFigures(Database &db, const QDateTime &now);

// The refusal text of an entered amount, empty when it is accepted.
QString CheckHandedIn(Money handedIn, Money takingsTotal);
QString CheckPassedOn(Money passedOn);

// Books one handover row at `now` to the incoming operator.
void BookHandover(Database &db, const HandoverFigures &f, const QString &incomingOperator, Money handedIn,
                  Money passedOn, const QDateTime &now);

// Handovers newest first; with a date only that day's, with an operator only
// that outgoing operator's (empty: all).
RowSet HandoverHistory(Database &db, const QDate &day = {}, const QString &outgoingOperator = {});
inline const QString kAllCashiers = QStringLiteral("所有收银员");

// The lines of the handover slip, label and value, in print order.
struct SlipLine {
    QString label, value;
};
QList<SlipLine> HandoverSlipLines(const HandoverFigures &f, Money handedIn, Money passedOn, const QDateTime &printedAt);

// The summary row of the history list: the count and the five amount sums.
struct HandoverTotals {
    int count = 0;
    Money handoverAmount, shiftTakings, cashHandedIn, floatPassedOn, signedOff;
};
HandoverTotals SumHandoverHistory(const RowSet &history);
